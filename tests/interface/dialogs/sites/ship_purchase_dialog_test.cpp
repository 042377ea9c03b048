// The ship dealer: the offers rolled once per visit, the class list and toggles, and the purchase
// that replaces the player's ship on the next frame without losing a component.

#include <fstream>
#include <sstream>

#include "campaign/character/character.h"
#include "campaign/events/event_types.h"
#include "gamedata/ship_class.h"
#include "interface/dialogs/sites/ship_purchase_dialog.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/ships/ship_component.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// One hull's values for Class_Record: unless a test sets them, a class costs 10000, trades in for
// 5000, is sold only at the centre "Dealer" with chance 100, uses "Cutter Mesh" and starts with no
// fitted component.
struct Dealer_Class {
    std::string name;
    int buy = 10000, sell = 5000;
    // Each pair is a seller's centre ID and that seller's chance of having the class available.
    std::vector<std::pair<std::string, int>> sellers = {{"Dealer", 100}};
    std::string mesh = "Cutter Mesh";
    std::vector<std::pair<std::string, std::string>> fitting = {};  // component class, slot group
};

// The first hull of the building fixtures with the class's own values.
std::string Class_Record(const Dealer_Class& c) {
    // Copies the first record of the fixture hull file line by line, swapping in this class's
    // values and keeping every other line in its place.
    std::ifstream in(test_support::Fixture_Path("building/Ships.txt"));
    std::string line, record;
    int dashes = 0;
    while (std::getline(in, line)) {
        // Everything up to and including the second "--" line is the file's header and is skipped.
        if (dashes < 2) {
            dashes += line == "--";
            continue;
        }
        // The blank line after the first record ends the read, so later hulls of the fixture are
        // never used.
        if (line.empty()) break;
        // Without " :=" the find gives npos and the key is the whole line, which matches no key
        // below and is copied unchanged.
        const std::string key = line.substr(0, line.find(" :="));
        if (key == "Ship Class Name") line = key + " := " + c.name;
        if (key == "Space Object XFile Name") line = key + " := " + c.mesh;
        if (key == "Ship Buy Credit Value") line = key + " := " + std::to_string(c.buy);
        if (key == "Ship Sell Credit Value") line = key + " := " + std::to_string(c.sell);
        // The count line is followed by the sellers' lines, numbered from 1: two sellers give
        // "Number Of Sellers := 2" and then the ID and chance lines of Seller 1 and Seller 2.
        if (key == "Number Of Sellers") {
            line = key + " := " + std::to_string(c.sellers.size());
            for (size_t j = 0; j < c.sellers.size(); ++j) {
                const std::string n = std::to_string(j + 1);
                line += "\nSeller " + n + " ID := " + c.sellers[j].first + "\nSeller " + n +
                        " Chance Class Available := " + std::to_string(c.sellers[j].second);
            }
        }
        // The same holds for the starting fitting: {{"Bridge", "Core"}} gives a count of 1, then
        // Config Slot 1's component class name and its location "Core".
        if (key == "Num Starting Configuration Slots") {
            line = key + " := " + std::to_string(c.fitting.size());
            for (size_t k = 0; k < c.fitting.size(); ++k) {
                const std::string n = std::to_string(k + 1);
                line += "\nConfig Slot " + n + " Component Class Name := " + c.fitting[k].first + "\nConfig Slot " +
                        n + " Location := " + c.fitting[k].second;
            }
        }
        record += line + "\n";
    }
    return record;
}

