/*
 * Checks the arithmetic of a single TShip_Component. Damage is counted in whole points, absorbed
 * and repaired with overflow, and applied to weapon damage over distance. Reload and energy worsen
 * with damage, while effects and credit value are scaled by the undamaged share, each result kept
 * within 32 bits. Later tests cover target and vehicle flags, the limit text, the save record read
 * back whole or from older file versions, and icon drawing. Campaign prices and the display are
 * swapped in with Scoped_Singleton for one test only.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sys/errors.h"
#include "ship_test_support.h"
#include "simulation/effects/effect_types.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_display.h"

using ship_test::Make_Component;
using ship_test::Make_Weapon;

namespace {

// One row: the component's structure, the Damage written straight into it, and the expected
// destroyed flag, percent and remaining structure.
struct Damage_Case {
    uint16_t structure;
    double damage;
    bool destroyed;
    int32_t percent;
    uint16_t remaining;
};

TEST(Ship_Component, Damage_Counts_In_Whole_Points) {
    // Only the whole part of the damage counts: 49.9 of 50 is 49 points, so 98 % and 1 left, while
    // 0.9 is still 0 %. A structure of 0 reads destroyed at 0 % with no division. Negative damage
    // leaves the remaining structure at the full 10, and NaN behaves as no damage.
    const Damage_Case cases[] = {
        {50, 0.0, false, 0, 50},   {50, 0.9, false, 0, 50},    {50, 49.9, false, 98, 1},
        {50, 50.0, true, 100, 0},  {50, 75.0, true, 100, 0},   {0, 0.0, true, 0, 0},
        {3, 1.0, false, 33, 2},
        {10, -5.0, false, -50, 10},  // never made by play: no more structure than the component has
        {10, std::nan(""), false, 0, 10},
    };
    for (const auto& c : cases) {
        TShip_Component comp = Make_Component("Hull", c.structure);
        comp.Damage = c.damage;
        SCOPED_TRACE(testing::Message() << c.structure << " / " << c.damage);
        EXPECT_EQ(comp.Is_Destroyed(), c.destroyed);
        EXPECT_EQ(comp.Damage_Percent(), c.percent);
        EXPECT_EQ(comp.Remaining_Structure(), c.remaining);
    }
    TShip_Component comp = Make_Component("Hull", 50);
    comp.Damage = 49.9;
    // The text uses the same whole points, 49 of 50, followed by a percent sign.
    EXPECT_EQ(comp.Damage_Percent_Text(), "98%");
}

// Absorb_Damage returns what the component could not take, and Repair_Points returns what it did
// not need. The second repair uses only 30 of the 45, so 15 come back.
TEST(Ship_Component, Absorbs_And_Repairs_With_Overflow) {
    TShip_Component c = Make_Component("Armor", 50);
    EXPECT_DOUBLE_EQ(c.Absorb_Damage(30.0), 0.0);
    EXPECT_DOUBLE_EQ(c.Absorb_Damage(30.0), 10.0);  // 20 taken, 10 passed on
    EXPECT_DOUBLE_EQ(c.Damage, 50.0);
    EXPECT_DOUBLE_EQ(c.Absorb_Damage(7.0), 7.0);  // destroyed: all passed on
    EXPECT_DOUBLE_EQ(c.Repair_Points(20.0), 0.0);
    EXPECT_DOUBLE_EQ(c.Damage, 30.0);
    EXPECT_DOUBLE_EQ(c.Repair_Points(45.0), 15.0);
    EXPECT_DOUBLE_EQ(c.Damage, 0.0);
}

// Point blank 10 falls by 1 for every 10 units: 10 - 5 = 5 at 50, and the -5 at 150 is raised to
// 0.
TEST(Ship_Component, Damage_At_Distance) {
    TShip_Component w = Make_Weapon(1000, 8);
    w.Damage_Point_Blank = 10;
    w.Damage_Dec_Per_10 = 1;
    w.Max_Range = 200;
    EXPECT_EQ(w.Damage_At_Distance(0.0), 10);
    EXPECT_EQ(w.Damage_At_Distance(50.0), 5);
    EXPECT_EQ(w.Damage_At_Distance(150.0), 0);  // would be -5
    w.Damage_Dec_Per_10 = 0;
    EXPECT_EQ(w.Damage_At_Distance(200.0), 10);  // exactly at the maximum range still hits
    EXPECT_EQ(w.Damage_At_Distance(200.001), 0);
    // With half the structure gone the damage is halved as well, 10 to 5.
    w.Damage = 10;  // 50 % of 20
    EXPECT_EQ(w.Damage_At_Distance(0.0), 5);
}

// Damage and reload times come from the campaign (or a save's component record): past 32 bits they
// are the most 32 bits hold, never an error where the report box, the HUD or autofire asks.
TEST(Ship_Component, Damage_And_Reload_Past_32_Bits_Are_The_Most_32_Bits_Hold) {
    TShip_Component w = Make_Weapon(2147483647, 8);
    w.Max_Range = 1e308;
    w.Damage = 10;  // 50 %: the reload is half as long again
    // An undamaged reload of 2147483647 times 1.5 does not fit, so the reload stops at INT32_MAX.
    EXPECT_EQ(w.Reload_Time(), INT32_MAX);
    // Each 1073741823 is INT32_MAX halved for the 50 % damage and truncated. Halving 2147483648
    // before the clamp would give 1073741824, so the clamp comes first. Sums that run to infinity
    // clamp the same way, -1e308 gives 0, and the Max_Range of 1e308 keeps 100 in range.
    const struct {
        double point_blank, per_10;
        int32_t at_100;
    } cases[] = {{2147483648.0, 0, 1073741823}, {1e308, 0, 1073741823}, {1e308, -1e308, 1073741823},
                 {-1e308, 0, 0}, {0, -1e308, 1073741823}};
    for (const auto& c : cases) {
        w.Damage_Point_Blank = c.point_blank;
        w.Damage_Dec_Per_10 = c.per_10;
        EXPECT_EQ(w.Damage_At_Distance(100.0), c.at_100) << c.point_blank << " " << c.per_10;
    }
}

// The reload grows with the share destroyed: x1.5 at 50 %, and 100000 once destroyed. Energy per
// second is the energy over the reload in seconds: 8 per 1 s, then 8 per 100 s. A reload of 0
// gives 0 rather than a division.
TEST(Ship_Component, Reload_And_Energy_Grow_With_Damage) {
    TShip_Component w = Make_Weapon(1000, 8);
    EXPECT_EQ(w.Reload_Time(), 1000);
    EXPECT_DOUBLE_EQ(w.Energy_Per_Second(), 8.0);
    w.Damage = 10;  // 50 %
    EXPECT_EQ(w.Reload_Time(), 1500);
    w.Damage = 20;  // destroyed
    EXPECT_EQ(w.Reload_Time(), 100000);
    EXPECT_DOUBLE_EQ(w.Energy_Per_Second(), 8.0 / 100.0);
    TShip_Component idle = Make_Weapon(0, 8);
    EXPECT_DOUBLE_EQ(idle.Energy_Per_Second(), 0.0);
}

// The amount falls in step with damage, 40 to 20 at half. Once destroyed it is 0, and Has_Effect
// reports it only when its second argument is true.
TEST(Ship_Component, Effects_Shrink_With_Damage_And_Vanish_When_Destroyed) {
    TShip_Component c = ship_test::With_Effect(Make_Component("Shield", 10), Effect::Shields_Maximum, 40.0);
    EXPECT_DOUBLE_EQ(c.Effect_Amount(Effect::Shields_Maximum), 40.0);
    c.Damage = 5;
    EXPECT_DOUBLE_EQ(c.Effect_Amount(Effect::Shields_Maximum), 20.0);
    c.Damage = 10;
    EXPECT_DOUBLE_EQ(c.Effect_Amount(Effect::Shields_Maximum), 0.0);
    EXPECT_FALSE(c.Has_Effect(Effect::Shields_Maximum, false));
    EXPECT_TRUE(c.Has_Effect(Effect::Shields_Maximum, true));
}

// Damage takes off half its own share, so 25 % damage costs 12.5 %: 1000 becomes 875. The increase
// is scaled by the undamaged share and applied on top: 875 x 1.15 = 1006.25, kept as 1006.
TEST(Ship_Component, Value_Of_Damaged_Increased_And_Commodity_Items) {
    TShip_Component c = Make_Component("Cannon", 100);
    c.Credit_Value = 1000;
    c.Damage = 25;  // 25 % takes 12.5 % off
    EXPECT_EQ(c.Value(), 875);
    c.Effects.Add({Effect::Increase_Value, 20.0, 0.0});  // 20 x 0.75 = 15 %
    EXPECT_EQ(c.Value(), 1006);

    // A commodity prices itself from the campaign's list for the current map: 200 at 50 % damage
    // is 150. On a map with no price it falls back to Credit_Value: 5 x 0.75 = 3.75, kept as 3.
    test_fakes::Fake_Campaign campaign;
    campaign.Current_Map_Name = "Sol";
    campaign.Prices.push_back({"Sol", "Ore", 200});
    Scoped_Singleton<TCampaign_Services> guard(Campaign, &campaign);
    TShip_Component ore = Make_Component("Ore", 10);
    ore.Is_Commodity = true;
    ore.Credit_Value = 5;
    ore.Damage = 5;  // 50 %: 75 % of the price
    EXPECT_EQ(ore.Value(), 150);
    campaign.Current_Map_Name = "Vega";  // no price there
    EXPECT_EQ(ore.Value(), 3);
}

// The value and its increase come from the campaign's files: past the credit range the value is
// the most credits there are, never an error when a store prices it.
TEST(Ship_Component, A_Value_Past_The_Credit_Range_Is_The_Most_Credits_There_Are) {
    // Both an increase of 1e9 % and a base already at the top of the range stop at INT32_MAX.
    TShip_Component c = Make_Component("Relic", 100);
    c.Credit_Value = 2147483647;
    EXPECT_EQ(c.Value(), 2147483647);
    c.Effects.Add({Effect::Increase_Value, 1e9, 0.0});
    EXPECT_EQ(c.Value(), 2147483647);
    c.Credit_Value = 1000;
    EXPECT_EQ(c.Value(), 2147483647);
}

// Target types run 1..19. Reading 0 and writing 20 both throw ERange_Error.
TEST(Ship_Component, Target_Flags_And_Texts) {
    TShip_Component c = Make_Component("Gun", 1);
    c.Set_Can_Target_Type(3, true);
    EXPECT_TRUE(c.Can_Target_Type(3));
    EXPECT_FALSE(c.Can_Target_Type(19));
    EXPECT_THROW(c.Can_Target_Type(0), platform::ERange_Error);
    EXPECT_THROW(c.Set_Can_Target_Type(20, true), platform::ERange_Error);

    // A comma list with a space and mixed case admits types 1 and 2 but not 3 or 0.
    c.Allowed_Vehicle_Types = "Ship, BASE";
    EXPECT_TRUE(c.Is_Allowed_On_Vehicle_Type(1));
    EXPECT_TRUE(c.Is_Allowed_On_Vehicle_Type(2));
    EXPECT_FALSE(c.Is_Allowed_On_Vehicle_Type(3));
    EXPECT_FALSE(c.Is_Allowed_On_Vehicle_Type(0));  // "None" is not listed

    // Limit_Text overwrites its argument: with no restriction it clears the text, and a value of 1
    // takes the singular word.
    std::string text = "old";
    c.Limit_Text(text);
    EXPECT_EQ(text, "");
    c.Restriction_Type = 1;
    c.Restriction_Value = 1;
    c.Limit_Text(text);
    EXPECT_EQ(text, "Only 1 component allowed per ship");
    c.Restriction_Value = 2;
    c.Limit_Text(text);
    EXPECT_EQ(text, "Only 2 components allowed per ship");
}

// At_End after the read shows that Read consumes exactly what Write produced. Effects,
// requirements and target flags come back equal to the source.
TEST(Ship_Component, Record_Round_Trip) {
    ship_test::World world;
    TShip_Component c = ship_test::With_Effect(Make_Weapon(750, 3), Effect::Attack_Rating, 2.5);
    c.ID = 7;
    c.Description = "A gun";
    c.Damage = 3.25;
    c.Sold_As_Commodity = true;
    c.Uses_Levels = false;
    c.Event_ID = -4;
    c.Restriction_Type = 1;
    c.Restriction_Value = 2;
    c.Is_Commodity = true;
    c.Target_Flags[19] = true;
    c.Beam_Color = 0x00102030;
    c.Beam_Duration = 400;
    c.Weapon_Structure = 9;
    c.Mine_Activation_Time = 1.5;
    c.Requirements.Add(1, 3, 0, 1);

    TSave_Writer w = ship_test::Begin_Write();
    c.Write(w);
    TSave_Reader r = ship_test::Begin_Read(w);
    TShip_Component back;
    back.Read(r);
    EXPECT_TRUE(r.At_End());
    EXPECT_EQ(back.ID, 7);
    EXPECT_EQ(back.Description, "A gun");
    EXPECT_DOUBLE_EQ(back.Damage, 3.25);
    EXPECT_TRUE(back.Sold_As_Commodity);
    EXPECT_FALSE(back.Uses_Levels);
    EXPECT_EQ(back.Event_ID, -4);
    EXPECT_EQ(back.Restriction_Value, 2);
    EXPECT_EQ(back.Target_Flags, c.Target_Flags);
    EXPECT_EQ(back.Beam_Color, 0x00102030u);
    EXPECT_EQ(back.Beam_Duration, 400);
    EXPECT_EQ(back.Weapon_Structure, 9);
    EXPECT_EQ(back.Requirements, c.Requirements);
    EXPECT_EQ(back.Effects, c.Effects);
}

// Draw_Icon makes exactly one display call, which names the Picture_Index; the fake display
// records each call as a string.
TEST(Ship_Component, Draw_Icon_Draws_Its_Picture) {
    test_fakes::Fake_Display display;
    Scoped_Singleton<TDisplay_Services> guard(Display_Object, &display);
    TShip_Component c = Make_Component("Gun", 1);
    c.Picture_Index = 12;
    c.Draw_Icon(5, 6, 0);
    ASSERT_EQ(display.Calls.size(), 1u);
    EXPECT_EQ(display.Calls[0], "Draw_Component_Picture=12");
}

}  // namespace

namespace {

// Write_Component_Record writes only the rows its version knows, and Read picks rows by the global
// Save_File_Version, so that global must hold the same version before the read. 1.02 adds the
// restriction rows, 1.10 the beam duration and weapon structure, and 1.12 the commodity flags.
// Rows a file lacks keep a fresh component's defaults, and Mine_Activation_Time comes back in
// every version.
TEST(Ship_Component, Old_Files_Leave_The_Later_Rows_At_Their_Defaults) {
    ship_test::World world;
    TShip_Component c = Make_Weapon(750, 3);
    c.Sold_As_Commodity = true;
    c.Uses_Levels = false;
    c.Is_Commodity = true;
    c.Restriction_Type = 1;
    c.Restriction_Value = 2;
    c.Beam_Duration = 400;
    c.Weapon_Structure = 9;
    c.Mine_Activation_Time = 1.5;
    struct Case {
        const char* version;
        bool restriction, beam, commodity;
    } cases[] = {
        {"1.01", false, false, false},
        {"1.02", true, false, false},
        {"1.10", true, true, false},
        {"1.12", true, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.version);
        TSave_Writer w = ship_test::Begin_Write();
        Write_Component_Record(c, w, k.version);
        Save_File_Version = k.version;
        TSave_Reader r = ship_test::Begin_Read(w);
        TShip_Component back;
        back.Read(r);
        EXPECT_TRUE(r.At_End());
        EXPECT_EQ(back.Restriction_Type, k.restriction ? 1 : 0);
        EXPECT_EQ(back.Restriction_Value, k.restriction ? 2 : 0);
        EXPECT_EQ(back.Beam_Duration, k.beam ? 400 : 0);
        EXPECT_EQ(back.Weapon_Structure, k.beam ? 9 : 0);
        EXPECT_EQ(back.Sold_As_Commodity, k.commodity);
        EXPECT_EQ(back.Uses_Levels, !k.commodity);  // True by default
        EXPECT_EQ(back.Is_Commodity, k.commodity);
        EXPECT_EQ(back.Mine_Activation_Time, 1.5);
    }
}

}  // namespace
