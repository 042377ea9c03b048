// The space yard: its visit and percentages, stocking the shelves, prices, buying and selling,
// the hull tonnage check on closing, and the right-click purchase into a full hold.

#include <gtest/gtest.h>

#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/menus/message_dialog.h"
#include "inventory_world.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

// Categories of "Yard", sorted without regard to case.
constexpr int32_t Armor_Category = 1, Commodities_Category = 2, Engines_Category = 3, Weapons_Category = 4;

// Fixture for the yard tests; its destructor clears the component report's price modifiers, which
// opening a store sets, so no test's prices carry into the next.
class Inventory_Store_Test : public Inventory_World, public ::testing::Test {
protected:
    ~Inventory_Store_Test() override { Clear_Report_Price_Modifiers(); }

    const TStore_Shelf_Cell& Shelf(int32_t category, int32_t cell) const { return store.Shelf(category, cell); }
    // A cell whose ID maps to no component yields an empty name, which is how empty cells are
    // tested.
    std::string Shelf_Name(int32_t category, int32_t cell) const {
        const TShip_Component* c = components.Get(Shelf(category, cell).Item_ID);
        return c ? c->Name : "";
    }
    // Counts the IDs from 1 to Count that still map to a component, so shelf components removed on
    // closing show as a drop in this number.
    int32_t Live_Components() const {
        int32_t n = 0;
        for (int32_t id = 1; id <= components.Count(); ++id) n += components.Get(id) != nullptr;
        return n;
    }
    // A successful close sets f_kill; a close held back by the tonnage message leaves it false.
    void Close(TDC_Dlg_Inventory& d) {
        d.Close_Inventory();
        EXPECT_TRUE(d.f_kill);
    }
};

// Each case checks both the store's own percentages and the copy given to the component report; at
// 102 Cheap Yard moves one point each way, 110 to 109 and 95 to 96.
TEST_F(Inventory_Store_Test, Negotiation_Moves_The_Percentages_Toward_100) {
    const struct {
        const char* store;
        double negotiation;
        int32_t buy, sell;
    } cases[] = {
        {"Yard", 130, 105, 85},        // bonus 15 from 120 and 70
        {"Cheap Yard", 130, 100, 100},  // 110 - 15 and 95 + 15 stop at 100
        {"Yard", 101, 120, 70},         // a bonus of 0 changes nothing
        {"Yard", 70, 120, 70},          // nor does a negative one
        {"Cheap Yard", 102, 109, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " " + std::to_string(c.negotiation));
        // Clearing the store forgets the previous visit, so the percentages are worked out anew
        // for this case.
        store.Clear();
        captain.Negotiation = c.negotiation;
        // The ship's statistics are recalculated after the negotiation change and before the store
        // opens.
        Ship().Recalculate_Statistics();
        auto d = Open_Store(c.store);
        EXPECT_EQ(store.Buy_Percentage, c.buy);
        EXPECT_EQ(store.Sell_Percentage, c.sell);
        EXPECT_TRUE(Component_Report_State().Prices_Set);
        EXPECT_EQ(Component_Report_State().Buy_Percent, c.buy);
        EXPECT_EQ(Component_Report_State().Sell_Percent, c.sell);
        Close(*d);
    }
}

// A plate worth 1000 is bought at 120 %, 1200, and sold at 70 %, 700; one flagged as store stock
// sells back at 1200; the damaged one is worth 750 and sells for 525; ore sold as a commodity
// costs 150 either way; Yard prices contraband at 0 both ways, while Cheap Yard buys it for 760.
TEST_F(Inventory_Store_Test, Prices_Follow_The_Percentages_Except_For_Commodities_And_Refused_Contraband) {
    const uint16_t plate = Make("Armor Plate"), stocked = Make("Armor Plate"), damaged = Make("Armor Plate"),
                   ore = Make("Ore"), contraband = Make("Contraband");
    Get(stocked).Set_Store_Stock(true);
    Get(damaged).Damage = 10;  // half its structure: worth 1000 less a quarter
    Get(ore).Set_Sold_As_Commodity(true);
    const struct {
        const char* store;
        uint16_t id;
        bool buying;
        int32_t price;
    } cases[] = {
        {"Yard", plate, true, 1200},       {"Yard", plate, false, 700},  {"Yard", stocked, false, 1200},
        {"Yard", damaged, false, 525},     {"Yard", ore, true, 150},     {"Yard", ore, false, 150},
        {"Yard", contraband, false, 0},    {"Yard", contraband, true, 0}, {"Cheap Yard", contraband, false, 760},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " " + Get(c.id).Name + (c.buying ? " bought" : " sold"));
        store.Clear();
        auto d = Open_Store(c.store);
        EXPECT_EQ(d->Component_Price(c.id, c.buying), c.price);
        // Once its flag names the component and the direction, the component report quotes the
        // same price as the dialog.
        Set_Component_Report_Flag(c.id, 0, 0, c.buying);
        EXPECT_EQ(Component_Report_Price(c.id), c.price);
        Close(*d);
    }
}