// The dealer's campaign files: the classes, the fixture's slot layouts, meshes and components.
void Dealer_Files(Sites_World& w, const std::vector<Dealer_Class>& classes) {
    // The written file has the shape Class_Record reads: a title, "*BEGIN*", two "--" lines, each
    // record followed by a blank line, then "*END*".
    std::string text = "Purchase hulls\n*BEGIN*\n--\n--\n";
    for (const Dealer_Class& c : classes) text += Class_Record(c) + "\n";
    w.Write("Dealer.txt", text + "*END*\n");
    // Slot layouts, meshes and components come from the fixtures unchanged; a test that needs one
    // missing changes the campaign's file name after this call.
    for (const char* file : {"Slots.txt", "XFiles.txt", "Components.txt"}) w.Copy_Building_Fixture(file);
    // These assignments point the live campaign at the files just written, so the dealer reads
    // them when it is opened.
    w.live.Purchase_Ships_Player_Filename = "Dealer.txt";
    w.live.Comp_Config_Slots_Player_Filename = "Slots.txt";
    w.live.Master_Space_Objects_XFile_Filename = "XFiles.txt";
    w.live.Components_Filename = "Components.txt";
}

// Opens the dealer at the planet's section and centre with no parent and no device, placed at its
// layout position and made visible so that its controls take clicks.
std::unique_ptr<TDC_Dlg_Ship_Purchase> Open_Dealer(Object_ID planet, const std::string& centre = "Dealer",
                                                   const std::string& section = "Yard") {
    auto d = std::make_unique<TDC_Dlg_Ship_Purchase>(nullptr, nullptr);
    d->Setup({planet, section, 1, centre});
    d->Set_Position("Dlg Ship Purchase", 0, 0, true);
    d->Set_Visible(true);
    return d;
}

// The class list's rows count from 1, so this reads rows 1 to Count in their shown order.
std::vector<std::string> Offered(TDC_Dlg_Ship_Purchase& d) {
    std::vector<std::string> names;
    for (int32_t r = 1; r <= d.Class_List().Count(); ++r) names.push_back(d.Class_List().Item(r));
    return names;
}

// The player's ship at (40, -25, 3) heading 1.5 with a target, its two mounts and Cargo cargo
// positions filled, worth Sell_Value in trade.
TShip& Old_Ship(Sites_World& w, int cargo, int32_t sell_value = 8000) {
    // The ship carries 2 mounted components plus Cargo carried ones, all of class "Part";
    // Sell_Value is the trade-in added to what the player can pay.
    TShip& ship = w.Add_Player_Ship(2);
    ship.Set_Position(40, -25, 3);
    ship.Heading = 1.5;
    ship.Pitch = 0.25;
    ship.Set_Target(w.terra);
    ship.Sell_Value = sell_value;
    TShip_Component part;
    part.Class_Name = "Part";
    for (int slot = 1; slot <= 2; ++slot) ship.Add_New_Mount_Component(part, slot);
    for (int c = 0; c < cargo; ++c) ship.Add_New_Cargo_Component(part);
    return ship;
}

// Returns the IDs in the order the inventory gives them, so two calls compare both the set and the
// order.
std::vector<uint16_t> Component_IDs(const TShip& ship) {
    TWordList ids;
    ship.Inventory->Get_Component_IDs(ids);
    return {ids.begin(), ids.end()};
}

// The components alive in the component table.
int32_t Live_Components() {
    // Counts only the non-null entries from 1 to Count, so a freed component lowers the result
    // even when the table keeps its length.
    int32_t live = 0;
    for (int32_t id = 1; id <= Ship_Component_List->Count(); ++id) live += Ship_Component_List->Get(id) != nullptr;
    return live;
}

// The exchange for the dealer's first class, as the purchase makes it.
TShip_Exchange Buy_First_Class(Sites_World& w, std::vector<std::string>& errors) {
    // Class 1 exists only once a dealer has loaded the classes, so every caller opens one first;
    // errors collects the lines of any failure.
    return Exchange_Player_Ship(w.live, *Starting_Player_Ship_Classes.Get(1), nullptr, nullptr, errors);
}

}  // namespace

