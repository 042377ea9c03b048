// Storage at a site for a daily fee, and the jettison area of the own ship's screen.

#include <gtest/gtest.h>

#include "interface/dialogs/inventory/component_hand.h"
#include "inventory_world.h"
#include "simulation/effects/cargo.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

// Fixture whose Store helper writes records through live.Set_Stored_Items and whose Stored helper
// reads live.Stored_Items back, so tests can check what the dialog kept after Close_Inventory.
class Inventory_Storage_Test : public Inventory_World, public ::testing::Test {
protected:
    // Stores the components at "Tessa" as stored Days ago at that fee.
    void Store(std::initializer_list<uint16_t> ids, int32_t days, uint16_t fee) {
        TWordList stored;
        TLongintList at;
        for (uint16_t id : ids) {
            stored.Add(id);
            // A negative days value yields a time after Game_Time, which the fee test uses for a
            // record dated in the future.
            at.Add(game_options.Game_Time - days);
        }
        // The one fee is given to every component in the call; owner and site go in mixed case and
        // come back lower case, as the record checked after closing in the first test shows.
        live.Set_Stored_Items("Alpha", "Tessa", fee, stored, at);
    }
    std::vector<TStored_Item> Stored() const { return live.Stored_Items; }
};

TEST_F(Inventory_Storage_Test, A_Right_Click_Stores_Into_The_Last_Empty_Cell_For_Free) {
    const uint16_t ore = Make("Ore");
    Put(ore, First_Cargo);
    auto d = Open_Storage();
    // A right click on a hold slot sends the ore to the highest-numbered side cell,
    // Side_Cell_Count, not to the first one.
    Right_Slot(*d, First_Cargo);
    EXPECT_EQ(In_Slot(First_Cargo), nullptr);
    const TDC_Dlg_Inventory::TSide_Cell& last = d->Side_Cell(TDC_Dlg_Inventory::Side_Cell_Count);
    EXPECT_EQ(last.Component_ID, ore);
    // Zero days stored, so the cost shown is 0 and the captain's 10000 credits stay whole.
    EXPECT_EQ(last.Stored_At, game_options.Game_Time);
    EXPECT_EQ(last.Cost, 0);
    EXPECT_EQ(captain.Credits, 10000);
    EXPECT_EQ(UI_Sounds().back(), "Put Down Item In Inventory");

    // Nothing reaches live.Stored_Items until the dialog closes; the cell is then written back
    // with lower-case names, the current time and the dialog's fee, 10 here.
    d->Close_Inventory();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0], (TStored_Item{"alpha", "tessa", ore, game_options.Game_Time, 10}));
}

// Cost is days times fee: 3 × 10 = 30 leaves 9970 with one "Money" sound; a fee of 0 owes nothing
// and plays none; -3 days gives 0 owed rather than -30, so no credit is added.
TEST_F(Inventory_Storage_Test, Taking_Out_Charges_The_Fee_Owed_And_A_Fee_Of_0_Plays_No_Money) {
    const struct {
        int32_t days;
        uint16_t fee;
        int32_t owed, credits_after;
        bool money;
    } cases[] = {
        {3, 10, 30, 10000 - 30, true},
        {3, 0, 0, 10000, false},
        {-3, 10, 0, 10000, false},  // stored after today (a damaged save): free, never paid out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days at " + std::to_string(c.fee));
        // The previous case left its ore in the hand, and a carried component would turn the click
        // into a swap.
        DisplayInv_Empty_Hand();
        captain.Credits = 10000;
        const uint16_t ore = Make("Ore");
        Store({ore}, c.days, c.fee);
        auto d = Open_Storage();
        EXPECT_EQ(d->Side_Cell(1).Cost, c.owed);
        // Only the sounds of the take-out click are counted for the "Money" check.
        sound.Calls.clear();
        Left_Side(*d, 1);
        EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &Get(ore));
        EXPECT_EQ(d->Side_Cell(1).Component_ID, 0);
        EXPECT_EQ(captain.Credits, c.credits_after);
        const auto sounds = UI_Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Money"), c.money ? 1 : 0);
        d->Close_Inventory();
        // The emptied cell writes nothing back, so the record is gone after closing.
        EXPECT_TRUE(Stored().empty());
    }
}