// Four categories, ordered regardless of case so "weapons" comes last; the first is selected on
// opening.
TEST_F(Inventory_Store_Test, The_Shelves_Hold_Each_Group_And_The_System_Commodities) {
    auto d = Open_Store();
    ASSERT_EQ(d->f_category_list->Count(), 4);
    EXPECT_EQ(d->f_category_list->Item(Armor_Category), "Armor");
    EXPECT_EQ(d->f_category_list->Item(Commodities_Category), "Commodities");
    EXPECT_EQ(d->f_category_list->Item(Engines_Category), "Engines");
    EXPECT_EQ(d->f_category_list->Item(Weapons_Category), "weapons");
    EXPECT_EQ(d->Selected_Category(), 1);
    EXPECT_EQ(Shelf_Name(Armor_Category, 1), "Armor Plate");
    EXPECT_EQ(Shelf_Name(Armor_Category, 2), "Armor Plate");
    EXPECT_EQ(Shelf_Name(Armor_Category, 3), "");
    EXPECT_EQ(Shelf_Name(Weapons_Category, 1), "Light Laser");
    EXPECT_TRUE(components.Get(Shelf(Armor_Category, 1).Item_ID)->Store_Stock);
    // The commodity shelf holds a varying number of ore lots, from 3 to 10, each marked as a
    // commodity and valued at 150.
    int32_t ores = 0;
    for (int32_t k = 1; k <= TStore_Info::Cells_Per_Category; ++k) {
        if (Shelf_Name(Commodities_Category, k) != "Ore") continue;
        ++ores;
        EXPECT_TRUE(Shelf(Commodities_Category, k).Commodity);
        EXPECT_EQ(components.Get(Shelf(Commodities_Category, k).Item_ID)->Credit_Value, 150);
    }
    EXPECT_GE(ores, 3);
    EXPECT_LE(ores, 10);
    EXPECT_EQ(UI_Sounds().back(), "Space Yard Window");
    EXPECT_EQ(Shown(), "");
    const TSpace_Object& planet = *list.Find_By_ID(planet_id);
    // Opening records the visit, including the store name, the system and the planet's displayed
    // name.
    EXPECT_EQ(store.Visit, (TStore_Visit{"Space Yard", 2, "Yard", "Alpha", planet.Displayed_Name}));

    // Closing takes the shelves out of the component table.
    const int32_t before = Live_Components();
    Close(*d);
    // The four shelf components outside the commodities and every ore lot leave the table, and the
    // report's prices are unset.
    EXPECT_EQ(Live_Components(), before - 4 - ores);
    EXPECT_FALSE(Component_Report_State().Prices_Set);
}

// A component sold back in the visit that bought it still carries Store_Stock and refunds the full
// 1200; closing clears the flag, so in a later visit it fetches 70 %, 700.
TEST_F(Inventory_Store_Test, Bought_And_Sold_Back_In_One_Visit_For_The_Full_Price_Later_For_The_Sell_Percentage) {
    auto d = Open_Store();
    Left_Shelf(*d, 1);  // bought into the hand
    ASSERT_TRUE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(captain.Credits, 10000 - 1200);
    EXPECT_EQ(Shelf(Armor_Category, 1).Item_ID, 0);
    Left_Shelf(*d, 1);  // sold back onto the empty cell
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(captain.Credits, 10000);
    EXPECT_EQ(Shelf_Name(Armor_Category, 1), "Armor Plate");

    Left_Shelf(*d, 1);
    // A left click on a hold slot puts the carried plate into the hold.
    Left_Slot(*d, First_Cargo);
    ASSERT_NE(In_Slot(First_Cargo), nullptr);
    EXPECT_EQ(captain.Credits, 8800);
    Close(*d);
    EXPECT_FALSE(In_Slot(First_Cargo)->Store_Stock);

    d = Open_Store();
    // With an empty hand, a right click on a hold slot sells onto the highest-numbered empty cell,
    // paying first and then placing, as the sound order shows.
    Right_Slot(*d, First_Cargo);  // sold from the hold onto the last empty cell
    EXPECT_EQ(In_Slot(First_Cargo), nullptr);
    EXPECT_EQ(captain.Credits, 8800 + 700);
    EXPECT_EQ(Shelf_Name(Armor_Category, TStore_Info::Cells_Per_Category), "Armor Plate");
    const auto sounds = UI_Sounds();
    EXPECT_EQ(sounds[sounds.size() - 2], "Money");
    EXPECT_EQ(sounds.back(), "Put Down Item In Inventory");
}

