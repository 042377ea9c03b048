// The mouse hand and its slot rules: taking a component out of a ship's slot and putting one in,
// with the refusal codes, messages and sounds, swaps and weapon groups.

#include <gtest/gtest.h>

#include "interface/dialogs/inventory/component_hand.h"
#include "inventory_world.h"
#include "simulation/effects/effect_types.h"
#include "simulation/ships/inventory_list.h"

namespace inventory_test {
namespace {

class Inventory_Hand_Test : public Inventory_World, public ::testing::Test {
protected:
    // A left click on the slot as the inventory screen hands it on.
    void Click(int32_t slot, bool docked) {
        // Clears the outputs and the recorded sound calls so each click in a loop is judged on its
        // own; a refusal message or sound left from an earlier case would otherwise show up again.
        code = 0;
        message.clear();
        sound.Calls.clear();
        // Passes the left button with the matching ssLeft shift state, and the slot narrowed to
        // uint16_t as the hand's entry point takes it.
        DisplayInv_Inventory_Slot_Clicked(TMouse_Button::mbLeft, platform::forms::ssLeft, uint16_t(slot), &Ship(),
                                          docked, code, message);
    }
    // A null component maps to "", so the case table can use "" for an empty hand or slot.
    static std::string Name_Of(const TShip_Component* c) { return c ? c->Name : ""; }
    // Gives the last UI sound, or "" when the click played none, which the table's "" means.
    std::string Last_Sound() const {
        const auto sounds = UI_Sounds();
        return sounds.empty() ? "" : sounds.back();
    }

    int32_t code = 0;
    std::string message;
};

TEST_F(Inventory_Hand_Test, Slot_Rules_Take_Put_Refuse_And_Swap) {
    struct Case {
        const char* name;
        const char* in_slot;  // fixture class, "" none
        const char* in_hand;
        int32_t slot;
        bool docked;
        // The refusal codes the cases expect: 0 none, 1 away from a dock, 2 wrong vehicle type, 3
        // per-ship limit.
        int32_t code;
        const char* message;
        const char* hand_after;
        const char* slot_after;
        const char* sound;  // the last UI sound, "" none
        // Defaults to type 1; only the vehicle-type case sets 2, which the Light Laser refuses
        // with code 2.
        uint8_t ship_type = 1;
        uint16_t required_level = 0;  // a requirement put on the carried component
    };
    const char* dock_only = "(Components can only be changed at spacedock)";
    // Example of a swap: Ore sits in First_Cargo and the hand holds an Armor Plate away from a
    // dock. Cargo may change away from a dock, so the plate goes in, the Ore comes into the hand,
    // and the put-down sound plays.
    const Case cases[] = {
        {"a mount is not emptied away from a dock", "Armor Plate", "", Armor_Mount, false, 1, dock_only, "",
         "Armor Plate", ""},
        {"nor filled", "", "Armor Plate", Armor_Mount, false, 1, dock_only, "Armor Plate", "", ""},
        {"cargo is emptied away from a dock", "Ore", "", First_Cargo, false, 0, "", "Ore", "",
         "Pick Up Item From Inventory"},
        {"and filled", "", "Ore", First_Cargo + 5, false, 0, "", "", "Ore", "Put Down Item In Inventory"},
        {"a vehicle type the component does not go on", "", "Light Laser", Weapon_Mount, true, 2,
         "(This component cannot be placed on this vehicle type)", "Light Laser", "", "", 2},
        {"the per-ship limit, shown and silent", "Light Laser", "Light Laser", Weapon_Mount, true, 3,
         "(Only 1 component allowed per ship)", "Light Laser", "Light Laser", ""},
        {"an armor mount takes what may go on armor", "", "Armor Plate", Armor_Mount, true, 0, "", "", "Armor Plate",
         "Put Down Item In Inventory"},
        {"an engine mount does not", "", "Armor Plate", Engine_Mount, true, 0, "", "Armor Plate", "",
         "Cannot Place Component"},
        {"unmet requirements refuse even cargo", "", "Ore", First_Cargo, true, 0, "", "Ore", "",
         "Cannot Place Component", 1, 5},
        {"an occupied slot swaps", "Ore", "Armor Plate", First_Cargo, false, 0, "", "Ore", "Armor Plate",
         "Put Down Item In Inventory"},
        {"an empty slot and an empty hand do nothing", "", "", First_Cargo, true, 0, "", "", "", ""},
    };
    // The fixture lives through all the cases, so each case empties the hand, clears the inventory
    // and sets the ship type before it builds its own start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayInv_Empty_Hand();
        Ship().Inventory->Clear();
        Ship().Target_Type = c.ship_type;
        // `*c.in_slot` is false for "", so an empty name puts nothing in the slot.
        if (*c.in_slot) Put(Make(c.in_slot), c.slot);
        if (*c.in_hand) {
            TShip_Component& carried = Get(Make(c.in_hand));
            // Only the "unmet requirements" case sets required_level (5). The requirement it adds
            // is not met, so even cargo is refused with the "Cannot Place Component" sound.
            if (c.required_level) carried.Requirements.Add(1, c.required_level, 1, 0);
            DisplayInv_Add_Comp_To_Hand(&carried);
        }
        Click(c.slot, c.docked);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(Name_Of(DisplayInv_Ptr_Comp_In_Hand()), c.hand_after);
        EXPECT_EQ(Name_Of(In_Slot(c.slot)), c.slot_after);
        EXPECT_EQ(Last_Sound(), c.sound);
        // A swap deletes the old record before it adds the new one, so no case ever leaves more
        // than one record.
        EXPECT_LE(Ship().Inventory->Count(), 1);
    }
}

TEST_F(Inventory_Hand_Test, A_Swap_Appends_The_New_Record_After_Deleting_The_Old) {
    const uint16_t first = Make("Ore"), old = Make("Ore"), plate = Make("Armor Plate");
    // The first Ore is placed before the second so the record order differs from the slot order.
    // That lets the checks below tell "appended at the end" apart from "written into the old
    // record's place".
    Put(first, First_Cargo + 1);
    Put(old, First_Cargo);
    DisplayInv_Add_Comp_To_Hand(&Get(plate));
    Click(First_Cargo, false);
    const TInventory_List& inventory = *Ship().Inventory;
    ASSERT_EQ(inventory.Count(), 2);
    EXPECT_EQ(inventory.Get_Component_ID(1), first);
    EXPECT_EQ(inventory.Get_Component_ID(2), plate);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &Get(old));
}