TEST_F(Inventory_Storage_Test, What_Cannot_Be_Paid_Stays_Stored) {
    captain.Credits = 29;
    const uint16_t ore = Make("Ore");
    Store({ore}, 3, 10);
    auto d = Open_Storage();
    Left_Side(*d, 1);
    // The refusal leaves hand, cell and credits as they were and only plays a sound.
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(d->Side_Cell(1).Component_ID, ore);
    EXPECT_EQ(captain.Credits, 29);
    EXPECT_EQ(UI_Sounds().back(), "Cannot Afford Component");
}

// 3 days at 10 owe 30: credits one below, equal to and one above it.
TEST_F(Inventory_Storage_Test, Taking_Out_Needs_Credits_Equal_To_The_Fee_Owed_And_No_More) {
    // At 30 the take-out succeeds and leaves 0: credits must be at least the cost, with no margin.
    for (const int32_t credits : {29, 30, 31}) {
        SCOPED_TRACE(credits);
        DisplayInv_Empty_Hand();
        captain.Credits = credits;
        const uint16_t ore = Make("Ore");
        Store({ore}, 3, 10);
        auto d = Open_Storage();
        Left_Side(*d, 1);
        const bool paid = credits >= 30;
        EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), paid ? &Get(ore) : nullptr);
        EXPECT_EQ(d->Side_Cell(1).Component_ID, paid ? 0 : ore);
        EXPECT_EQ(captain.Credits, paid ? credits - 30 : credits);
    }
}

// Five days at 10 would owe 50, yet swapping in a carried component takes the stored one out free;
// the newly stored one is dated Game_Time.
TEST_F(Inventory_Storage_Test, A_Carried_Component_Swaps_With_A_Stored_One_Without_A_Fee) {
    const uint16_t stored = Make("Ore"), carried = Make("Armor Plate");
    Store({stored}, 5, 10);
    auto d = Open_Storage();
    DisplayInv_Add_Comp_To_Hand(&Get(carried));
    Left_Side(*d, 1);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &Get(stored));
    EXPECT_EQ(d->Side_Cell(1).Component_ID, carried);
    EXPECT_EQ(d->Side_Cell(1).Stored_At, game_options.Game_Time);
    EXPECT_EQ(captain.Credits, 10000);
}

