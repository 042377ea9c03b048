// Fitting in flight: away from a space dock no mount may be emptied or filled, the last mount
// included, while every hold position may; at a dock, or with the always-docked switch, mounts
// change too.

#include <gtest/gtest.h>

#include "interface/dialogs/inventory/component_hand.h"
#include "inventory_world.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

class Spacedock_Mounts_Test : public Inventory_World, public ::testing::Test {};

TEST_F(Spacedock_Mounts_Test, OnlyTheHoldChangesAwayFromASpaceDock) {
    const int32_t last_cargo = Engine_Mount + TShip::Cargo_Positions;
    struct Case {
        int32_t slot;
        const char* component;
        bool docked, always_docked;
        bool changes;
    } cases[] = {
        {Armor_Mount, "Armor Plate", false, false, false},
        {Weapon_Mount, "Light Laser", false, false, false},
        {Engine_Mount, "Ion Engine", false, false, false},  // the last mount
        {First_Cargo, "Ore", false, false, true},
        {last_cargo, "Ore", false, false, true},
        {Engine_Mount, "Ion Engine", true, false, true},
        {Armor_Mount, "Armor Plate", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << (c.docked ? " docked" : "")
                                        << (c.always_docked ? " always docked" : ""));
        game_options.Inventory_Always_Docked = c.always_docked;
        DisplayInv_Empty_Hand();
        Ship().Inventory->Clear();
        auto d = Open(TDC_Dlg_Inventory::Mode_Own_Ship, c.docked);
        const uint16_t id = Make(c.component);
        Put(id, c.slot);
        // Taking it out.
        Left_Slot(*d, c.slot);
        EXPECT_EQ(In_Slot(c.slot) == nullptr, c.changes);
        EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand() == &Get(id), c.changes);
        EXPECT_EQ(d->f_message_code, c.changes ? 0 : 1);
        // Putting one in.
        Ship().Inventory->Clear();
        DisplayInv_Empty_Hand();
        DisplayInv_Add_Comp_To_Hand(&Get(id));
        d->f_message_code = 0;
        Left_Slot(*d, c.slot);
        EXPECT_EQ(In_Slot(c.slot) == &Get(id), c.changes);
        EXPECT_EQ(DisplayInv_Comp_In_Hand(), !c.changes);
        EXPECT_EQ(d->f_message_code, c.changes ? 0 : 1);
    }
}

}  // namespace
}  // namespace inventory_test