// A weapon dropped in a weapon mount gets group 1, hull location and the mount's facing. The same
// weapon in cargo gets group 0, cargo location and facing 0.
TEST_F(Inventory_Hand_Test, A_Weapon_Joins_Group_1_In_A_Weapon_Mount_And_No_Group_In_Cargo) {
    DisplayInv_Add_Comp_To_Hand(&Get(Make("Light Laser")));
    Click(Weapon_Mount, true);
    const TInventory_List& inventory = *Ship().Inventory;
    EXPECT_EQ(inventory.Get_Weapon_Group_By_Slot(Weapon_Mount), 1);
    EXPECT_EQ(inventory.Get_Location(1), Location_Kind::Hull);
    EXPECT_EQ(inventory.Get_Facing(1), 1);

    DisplayInv_Add_Comp_To_Hand(&Get(Make("Light Laser")));
    Click(First_Cargo, true);
    EXPECT_EQ(inventory.Get_Weapon_Group_By_Slot(First_Cargo), 0);
    EXPECT_EQ(inventory.Get_Location(2), Location_Kind::Cargo);
    EXPECT_EQ(inventory.Get_Facing(2), 0);

    // An armour plate in the armour mount takes the mount's section and facing.
    DisplayInv_Add_Comp_To_Hand(&Get(Make("Armor Plate")));
    Click(Armor_Mount, true);
    EXPECT_EQ(inventory.Get_Location(3), Location_Kind::Armor);
    EXPECT_EQ(inventory.Get_Facing(3), 1);
    // The plate's armour counts toward index 1, the facing the armour mount gave it.
    EXPECT_EQ(Ship().Armor_Max[1], 20);
}

TEST_F(Inventory_Hand_Test, A_Right_Click_Uses_The_Slots_Item_And_Leaves_The_Hand_Alone) {
    const uint16_t plating = Make("Ore");
    // Giving the Ore an Armor_Amount effect makes it usable, so a right click uses it up and plays
    // "Use Armor Plating".
    Get(plating).Effects.Add({Effect::Armor_Amount, 5.0, 0.0});
    Put(plating, First_Cargo);
    TShip_Component& carried = Get(Make("Light Laser"));
    DisplayInv_Add_Comp_To_Hand(&carried);
    DisplayInv_Inventory_Slot_Clicked(TMouse_Button::mbRight, platform::forms::ssRight, uint16_t(First_Cargo), &Ship(),
                                      false, code, message);
    EXPECT_EQ(In_Slot(First_Cargo), nullptr);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), &carried);
    EXPECT_EQ(Last_Sound(), "Use Armor Plating");
    EXPECT_EQ(code, 0);
}

// After the table that owns the carried component is swapped out and freed, the hand reports empty
// and gives back null, not the freed component.
TEST_F(Inventory_Hand_Test, A_Table_Replaced_Under_The_Hand_Empties_It) {
    DisplayInv_Add_Comp_To_Hand(&Get(Make("Ore")));
    ASSERT_TRUE(DisplayInv_Comp_In_Hand());
    TShip_Component_List other;
    other.Add(TShip_Component{});
    components.Swap(other);
    other.Clear();  // the carried component is freed
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(DisplayInv_Take_Comp_From_Hand(), nullptr);
}

}  // namespace
}  // namespace inventory_test