// One credit below the 1200 price; the left and the right click are refused the same way.
TEST_F(Inventory_Store_Test, Unaffordable_Purchases_Change_Nothing) {
    captain.Credits = 1199;
    auto d = Open_Store();
    const uint16_t offered = Shelf(Armor_Category, 1).Item_ID;
    for (bool left : {true, false}) {
        left ? Left_Shelf(*d, 1) : Right_Shelf(*d, 1);
        EXPECT_EQ(UI_Sounds().back(), "Cannot Afford Component");
        EXPECT_EQ(captain.Credits, 1199);
        EXPECT_EQ(Shelf(Armor_Category, 1).Item_ID, offered);
        EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    }
}

// A right-click purchase goes into the first free cargo position; with the hold full it is
// refused, no money moves, and a refusal message is set at full fade, 255.
TEST_F(Inventory_Store_Test, A_Right_Click_Purchase_Into_A_Full_Hold_Is_Refused) {
    auto d = Open_Store();
    const uint16_t offered = Shelf(Armor_Category, 1).Item_ID;
    Right_Shelf(*d, 1);  // with room: into the first free cargo position
    EXPECT_EQ(In_Slot(First_Cargo)->ID, offered);
    EXPECT_EQ(captain.Credits, 8800);

    Fill_Hold();
    const uint16_t next = Shelf(Armor_Category, 2).Item_ID;
    Right_Shelf(*d, 2);
    EXPECT_EQ(captain.Credits, 8800);
    EXPECT_EQ(Shelf(Armor_Category, 2).Item_ID, next);
    EXPECT_EQ(UI_Sounds().back(), "Cannot Place Component");
    EXPECT_EQ(d->f_fade, 255);
    EXPECT_EQ(d->f_message_code, TDC_Dlg_Inventory::Refusal_Hold_Full);
    EXPECT_FALSE(d->f_message_text.empty());
}

// The armour plate costs 1,200 (120 % of 1,000): credits one below, equal to and one above it, for
// the purchase into the hand (left) and into the hold (right).
TEST_F(Inventory_Store_Test, A_Purchase_Needs_Credits_Equal_To_The_Price_And_No_More) {
    // A left click buys into the hand with the pick-up sound, a right click into the hold with the
    // put-down sound; 1200 credits are enough and leave 0.
    const struct {
        int32_t credits;
        bool left, bought;
        int32_t credits_after;
    } cases[] = {
        {1199, true, false, 1199}, {1200, true, true, 0}, {1201, true, true, 1},
        {1199, false, false, 1199}, {1200, false, true, 0}, {1201, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.credits) + (c.left ? " left" : " right"));
        // Hand, first cargo slot and store are reset so every case starts from the same offer and
        // an empty place to buy into.
        DisplayInv_Empty_Hand();
        Ship().Inventory->Delete_Slot(First_Cargo);
        store.Clear();  // a new visit: the shelves stocked afresh
        captain.Credits = c.credits;
        auto d = Open_Store();
        const uint16_t offered = Shelf(Armor_Category, 1).Item_ID;
        c.left ? Left_Shelf(*d, 1) : Right_Shelf(*d, 1);
        EXPECT_EQ(captain.Credits, c.credits_after);
        EXPECT_EQ(Shelf(Armor_Category, 1).Item_ID, c.bought ? 0 : offered);
        const TShip_Component* got = c.left ? DisplayInv_Ptr_Comp_In_Hand() : In_Slot(First_Cargo);
        EXPECT_EQ(got ? got->ID : 0, c.bought ? offered : 0);
        EXPECT_EQ(UI_Sounds().back(), c.bought ? (c.left ? "Pick Up Item From Inventory" : "Put Down Item In Inventory")
                                               : "Cannot Afford Component");
    }
}