TEST(Ship_Purchase, The_Offers_Are_Rolled_Once_Per_Visit) {
    Sites_World w;
    // Each seller ID that matches "Dealer" regardless of case is a separate chance, so "Twice" is
    // offered twice here. "Never" at chance 0 and "Elsewhere", sold only at "Other", are not
    // offered.
    Dealer_Files(w, {{"Always"},
                     {"Never", 1, 1, {{"Dealer", 0}}},
                     {"Twice", 1, 1, {{"dealer", 100}, {"Other", 100}, {"DEALER", 100}}},
                     {"Elsewhere", 1, 1, {{"Other", 100}}},
                     {"Half", 1, 1, {{"Dealer", 50}}}});
    auto first = Open_Dealer(w.terra);
    const std::vector<std::string> offers = Offered(*first);
    // "Half", at chance 50, may or may not come up on the seeded roll, so only the first three
    // offers are fixed.
    ASSERT_GE(offers.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(offers.begin(), offers.begin() + 3),
              (std::vector<std::string>{"Always", "Twice", "Twice"}));
    // The first row is selected on opening, and Selected_Class follows it.
    EXPECT_EQ(first->Class_List().Get_Selected_Index(), 1);
    EXPECT_EQ(first->Selected_Class()->Ship_Class_Name, "Always");
    first.reset();

    // The same visit: the same offers, however often the dealer is entered.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Offered(*Open_Dealer(w.terra)), offers);
    // Another centre rolls again.
    EXPECT_EQ(Offered(*Open_Dealer(w.terra, "Other")),
              (std::vector<std::string>{"Twice", "Elsewhere"}));
    // The visit kept in purchase_info now records the new centre, the current system and the
    // planet's displayed name.
    EXPECT_EQ(w.purchase_info.Visit.Site_Centre, "Other");
    EXPECT_EQ(w.purchase_info.Visit.System_Name, "Alpha");
    EXPECT_EQ(w.purchase_info.Visit.Planet_Displayed_Name, "Terra Prime");
}

TEST(Ship_Purchase, The_Seventeenth_Offer_Shows_The_Scroll_Buttons) {
    Sites_World w;
    std::vector<Dealer_Class> classes;
    for (int i = 1; i <= 17; ++i) classes.push_back({"Hull " + std::to_string(i)});
    for (const int count : {16, 17}) {
        Dealer_Files(w, std::vector<Dealer_Class>(classes.begin(), classes.begin() + count));
        Free_Starting_Player_Ships();  // the file name stays: read it anew
        // Clearing the visit makes the dealer roll again instead of reusing the offers of the
        // first pass.
        w.purchase_info.Clear();
        auto d = Open_Dealer(w.terra);
        EXPECT_EQ(d->Class_List().Count(), count);
        // Sixteen rows show without scrolling; only the seventeenth makes the up and down buttons
        // visible.
        EXPECT_EQ(d->Class_List().f_scroll_up->f_visible, count >= 17) << count;
        EXPECT_EQ(d->Class_List().f_scroll_down->f_visible, count >= 17) << count;
    }
}

TEST(Ship_Purchase, Nothing_Offered_Leaves_Purchase_Doing_Nothing) {
    Sites_World w;
    // The only class is sold at "Other", so the dealer at "Dealer" offers nothing.
    Dealer_Files(w, {{"Elsewhere", 1, 1, {{"Other", 100}}}});
    w.captain.Add_Credits(1000000);
    auto d = Open_Dealer(w.terra);
    EXPECT_EQ(d->Class_List().Count(), 0);
    EXPECT_EQ(d->Selected_Class(), nullptr);
    // Button 2 is the purchase; with no class selected it neither asks nor warns, even with a
    // million credits.
    Click_Through(*d, d->Button(2));
    EXPECT_EQ(d->Message_Box(), nullptr);
}

