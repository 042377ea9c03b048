// The refusal line's fade, the report box's placing, ship status with its command points, the
// repair options and the space yard's repairs, and a component carried into a load.

#include <gtest/gtest.h>

#include "campaign/saves/saved_game.h"
#include "engine/device/fake_video_system.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/dlg_repair_options.h"
#include "interface/dialogs/inventory/dlg_ship_status.h"
#include "interface/dialogs/menus/message_dialog.h"
#include "inventory_screen.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

// Gives each test its own Inventory_World with gtest's hooks; it adds nothing else.
class Inventory_Dialogs_Test : public Inventory_World, public ::testing::Test {};

// A refusal starts at fade 255 and each timer tick more than 100 ms after the last takes off 5.
// The line goes after 255 / 5 = 51 steps: 50 steps leave 5, and the 51st reaches 0 and clears the
// code.
TEST_F(Inventory_Dialogs_Test, The_Refusal_Line_Fades_Out_In_51_Steps_Of_A_Tenth_Of_A_Second) {
    auto d = Open(TDC_Dlg_Inventory::Mode_Own_Ship, false);
    Put(Make("Armor Plate"), Armor_Mount);
    Left_Slot(*d, Armor_Mount);  // refused away from a dock
    ASSERT_EQ(d->f_fade, 255);
    EXPECT_EQ(d->f_message_code, 1);
    EXPECT_EQ(d->f_message_text, "(Components can only be changed at spacedock)");
    // Exactly 100 ms is not enough for a step; the loop below uses 101 so each tick counts.
    clock.Advance(100);  // not more than 100 ms: no step
    d->On_Timer();
    EXPECT_EQ(d->f_fade, 255);
    for (int step = 1; step <= 50; ++step) {
        clock.Advance(101);
        d->On_Timer();
    }
    EXPECT_EQ(d->f_fade, 5);
    EXPECT_EQ(d->f_message_code, 1);
    clock.Advance(101);
    d->On_Timer();
    EXPECT_EQ(d->f_fade, 0);
    EXPECT_EQ(d->f_message_code, 0);
    // A repeated refusal resets the fade, so the line does not keep its faded strength.
    Left_Slot(*d, Armor_Mount);  // a new refusal starts again at full strength
    EXPECT_EQ(d->f_fade, 255);
}