TEST_F(Inventory_Store_Test, Selling_With_No_Credits_Pays_The_Price) {
    // Selling checks no credits: from 0 the sale pays 70 % of 1000.
    captain.Credits = 0;
    Put(Make("Armor Plate"), First_Cargo);
    auto d = Open_Store();
    Right_Slot(*d, First_Cargo);
    EXPECT_EQ(In_Slot(First_Cargo), nullptr);
    EXPECT_EQ(captain.Credits, 700);  // 70 % of 1,000
}

// A hold with one free position takes one purchase, into that position; the next is refused.
TEST_F(Inventory_Store_Test, A_Purchase_Into_A_Hold_With_One_Free_Position_Takes_It) {
    // First_Cargo + 41 is the one gap in a full hold; the purchase has to find that position
    // rather than First_Cargo.
    Fill_Hold();
    constexpr int32_t Free = First_Cargo + 41;
    Ship().Inventory->Delete_Slot(Free);
    ASSERT_EQ(Ship().Free_Cargo_Positions(), 1);
    auto d = Open_Store();
    const uint16_t first = Shelf(Armor_Category, 1).Item_ID, second = Shelf(Armor_Category, 2).Item_ID;
    Right_Shelf(*d, 1);
    ASSERT_NE(In_Slot(Free), nullptr);
    EXPECT_EQ(In_Slot(Free)->ID, first);
    EXPECT_EQ(captain.Credits, 10000 - 1200);
    Right_Shelf(*d, 2);
    EXPECT_EQ(Shelf(Armor_Category, 2).Item_ID, second);
    EXPECT_EQ(captain.Credits, 10000 - 1200);
    EXPECT_EQ(d->f_message_code, TDC_Dlg_Inventory::Refusal_Hold_Full);
}

// A 20 kT engine in a hull of 19, 20 and 21 kT: the yard closes unless the hull is over its capacity.
TEST_F(Inventory_Store_Test, The_Yard_Closes_With_The_Hull_Filled_Exactly_To_Its_Capacity) {
    Put(Make("Ion Engine"), Engine_Mount);
    for (const int32_t capacity : {19, 20, 21}) {
        SCOPED_TRACE(capacity);
        Ship().Base_Hull_Tonnage = capacity;
        Ship().Recalculate_Statistics();
        // The engine alone makes the installed tonnage 20, so the three capacities lie below, at
        // and above it.
        ASSERT_EQ(Ship().Installed_Tonnage, 20);
        auto d = Open_Store();
        d->Close_Inventory();
        EXPECT_EQ(d->f_kill, capacity >= 20);
        EXPECT_EQ(bool(d->f_message_dialog), capacity < 20);
    }
}

// After a sale the same store reopens with the Ion Engine in its last armour cell and Store_Stock
// false; a visit to Empty Yard in between replaces the offer, so the next Yard visit finds that
// cell empty.
TEST_F(Inventory_Store_Test, The_Same_Store_Reopened_Keeps_Its_Offer_Another_Store_Rolls_It_Anew) {
    Put(Make("Ion Engine"), First_Cargo);
    auto d = Open_Store();
    Right_Slot(*d, First_Cargo);
    const int32_t last = TStore_Info::Cells_Per_Category;
    ASSERT_EQ(Shelf_Name(Armor_Category, last), "Ion Engine");
    Close(*d);

    d = Open_Store();
    EXPECT_EQ(Shelf_Name(Armor_Category, last), "Ion Engine");
    EXPECT_FALSE(components.Get(Shelf(Armor_Category, last).Item_ID)->Store_Stock);
    EXPECT_EQ(Shelf_Name(Armor_Category, 1), "Armor Plate");
    Close(*d);

    d = Open_Store("Empty Yard");
    EXPECT_EQ(d->f_category_list->Count(), 0);
    Close(*d);
    d = Open_Store();
    EXPECT_EQ(Shelf_Name(Armor_Category, last), "");
    EXPECT_EQ(Shelf_Name(Armor_Category, 1), "Armor Plate");
}

// An undefined store has no categories, selects 0, sets no report prices and leaves
// Store_Definition 0; a shelf click then costs nothing.
TEST_F(Inventory_Store_Test, A_Store_Nobody_Defines_Offers_Nothing) {
    auto d = Open_Store("Nowhere");
    EXPECT_EQ(d->f_category_list->Count(), 0);
    EXPECT_EQ(d->Selected_Category(), 0);
    EXPECT_FALSE(Component_Report_State().Prices_Set);
    EXPECT_EQ(store.Store_Definition, 0);
    Left_Shelf(*d, 1);
    EXPECT_EQ(captain.Credits, 10000);
}