// The Open_Storage parameter is read as the daily fee: spaces around it are accepted, while an
// empty string, a value above 65535, a sign, a word or a fraction fall back to 10.
TEST_F(Inventory_Storage_Test, The_Fee_Is_A_Whole_Number_0_To_65535_Else_10) {
    const struct {
        const char* parameter;
        uint16_t fee;
    } cases[] = {{"", 10}, {"25", 25}, {" 0 ", 0}, {"65535", 65535}, {"65536", 10}, {"-1", 10}, {"ten", 10}, {"2.5", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        auto d = Open_Storage(c.parameter);
        EXPECT_EQ(d->f_fee_per_day, c.fee);
    }
}

// Fifty records at fee 7, dated 243001 to 243050; the dialog shows at most 45, in order, so cell
// 45 holds ids[44].
TEST_F(Inventory_Storage_Test, Beyond_45_Stored_Items_The_Rest_Stay_Stored_Untouched) {
    std::vector<uint16_t> ids;
    TWordList stored;
    TLongintList at;
    for (int i = 1; i <= 50; ++i) {
        ids.push_back(Make("Ore"));
        stored.Add(ids.back());
        at.Add(243000 + i);
    }
    live.Set_Stored_Items("Alpha", "Tessa", 7, stored, at);
    live.Stored_Items.push_back({"beta", "tessa", 999, 5, 3});  // elsewhere: never touched
    // Opened at fee 20, which becomes the fee of every shown record written back.
    auto d = Open_Storage("20");
    EXPECT_EQ(d->Side_Cell(45).Component_ID, ids[44]);
    Left_Side(*d, 1);
    ASSERT_TRUE(DisplayInv_Comp_In_Hand());
    d->Close_Inventory();

    const std::vector<TStored_Item> kept = Stored();
    // The other owner's record first, then the 44 shown items left after the take-out, then the 5
    // never shown.
    ASSERT_EQ(kept.size(), 1u + 44u + 5u);
    EXPECT_EQ(kept[0], (TStored_Item{"beta", "tessa", 999, 5, 3}));
    // ids[0] was taken out, so the first written-back item is ids[1].
    EXPECT_EQ(kept[1].Item_ID, ids[1]);
    EXPECT_EQ(kept[1].Fee_Per_Day, 20);
    // The 5 beyond cell 45 keep their own date, 243000 + (i + 1), and their old fee 7.
    for (int i = 45; i < 50; ++i) EXPECT_EQ(kept[size_t(i)], (TStored_Item{"alpha", "tessa", ids[size_t(i)], 243001 + i, 7}));
}

TEST_F(Inventory_Storage_Test, Storage_Of_A_Site_That_Is_Gone_Keeps_What_Was_Stored) {
    const uint16_t ore = Make("Ore");
    Store({ore}, 1, 10);
    auto d = Open(TDC_Dlg_Inventory::Mode_Storage, true);
    // With this site loaded the cells show nothing, and closing leaves the one existing record in
    // live.Stored_Items.
    d->Load_Store(49999, "Storage", "", 5);
    EXPECT_EQ(d->Side_Cell(1).Component_ID, 0);
    d->Close_Inventory();
    EXPECT_EQ(Stored().size(), 1u);
}

// Side cell 3 of the own-ship screen is the jettison area: whatever sits there on closing becomes
// a new TCargo object in the list, and the cell is emptied.
TEST_F(Inventory_Storage_Test, The_Jettison_Area_Goes_Overboard_On_Closing) {
    const uint16_t ore = Make("Ore"), plate = Make("Armor Plate");
    Put(ore, First_Cargo);
    Ship().Set_Position(100, 200, 0);
    auto d = Open(TDC_Dlg_Inventory::Mode_Own_Ship, false);
    Left_Slot(*d, First_Cargo);  // picked up from the hold
    Left_Side(*d, 3);            // put into the jettison area
    EXPECT_EQ(d->Side_Cell(3).Component_ID, ore);
    DisplayInv_Add_Comp_To_Hand(&Get(plate));
    // Clicking with a carried plate swaps it for the ore already in the cell.
    Left_Side(*d, 3);  // swapped
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &Get(ore));
    EXPECT_EQ(d->Side_Cell(3).Component_ID, plate);
    const int32_t objects = list.Count();
    d->Close_Inventory();
    ASSERT_EQ(list.Count(), objects + 1);
    // The new pod is the last object, read at index Count.
    const auto* pod = dynamic_cast<const TCargo*>(list.Get_By_Index(list.Count()));
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->Component_ID, plate);
    EXPECT_EQ(d->Side_Cell(3).Component_ID, 0);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &Get(ore));  // the hand keeps what it carries
}

// In target-ship mode the dialog shows the target's inventory, ignores clicks on it and does not
// write its toggles to Inventory_Switches; in own-ship mode the same toggle is written.
TEST_F(Inventory_Storage_Test, The_Target_Ship_Takes_No_Clicks_And_Keeps_The_Switches) {
    auto target = std::make_unique<TShip>();
    TShip& other = *target;
    Ship().Set_Target(list.Add(std::move(target)));
    const uint16_t ore = Make("Ore");
    other.Add_Cargo_Item(ore);
    // Nine switches; index 5 starts false and belongs to toggle 6, as toggles count from 1 and
    // switches from 0.
    game_options.Inventory_Switches = {true, true, true, true, false, false, false, false, false};
    auto d = Open(TDC_Dlg_Inventory::Mode_Target_Ship, false);
    EXPECT_EQ(d->Ship(), &other);
    Left(*d, inventory_layout::Cargo_Cell_X(0) + 5, inventory_layout::Cargo_Cell_Y(0) + 5);
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(other.Inventory->Component_In_Slot(1), &Get(ore));
    d->Option_Toggle(6).Set_On(true);
    d->Close_Inventory();
    EXPECT_FALSE(game_options.Inventory_Switches[5]);

    d = Open(TDC_Dlg_Inventory::Mode_Own_Ship, false);
    d->Option_Toggle(6).Set_On(true);
    d->Close_Inventory();
    EXPECT_TRUE(game_options.Inventory_Switches[5]);
}

}  // namespace
}  // namespace inventory_test