// The traced rule: X is 108 left of the point and Y 44 below it. Height is at least 256 and grows
// in 34s, for example 300 needed gives 256 + 2×34 = 324. When the box would run past 768, it sits
// above the point with 4 clear: 500 − 256 − 4 = 240. X is clamped between 1 and 767.
TEST(Inventory_Report_Box, Placed_Below_The_Point_Or_Above_It_Near_The_Bottom_Growing_In_Steps_Of_34) {
    const struct {
        int32_t x, y, needed;
        TReport_Box box;
    } cases[] = {
        {500, 100, 200, {392, 144, 256}},  {500, 100, 256, {392, 144, 256}}, {500, 100, 257, {392, 144, 290}},
        {500, 100, 300, {392, 144, 324}},  {500, 500, 200, {392, 240, 256}},  // 544 + 256 > 768: above, 4 clear
        {500, 420, 300, {392, 92, 324}},   {50, 100, 200, {1, 144, 256}},     {1000, 100, 200, {767, 144, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " needing " + std::to_string(c.needed));
        const TReport_Box box = Place_Component_Report(c.x, c.y, c.needed, 1024, 768);
        EXPECT_EQ(box.X, c.box.X);
        EXPECT_EQ(box.Y, c.box.Y);
        EXPECT_EQ(box.Height, c.box.Height);
    }
}

// Each full 90 of range adds 10 to the step: 0–89 gives 10, 179.9 still 20, 300 gives 40, 360
// gives 50.
TEST(Inventory_Report_Box, Range_Table_Steps_Follow_The_Weapon_Range) {
    const struct {
        double range;
        int32_t step;
    } cases[] = {{300, 40}, {89, 10}, {90, 20}, {179.9, 20}, {180, 30}, {270, 40}, {359, 40}, {360, 50}, {0, 10}};
    for (const auto& c : cases) EXPECT_EQ(Report_Range_Step(c.range), c.step) << c.range;
}

TEST_F(Inventory_Dialogs_Test, Ship_Status_Offers_Plus_Buttons_While_Points_Remain_And_Attributes_Can_Grow) {
    captain.Increments.fill(1.5);
    captain.Maxima.fill(10);
    captain.Command_Points = 0;
    // One character per attribute, from 1 to Attribute_Count: '+' where the plus button is
    // visible, '.' where it is hidden.
    auto visible = [](const TDC_Dlg_Ship_Status& s) {
        std::string shown;
        for (int32_t k = 1; k <= TDC_Dlg_Ship_Status::Attribute_Count; ++k) shown += s.Plus_Button(k).f_visible ? '+' : '.';
        return shown;
    };
    {
        // With no command points, every plus button is hidden, even for attributes below their
        // maxima.
        TDC_Dlg_Ship_Status s(nullptr, nullptr);
        EXPECT_EQ(visible(s), ".......");
    }
    captain.Command_Points = 2;
    // Negotiation at its maximum hides the third button only; the others stay while points remain.
    captain.Negotiation = 10;  // at its maximum
    TDC_Dlg_Ship_Status s(nullptr, nullptr);
    EXPECT_EQ(visible(s), "++.++++");
    // A click adds the captain's increment of 1.5 and spends one point; with one point left, the
    // same buttons stay visible.
    s.Plus_Click(1);
    EXPECT_DOUBLE_EQ(captain.Attack_Rating, 1.5);
    EXPECT_EQ(captain.Command_Points, 1);
    EXPECT_EQ(visible(s), "++.++++");
    EXPECT_EQ(Ship().Attack_Rating, 1);  // the ship counts the captain's rating
    // Spending the last point hides every button at once.
    s.Plus_Click(7);
    EXPECT_EQ(captain.Command_Points, 0);
    EXPECT_EQ(visible(s), ".......");
    EXPECT_EQ(UI_Sounds().front(), "Window Opened");
}

TEST_F(Inventory_Dialogs_Test, Ship_Status_Closes_With_Esc_Or_Its_Own_Key) {
    // The binding set here is the close key that the second pass of the loop presses.
    machine.Key_Bindings[25] = 'S';
    for (const uint16_t close_key : {uint16_t(27), uint16_t('S')}) {
        TDC_Dlg_Ship_Status s(nullptr, nullptr);
        // Any other key is not handled and leaves the dialog open; Esc (27) and the bound 'S' both
        // close it with result 1.
        uint16_t other = 'Q', key = close_key;
        EXPECT_FALSE(s.On_KeyDown(other, 0));
        EXPECT_FALSE(s.f_kill);
        EXPECT_TRUE(s.On_KeyDown(key, 0));
        EXPECT_TRUE(s.f_kill);
        EXPECT_EQ(s.f_result, 1);
    }
}

TEST_F(Inventory_Dialogs_Test, Repair_Options_Choose_Only_When_Confirmed_And_Never_A_Line_That_Costs_Nothing) {
    const struct {
        const char* close;  // "ok", "cancel", "esc"
        int32_t cost_1, cost_2;
        bool tick_2;
        bool line_1, line_2;
    } cases[] = {
        {"ok", 500, 300, false, true, false},  {"ok", 500, 300, true, true, true},
        {"cancel", 500, 300, true, false, false}, {"esc", 500, 300, true, false, false},
        {"ok", 0, 300, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.close) + " " + std::to_string(c.cost_1));
        TDC_Dlg_Repair_Options r(nullptr, nullptr);
        EXPECT_TRUE(r.Toggle(1).Is_On());
        r.Set_Line(1, c.cost_1, true);
        r.Set_Line(2, c.cost_2, false);
        EXPECT_EQ(r.Toggle(1).f_enabled, c.cost_1 != 0);
        if (c.tick_2) r.Toggle(2).Set_On(true);
        if (std::string(c.close) == "ok") {
            r.Button_Click("Button 2");
        } else if (std::string(c.close) == "cancel") {
            r.Button_Click("Button 1");
        } else {
            uint16_t esc = 27;
            EXPECT_TRUE(r.On_KeyDown(esc, 0));
        }
        EXPECT_TRUE(r.f_kill);
        // Both start true so the check shows that Get_Choice writes false, not that it leaves them
        // untouched.
        bool line_1 = true, line_2 = true;
        r.Get_Choice(line_1, line_2);
        EXPECT_EQ(line_1, c.line_1);
        EXPECT_EQ(line_2, c.line_2);
    }
}