TEST(Ship_Purchase, The_Arcs_Toggle_Needs_The_Layout_Toggle) {
    Sites_World w;
    Dealer_Files(w, {{"Always"}});
    auto d = Open_Dealer(w.terra);
    // The layout toggle starts off and the arcs toggle starts disabled, so the click on the arcs
    // changes nothing.
    EXPECT_FALSE(d->Toggle(1).Is_On());
    EXPECT_FALSE(d->Toggle(2).f_enabled);
    Click_Through(*d, d->Toggle(2));
    EXPECT_FALSE(d->Toggle(2).Is_On());
    Click_Through(*d, d->Toggle(1));
    // Turning the layout on shows as frame 2 and enables the arcs toggle.
    EXPECT_EQ(d->Toggle(1).f_frame, 2);
    Click_Through(*d, d->Toggle(2));
    EXPECT_TRUE(d->Toggle(2).Is_On());
    // Turning the layout off again switches the arcs off and disables them.
    Click_Through(*d, d->Toggle(1));
    EXPECT_FALSE(d->Toggle(2).Is_On());
    EXPECT_FALSE(d->Toggle(2).f_enabled);
    EXPECT_GT(d->f_layout, 0);  // "Cutter" of the fixture's layouts
}

TEST(Ship_Purchase, The_New_Ship_Takes_Over_Name_Place_Heading_Target_And_Every_Component) {
    Sites_World w;
    // Price 10000; the new class trades in for 6000.
    Dealer_Files(w, {{"Clipper", 10000, 6000}});
    // Two mounted plus three carried make the five components checked next, and the old ship
    // trades in for 8000.
    TShip& old = Old_Ship(w, 3, 8000);
    const Object_ID old_id = old.ID;
    const std::vector<uint16_t> old_components = Component_IDs(old);
    ASSERT_EQ(old_components.size(), 5u);
    // 2000 credits plus the 8000 trade-in pay exactly the 10000 price, leaving 0.
    w.captain.Add_Credits(2000);
    Open_Dealer(w.terra);  // loads the dealer's classes
    std::vector<std::string> errors;
    ASSERT_EQ(Buy_First_Class(w, errors),
              TShip_Exchange::Done);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(w.captain.Credits, 0);
    // The new ship has a new ID, and the old one is gone from the object list.
    EXPECT_NE(Player_Ship_ID, old_id);
    EXPECT_EQ(w.list.Find_By_ID(old_id), nullptr);
    auto* ship = dynamic_cast<TShip*>(w.list.Find_By_ID(Player_Ship_ID));
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Ship_Name, "Wayfarer");
    double x = 0, y = 0, z = 0;
    ship->Get_Position(x, y, z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(40.0, -25.0, 3.0));
    EXPECT_EQ(ship->Heading, 1.5);
    EXPECT_EQ(ship->Pitch, 0.25);
    EXPECT_EQ(ship->Get_Target_ID(), w.terra);
    // The new ship's trade-in value is its class's 6000, not the old ship's 8000.
    EXPECT_EQ(ship->Sell_Value, 6000);
    // Every old component is in the new hold, in order, none in a mount.
    std::vector<uint16_t> in_cargo;
    // The old mounted components are expected among the five IDs in the hold, in the old inventory
    // order.
    for (const TInventory_Item& item : ship->Inventory->Items())
        if (item.Location == Location_Kind::Cargo) in_cargo.push_back(item.Component_ID);
    EXPECT_EQ(in_cargo, old_components);
    // The camera follows the new ship, which is the only object loaded for display.
    EXPECT_EQ(w.display.Camera_Target_ID, Player_Ship_ID);
    ASSERT_EQ(w.display.Loaded_Objects.size(), 1u);
    EXPECT_EQ(w.display.Loaded_Objects[0], ship);
}

TEST(Ship_Purchase, Credits_And_Trade_In_Together_Buy_The_Ship_On_The_Next_Frame) {
    Sites_World w;
    Dealer_Files(w, {{"Clipper", 10000, 6000}});
    const Object_ID old_id = Old_Ship(w, 0, 8000).ID;
    w.captain.Add_Credits(2000);
    auto d = Open_Dealer(w.terra);
    // Button 2 asks the "Purchase Question"; answering with button 2 only marks the purchase
    // pending.
    Click_Through(*d, d->Button(2));
    ASSERT_NE(d->Message_Box(), nullptr);
    EXPECT_EQ(d->Message_Box()->f_name, "Purchase Question");
    Answer(*d, 2);
    EXPECT_TRUE(d->f_purchase_pending);
    EXPECT_EQ(Player_Ship_ID, old_id);  // nothing happens inside the click
    // The exchange runs on the next timer tick, which also kills the dialog; 2000 + 8000 - 10000
    // leaves 0 credits.
    d->TimerFired();
    EXPECT_TRUE(d->f_kill);
    EXPECT_EQ(w.captain.Credits, 0);
    EXPECT_NE(Player_Ship_ID, old_id);
}