// The store file is built here: 31 groups each offering Ore at 100 % chance, with names
// zero-padded so sorting keeps their numeric order.
TEST_F(Inventory_Store_Test, More_Than_30_Categories_Offer_The_First_30) {
    std::string file = "Stores\n*BEGIN*\nskipped\n\nStore Name := Bazaar\n";
    for (const char* key : {"Buy Cost Modifier Percentage Min", "Buy Cost Modifier Percentage Max",
                            "Sell Cost Modifier Percentage Min", "Sell Cost Modifier Percentage Max",
                            "Hull Repair Cost Per Unit", "Energy Repair Cost Per Unit", "Crew Repair Cost Per Unit",
                            "Cargo Repair Cost Per Unit", "Chance For Component Effects Per Ship Level",
                            "Comp Min Level Ship Level Offset", "Comp Max Level Ship Level Offset"})
        file += std::string(key) + " := 100\n";
    file += "Buys Illegal Cargo := no\nComponent Grouping Type := By Group\n";
    file += "Number of Component Groups := 31\n";
    for (int g = 1; g <= 31; ++g) {
        const std::string group = "Comp Group " + std::to_string(g);
        file += group + " Name := Group " + (g < 10 ? "0" : "") + std::to_string(g) + "\n" + group +
                " Number of Component Classes := 1\n" + group + " Comp Class 1 Name := Ore\n" + group +
                " Comp Class 1 Appearance Chance := 100\n";
    }
    // The file is written under the campaign folder and named in live.Stores_Filename so
    // Open_Store reads it.
    folder.Write("Campaigns/Inv/Bazaar.txt", file + "*END*\n");
    live.Stores_Filename = "Bazaar.txt";
    auto d = Open_Store("Bazaar");
    // Only the first 30 categories are kept, and the list's scroll-up arrow is visible.
    ASSERT_EQ(d->f_category_list->Count(), 30);
    EXPECT_EQ(d->f_category_list->Item(30), "Group 30");
    EXPECT_EQ(Shelf_Name(30, 1), "Ore");
    EXPECT_TRUE(d->f_category_list->f_scroll_up->f_visible);
    EXPECT_EQ(Shown(), "");
}

// A 20 kT engine in a 15 kT hull over-fills the hull, so closing opens the "Tonnage Exceeded"
// message instead of killing the dialog.
TEST_F(Inventory_Store_Test, Hull_Tonnage_Over_Capacity_Keeps_The_Yard_Open_Cargo_Tonnage_Does_Not) {
    Ship().Base_Hull_Tonnage = 15;
    Put(Make("Ion Engine"), Engine_Mount);  // 20 kT in a 15 kT hull
    auto d = Open_Store();
    d->Close_Inventory();
    EXPECT_FALSE(d->f_kill);
    ASSERT_TRUE(d->f_message_dialog);
    EXPECT_EQ(d->f_message_dialog->f_name, "General Message 2");
    const auto& message = dynamic_cast<const TDC_Dlg_Message&>(*d->f_message_dialog);
    EXPECT_EQ(message.f_title, "Tonnage Exceeded");
    EXPECT_EQ(message.f_text, "Your ship's total hull tonnage exceeds its capacity.");
    // Killing the message and sweeping dead controls drops the dialog's pointer to it.
    d->f_message_dialog->Set_Kill_Object(true);
    d->m_Kill_Any_Dead_Controls();
    EXPECT_FALSE(d->f_message_dialog);

    // The engine moves into a hold of 0 tonnage, over-filling the cargo instead, and that does not
    // keep the yard open.
    Ship().Inventory->Delete_Slot(Engine_Mount);
    Ship().Base_Cargo_Hold_Tonnage = 0;
    Put(Make("Ion Engine"), First_Cargo);
    Ship().Recalculate_Statistics();
    ASSERT_GT(Ship().Cargo_Tonnage_Used, Ship().Cargo_Hold_Tonnage);
    Close(*d);
}

// Closing clears Store_Stock even on the component in the hand, without taking it from the hand.
TEST_F(Inventory_Store_Test, Closing_Clears_The_Store_Stock_Flags_Also_Of_The_Carried_Component) {
    auto d = Open_Store();
    Left_Shelf(*d, 1);
    TShip_Component* carried = DisplayInv_Ptr_Comp_In_Hand();
    ASSERT_TRUE(carried && carried->Store_Stock);
    Close(*d);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), carried);  // closing leaves the hand alone
    EXPECT_FALSE(carried->Store_Stock);
}

}  // namespace
}  // namespace inventory_test