TEST_F(Inventory_Dialogs_Test, The_Space_Yard_Repairs_What_Was_Chosen_For_Its_Cost) {
    const uint16_t plate = Make("Armor Plate"), ore = Make("Ore");
    Put(plate, Armor_Mount);
    Put(ore, First_Cargo);
    Get(plate).Damage = 8;
    Get(ore).Damage = 1;
    auto d = Open_Store();
    d->Repair_Click("Store Button 1");
    ASSERT_TRUE(d->f_repair_dialog);
    EXPECT_EQ(d->f_repair_dialog->f_name, "Repair Options");
    EXPECT_EQ(d->f_repair_costs[0], 80);  // 8 points at 10 credits
    EXPECT_EQ(d->f_repair_costs[1], 5);   // 1 point at 5 credits
    EXPECT_EQ(d->f_repair_dialog->f_costs[0], 80);
    uint16_t esc = 27;
    d->KeyDown(esc, 0);  // Esc goes to the open choice, which closes choosing nothing
    // Closed dialogs are removed only here, so the pointer to the repair choice stays set until
    // this runs.
    d->m_Kill_Any_Dead_Controls();
    // Esc went to the repair choice, so the store itself stays open and nothing is repaired, paid
    // or reported.
    EXPECT_FALSE(d->f_kill);
    EXPECT_FALSE(d->f_repair_dialog);
    EXPECT_EQ(Get(plate).Damage, 8);
    EXPECT_FALSE(d->f_message_dialog);

    d->Repair_Click("Store Button 1");
    d->f_repair_dialog->Button_Click("Button 2");  // line 1 is ticked
    d->m_Kill_Any_Dead_Controls();
    EXPECT_FALSE(d->f_repair_dialog);
    EXPECT_EQ(Get(plate).Damage, 0);
    EXPECT_EQ(Get(ore).Damage, 1);
    EXPECT_EQ(captain.Credits, 10000 - 80);
    ASSERT_TRUE(d->f_message_dialog);
    EXPECT_EQ(d->f_message_dialog->f_name, "General Message 1");
    const auto& message = dynamic_cast<const TDC_Dlg_Message&>(*d->f_message_dialog);
    EXPECT_EQ(message.f_title, "Repair All");
    EXPECT_EQ(message.f_text, "Repairs completed at a cost of 80 credits.");
    const auto sounds = UI_Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Money"), sounds.end());

    // Both lines beyond the credits: nothing is repaired or paid.
    d->f_message_dialog.reset();
    Get(plate).Damage = 8;
    captain.Credits = 84;
    d->f_repair_costs = {80, 5};
    d->Do_Repairs(true, true);
    EXPECT_EQ(Get(plate).Damage, 8);
    EXPECT_EQ(captain.Credits, 84);
    ASSERT_TRUE(d->f_message_dialog);
    EXPECT_EQ(dynamic_cast<const TDC_Dlg_Message&>(*d->f_message_dialog).f_text,
              "You do not have enough credits to proceed with the repairs.");
}