TEST(Ship_Purchase, The_Credit_Events_See_Only_The_Credits_After_The_Purchase) {
    // 2000 credits and a trade-in of 8000 for a ship of 10000: the player never holds 10000.
    Sites_World w;
    Dealer_Files(w, {{"Clipper", 10000, 6000}});
    Old_Ship(w, 0, 8000);
    w.captain.Add_Credits(2000);
    // "Rich" fires on a credit change only while the player has 10000 credits and adds 500;
    // "Spent" fires on any credit change and adds 7.
    w.Add("Rich", {{Trigger_Type::Player_Changes_Credits}, {Trigger_Type::Status_Player_Has_Credits, "10000"}},
          {{Result_Type::Change_Player_Credits, "500"}});
    w.Add("Spent", {{Trigger_Type::Player_Changes_Credits}}, {{Result_Type::Change_Player_Credits, "7"}});
    Open_Dealer(w.terra);
    std::vector<std::string> errors;
    ASSERT_EQ(Buy_First_Class(w, errors), TShip_Exchange::Done);
    // Credits go from 2000 to 0 in one change, so only "Spent" fires and 7 remain; crediting the
    // trade-in first would have reached 10000 and fired "Rich".
    EXPECT_EQ(w.captain.Credits, 7);
}

TEST(Ship_Purchase, Too_Little_Money_Even_With_The_Trade_In_Is_Refused) {
    Sites_World w;
    Dealer_Files(w, {{"Clipper", 10000}});
    Old_Ship(w, 0, 8000);
    // 1999 + 8000 is 9999, one short of the 10000 price.
    w.captain.Add_Credits(1999);
    auto d = Open_Dealer(w.terra);
    Click_Through(*d, d->Button(2));
    ASSERT_NE(d->Message_Box(), nullptr);
    // The refusal is a plain message, not the purchase question; closing it with button 1 leaves
    // nothing pending, so the tick neither closes the dealer nor takes credits.
    EXPECT_EQ(d->Message_Box()->f_name, "General Message");
    Answer(*d, 1);
    d->TimerFired();
    EXPECT_FALSE(d->f_kill);
    EXPECT_EQ(w.captain.Credits, 1999);
}

TEST(Ship_Purchase, A_Hold_Too_Small_For_The_Old_Components_Changes_Nothing) {
    Sites_World w;
    // A cheap class with two fitted components of its own, so a refused exchange must free those
    // as well.
    Dealer_Files(w, {{"Clipper", 100, 50, {{"Dealer", 100}}, "Cutter Mesh", {{"Bridge", "Core"}, {"Ion Engine", "Engine Bay"}}}});
    TShip& old = Old_Ship(w, TShip::Cargo_Positions);  // 2 mounted + 108 carried
    const Object_ID old_id = old.ID;
    const std::vector<uint16_t> old_components = Component_IDs(old);
    // Setting the camera on the old ship lets the test see that a failed exchange leaves it there.
    w.display.Camera_Target_ID = old_id;
    w.captain.Add_Credits(5000);
    const int32_t objects = w.list.Count();
    Open_Dealer(w.terra);  // loads the dealer's classes
    // Counted after the dealer opens, so the baseline includes whatever opening it loads.
    const int32_t components = Live_Components();

    std::vector<std::string> errors;
    EXPECT_EQ(Buy_First_Class(w, errors),
              TShip_Exchange::Hold_Too_Small);
    // Purge_Removed drops objects marked removed, so the counts below see the list as the next
    // frame will.
    w.list.Purge_Removed();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Live_Components(), components);  // the new ship's own fitting went with it
    EXPECT_EQ(Player_Ship_ID, old_id);
    EXPECT_EQ(w.list.Count(), objects);
    EXPECT_EQ(w.list.Find_By_ID(old_id), &old);
    EXPECT_EQ(Component_IDs(old), old_components);
    EXPECT_EQ(w.captain.Credits, 5000);
    EXPECT_EQ(w.display.Camera_Target_ID, old_id);
    // Nothing was loaded for display, since no new ship took over.
    EXPECT_TRUE(w.display.Loaded_Objects.empty());

    // Through the dialog: a message, the dealer stays open.
    auto d = Open_Dealer(w.terra);
    // Class 1 is selected and the purchase set pending, as an accepted question leaves them, so
    // the tick runs the exchange.
    d->f_selected_class = 1;
    d->f_purchase_pending = true;
    d->TimerFired();
    // A hold too small keeps the dealer open and explains itself in a message box, whereas the
    // creation errors tested below close it.
    EXPECT_FALSE(d->f_kill);
    ASSERT_NE(d->Message_Box(), nullptr);
    EXPECT_EQ(d->Message_Box()->f_name, "General Message");
    EXPECT_EQ(Player_Ship_ID, old_id);
}

// The new hold has 108 free positions: old ships of 107, 108 and 109 components (2 mounted, the
// rest carried): 107 and 108 fit, 109 do not.
TEST(Ship_Purchase, Old_Components_That_Fill_The_New_Hold_Exactly_Are_Taken_Over) {
    // Carried counts of 105, 106 and 107 give totals of 107, 108 and 109 against 108 positions.
    for (const int carried : {105, 106, 107}) {
        SCOPED_TRACE(carried + 2);
        Sites_World w;
        Dealer_Files(w, {{"Clipper", 100, 50}});
        TShip& old = Old_Ship(w, carried);
        const Object_ID old_id = old.ID;
        w.captain.Add_Credits(5000);
        Open_Dealer(w.terra);
        std::vector<std::string> errors;
        const bool fits = carried + 2 <= TShip::Cargo_Positions;
        EXPECT_EQ(Buy_First_Class(w, errors), fits ? TShip_Exchange::Done : TShip_Exchange::Hold_Too_Small);
        EXPECT_EQ(Player_Ship_ID != old_id, fits);
        // A purchase leaves 5000 + 8000 - 100 = 12900 credits; a refusal leaves the 5000.
        EXPECT_EQ(w.captain.Credits, fits ? 5000 + 8000 - 100 : 5000);  // the old ship trades in for 8,000
        const auto* ship = dynamic_cast<TShip*>(w.list.Find_By_ID(Player_Ship_ID));
        ASSERT_NE(ship, nullptr);
        // After a purchase all old components sit in the hold: 108 - 107 leaves 1 and 108 - 108
        // leaves 0. After a refusal the old ship keeps 107 carried, leaving 1.
        EXPECT_EQ(ship->Free_Cargo_Positions(), TShip::Cargo_Positions - (fits ? carried + 2 : carried));
    }
}