// Credits one below, equal to and one above each repair's cost, at 10 a hull point, 5 a cargo point
// and 1 an energy or crew point: the player pays exactly what was repaired, and a line of which
// nothing can be bought says so and cannot be chosen.
TEST_F(Inventory_Dialogs_Test, Repairs_At_The_Limit_Of_The_Credits_Charge_Exactly_What_They_Repair) {
    // Traced examples: with 79 credits the plate's 80 does not fit but the laser's 3 × 10 = 30
    // does, so 30 is paid and 49 left. With 92, plate 80 + energy 10 + crew 3 = 93 is one short,
    // so only the 13 is bought. A single line pays for what fits; two lines over the credits
    // together repair nothing.
    const struct {
        const char* name;
        double plate, laser, ore;  // damage of the armour mount, the weapon mount and a cargo item
        double energy_missing, crew_missing;
        int32_t credits;
        bool tick_1, tick_2;
        int32_t shown_1, shown_2;
        const char* label_1;
        int32_t credits_after;
        double plate_after, laser_after, ore_after;
        double energy_missing_after, crew_missing_after;
        const char* text;  // the message, or none
    } cases[] = {
        {"plate, one short", 8, 0, 0, 0, 0, 79, true, false, 0, 0, "Repair Internal Damage (None)", 79, 8, 0, 0, 0, 0,
         nullptr},
        {"plate, exactly", 8, 0, 0, 0, 0, 80, true, false, 80, 0, "Repair Internal Damage (All)", 0, 0, 0, 0, 0, 0,
         "Repairs completed at a cost of 80 credits."},
        {"plate, one over", 8, 0, 0, 0, 0, 81, true, false, 80, 0, "Repair Internal Damage (All)", 1, 0, 0, 0, 0, 0,
         "Repairs completed at a cost of 80 credits."},
        // 110 in all: the plate fits, the laser's 30 does not, and only the plate is paid for.
        {"some: the plate", 8, 3, 0, 0, 0, 100, true, false, 80, 0, "Repair Internal Damage (Some)", 20, 0, 3, 0, 0, 0,
         "Repairs completed at a cost of 80 credits."},
        {"some: the laser", 8, 3, 0, 0, 0, 79, true, false, 30, 0, "Repair Internal Damage (Some)", 49, 8, 0, 0, 0, 0,
         "Repairs completed at a cost of 30 credits."},
        {"some: exactly both", 8, 3, 0, 0, 0, 110, true, false, 110, 0, "Repair Internal Damage (All)", 0, 0, 0, 0, 0,
         0, "Repairs completed at a cost of 110 credits."},
        // Energy 10 and crew 3 count against the credits as the plate's 80 does.
        {"energy and crew, exactly", 8, 0, 0, 10, 3, 93, true, false, 93, 0, "Repair Internal Damage (All)", 0, 0, 0,
         0, 0, 0, "Repairs completed at a cost of 93 credits."},
        {"energy and crew, one short", 8, 0, 0, 10, 3, 92, true, false, 13, 0, "Repair Internal Damage (Some)", 79, 8,
         0, 0, 0, 0, "Repairs completed at a cost of 13 credits."},
        {"energy alone, one short", 0, 0, 0, 10, 0, 9, true, false, 0, 0, "Repair Internal Damage (None)", 9, 0, 0, 0,
         10, 0, nullptr},
        {"cargo, one short", 0, 0, 1, 0, 0, 4, false, true, 0, 0, "Repair Internal Damage (All)", 4, 0, 0, 1, 0, 0,
         nullptr},
        {"cargo, exactly", 0, 0, 1, 0, 0, 5, false, true, 0, 5, "Repair Internal Damage (All)", 0, 0, 0, 0, 0, 0,
         "Repairs completed at a cost of 5 credits."},
        {"cargo, one over", 0, 0, 1, 0, 0, 6, false, true, 0, 5, "Repair Internal Damage (All)", 1, 0, 0, 0, 0, 0,
         "Repairs completed at a cost of 5 credits."},
        {"both lines, one short", 8, 0, 1, 0, 0, 84, true, true, 80, 5, "Repair Internal Damage (All)", 84, 8, 0, 1, 0,
         0, "You do not have enough credits to proceed with the repairs."},
        {"both lines, exactly", 8, 0, 1, 0, 0, 85, true, true, 80, 5, "Repair Internal Damage (All)", 0, 0, 0, 0, 0, 0,
         "Repairs completed at a cost of 85 credits."},
    };
    const uint16_t plate = Make("Armor Plate"), laser = Make("Light Laser"), ore = Make("Ore");
    Put(plate, Armor_Mount);
    Put(laser, Weapon_Mount);
    Put(ore, First_Cargo);
    TShip& ship = Ship();
    ship.Base_Energy = 50;
    ship.Base_Crew = 10;
    // Recalculated after the base energy and crew are set, so Energy_Max and Crew_Max come from
    // them.
    ship.Recalculate_Statistics();
    auto d = Open_Store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Get(plate).Damage = c.plate;
        Get(laser).Damage = c.laser;
        Get(ore).Damage = c.ore;
        // Recalculated after the damage is set and before the missing energy and crew are taken
        // from the new maxima.
        ship.Recalculate_Statistics();
        ship.Energy = ship.Energy_Max - c.energy_missing;
        ship.Crew = ship.Crew_Max - c.crew_missing;
        captain.Credits = c.credits;
        // Cleared each case so a case that expects no message is not fooled by the last case's
        // message.
        d->f_message_dialog.reset();

        d->Repair_Click("Store Button 1");
        ASSERT_TRUE(d->f_repair_dialog);
        TDC_Dlg_Repair_Options& options = *d->f_repair_dialog;
        EXPECT_EQ(options.f_costs[0], c.shown_1);
        EXPECT_EQ(options.f_costs[1], c.shown_2);
        EXPECT_EQ(options.Line_Text(1).View(), std::string_view(c.label_1));
        // Ticked as the player would: a line that costs nothing does not switch.
        for (int32_t line = 1; line <= 2; ++line) {
            TDC_Button_Toggle& toggle = options.Toggle(line);
            if (toggle.Is_On() != (line == 1 ? c.tick_1 : c.tick_2) && toggle.f_enabled) toggle.Set_On(!toggle.Is_On());
        }
        options.Button_Click("Button 2");
        d->m_Kill_Any_Dead_Controls();
        EXPECT_FALSE(d->f_repair_dialog);

        EXPECT_EQ(captain.Credits, c.credits_after);
        EXPECT_EQ(Get(plate).Damage, c.plate_after);
        EXPECT_EQ(Get(laser).Damage, c.laser_after);
        EXPECT_EQ(Get(ore).Damage, c.ore_after);
        EXPECT_EQ(ship.Energy_Max - ship.Energy, c.energy_missing_after);
        EXPECT_EQ(ship.Crew_Max - ship.Crew, c.crew_missing_after);
        // A line of which nothing could be bought repairs nothing and opens no message dialog.
        if (!c.text) {
            EXPECT_FALSE(d->f_message_dialog);
            continue;
        }
        ASSERT_TRUE(d->f_message_dialog);
        EXPECT_EQ(dynamic_cast<const TDC_Dlg_Message&>(*d->f_message_dialog).f_text, c.text);
    }
}

TEST_F(Inventory_Dialogs_Test, A_Component_Carried_Into_A_Load_Leaves_The_Hand_Empty) {
    Put(Make("Ore"), First_Cargo);
    const std::string campaign_file = Game_Path("CurrGame\\campaign.dat"), map_file = Game_Path("CurrGame\\1.map");
    // The saved hold has only the Ore; the plate is put in the hand after the save, so the load
    // must drop it.
    ASSERT_TRUE(Save_Game(nullptr, "Test", Player_Ship_ID, campaign_file, map_file)) << Shown();
    DisplayInv_Add_Comp_To_Hand(&Get(Make("Armor Plate")));
    ASSERT_TRUE(Load_Game(nullptr, Game_Path("CurrGame\\"), nullptr, nullptr)) << Shown();
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), nullptr);
    EXPECT_EQ(DisplayInv_Take_Comp_From_Hand(), nullptr);
    // The load brings back the saved Ore, while the component carried before it is gone from the
    // hand.
    EXPECT_EQ(In_Slot(First_Cargo)->Name, "Ore");
}

}  // namespace
}  // namespace inventory_test