TEST(Ship_Purchase, A_Missing_Mesh_Keeps_The_Old_Ship_And_The_Credits) {
    Sites_World w;
    Dealer_Files(w, {{"Ghost", 100, 50, {{"Dealer", 100}}, "No Such Mesh"}});
    TShip& old = Old_Ship(w, 1);
    const Object_ID old_id = old.ID;
    w.captain.Add_Credits(5000);
    const int32_t objects = w.list.Count();
    Open_Dealer(w.terra);  // loads the dealer's classes
    std::vector<std::string> errors;
    EXPECT_EQ(Buy_First_Class(w, errors),
              TShip_Exchange::Errors);
    // The error line names the missing mesh exactly.
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot locate Space Object XFile \"No Such Mesh\"."});

    // The mesh definition file itself missing: a line names it.
    w.live.Master_Space_Objects_XFile_Filename = "Gone.txt";
    errors.clear();
    EXPECT_EQ(Buy_First_Class(w, errors),
              TShip_Exchange::Errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Gone.txt"), std::string::npos);

    // Neither failure added an object, changed the player ship or took credits.
    EXPECT_EQ(Player_Ship_ID, old_id);
    EXPECT_EQ(w.list.Count(), objects);
    EXPECT_EQ(w.captain.Credits, 5000);

    // Through the dialog: the error list under "Errors creating ship:", and the dealer closes.
    auto d = Open_Dealer(w.terra);
    d->f_purchase_pending = true;
    // Clearing the recorded dialogs makes the last one shown the error list from this tick.
    w.dialogs.shown.clear();
    d->TimerFired();
    // Unlike the too-small hold, creation errors close the dealer and show the error list.
    EXPECT_TRUE(d->f_kill);
    ASSERT_FALSE(w.dialogs.shown.empty());
    EXPECT_TRUE(w.dialogs.shown.back().error_list);
    EXPECT_NE(w.dialogs.shown.back().text.find("Errors creating ship:"), std::string::npos);
    EXPECT_EQ(Player_Ship_ID, old_id);
}

TEST(Ship_Purchase, A_New_Ship_Made_With_Errors_Is_Taken_Out_Again) {
    Sites_World w;
    Dealer_Files(w, {{"Clipper", 100}});
    w.live.Components_Filename = "Gone.txt";  // the hull is made, its components are not
    const Object_ID old_id = Old_Ship(w, 1).ID;
    // With the camera on nothing, the check below shows the old ship got it back from the briefly
    // made new one.
    w.display.Camera_Target_ID = 0;
    w.captain.Add_Credits(5000);
    const int32_t objects = w.list.Count();
    Open_Dealer(w.terra);  // loads the dealer's classes
    std::vector<std::string> errors;
    EXPECT_EQ(Buy_First_Class(w, errors), TShip_Exchange::Errors);
    EXPECT_FALSE(errors.empty());
    // The half-made ship is taken out again, so the object count, player ship and credits are as
    // before.
    EXPECT_EQ(w.list.Count(), objects);
    EXPECT_EQ(Player_Ship_ID, old_id);
    EXPECT_EQ(w.display.Camera_Target_ID, old_id);  // the new ship had it, the old one has it back
    EXPECT_EQ(w.captain.Credits, 5000);
}

// A ship whose slot layouts are missing, read as none, or hold no layout or no slot for its class
// would be a hull with no mount: the sale is refused naming the cause, and the old ship, its
// components and the credits stay. Through the dialog the cause is shown under "Errors creating ship:".
TEST(Ship_Purchase, A_Ship_That_Would_Have_No_Mount_Is_Not_Sold) {
    // The campaign setting that names the slot layouts' file, quoted in the error lines.
    const std::string key = "Component Configuration Slots Player Filename";
    // One complete slot record, so that the "Wing" layout is well formed and fails only by its
    // name.
    const std::string one_slot = "Slot 1 Xpos := 1\nSlot 1 Ypos := 1\nSlot 1 Group Name := Core\n"
                                 "Slot 1 Comp Type Allowed := Any\nSlot 1 Comp Type Abbreviation := X\n"
                                 "Slot 1 Comp Box Color Index := 0\nSlot 1 Ship Section := Hull\n"
                                 "Slot 1 Ship Side Facing := 0\nSlot 1 Weapon Firing Point := 0\n";
    // One way the slot layouts can fail the class "Clipper", whose layout is "Cutter".
    struct Case {
        const char* what;
        std::string file_name;  // the campaign's name of its slot layouts
        std::string text;       // written there; empty: no file
        std::string cause;      // Path stands for the layouts' path
    };
    // The cases are: a file never written, an empty file name, a file holding only the layout
    // "Wing", and a "Cutter" layout with zero slots.
    const Case cases[] = {
        {"no file", "Gone.txt", "", "the slot layouts \"Path\" of \"" + key + "\" could not be read"},
        {"a name read as none", "", "", "the campaign has no file for \"" + key + "\""},
        {"no layout of the class", "Other.txt",
         "Layouts\n*BEGIN*\n--\n--\nLayout Name := Wing\nNumber Of Slots := 1\n" + one_slot + "\n*END*\n",
         "its \"Component Configuration Slots Name\" \"Cutter\" in record \"Clipper\" is no layout of \"Path\""},
        {"a layout of no slot", "Bare.txt",
         "Layouts\n*BEGIN*\n--\n--\nLayout Name := Cutter\nNumber Of Slots := 0\n\n*END*\n",
         "its layout \"Cutter\" of \"Path\" has no slot"},
    };
    // A row of its own: a sale made all the same ends the row, the old ship gone.
    const auto refused = [&](const Case& c) {
        Sites_World w;
        // The class fits an Ion Engine of its own, so a refusal must free it too.
        Dealer_Files(w, {{"Clipper", 100, 50, {{"Dealer", 100}}, "Cutter Mesh", {{"Ion Engine", "Engine Bay"}}}});
        // With empty text no file is written, which is how the first two cases have none.
        if (!c.text.empty()) w.Write(c.file_name, c.text);
        w.live.Comp_Config_Slots_Player_Filename = c.file_name;
        TShip& old = Old_Ship(w, 1);
        const Object_ID old_id = old.ID;
        const std::vector<uint16_t> old_components = Component_IDs(old);
        w.captain.Add_Credits(5000);
        const int32_t objects = w.list.Count();
        auto d = Open_Dealer(w.terra);  // loads the dealer's classes
        const int32_t components = Live_Components();

        std::vector<std::string> errors;
        // An assertion failure here ends only this call of the lambda, so the loop goes on to the
        // next case.
        ASSERT_EQ(Buy_First_Class(w, errors), TShip_Exchange::Errors);  // else the old ship is gone
        std::string cause = c.cause;
        // The first "Path" becomes the full path of the case's file in the campaign folder; the
        // empty-name case has no "Path" to replace.
        if (const size_t at = cause.find("Path"); at != std::string::npos)
            cause.replace(at, 4, w.Game_Path("Campaigns/Sites/" + c.file_name));
        // Every cause ends in the same sentence, for example "Cannot make the ship "Clipper": its
        // layout "Cutter" of <path> has no slot, so the ship would have no mount and could carry
        // no component."
        const std::string line = "Cannot make the ship \"Clipper\": " + cause +
                                 ", so the ship would have no mount and could carry no component.";
        EXPECT_EQ(errors, std::vector<std::string>{line});
        w.list.Purge_Removed();
        EXPECT_EQ(w.list.Count(), objects);
        // Once purged, the counts match the baseline: neither the new ship nor its fitted
        // component remains.
        EXPECT_EQ(Live_Components(), components);
        EXPECT_EQ(Player_Ship_ID, old_id);
        EXPECT_EQ(Component_IDs(old), old_components);
        EXPECT_EQ(w.captain.Credits, 5000);

        // The purchase is set pending as the dialog would leave it, so the tick shows the single
        // cause line under the error list's title.
        d->f_selected_class = 1;
        d->f_purchase_pending = true;
        w.dialogs.shown.clear();
        d->TimerFired();
        ASSERT_FALSE(w.dialogs.shown.empty());
        EXPECT_TRUE(w.dialogs.shown.back().error_list);
        EXPECT_EQ(w.dialogs.shown.back().text, "Errors creating ship:");
        EXPECT_EQ(w.dialogs.shown.back().lines, std::vector<std::string>{line});
        EXPECT_EQ(Player_Ship_ID, old_id);
        EXPECT_EQ(w.captain.Credits, 5000);
    };
    for (const Case& c : cases) {
        // The trace names the case in any failure reported from the lambda.
        SCOPED_TRACE(c.what);
        refused(c);
    }
}
