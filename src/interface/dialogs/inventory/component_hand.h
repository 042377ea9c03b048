#pragma once
// The mouse hand: the one component the player carries between the slots of a ship, the side
// panels of the inventory screen and open space, and the rules for taking a component out of a
// ship's slot and putting one in. The hand refers to a component of the component table and does
// not own it; while carried, no inventory record names it.
//
// Slots of a ship are 1-based: 1..M its mounts, M+1..M+108 its cargo positions. A rule that
// refuses sets a code and a message for the caller to show: the caller clears both before.
//
// The hand functions the root control uses (DisplayInv_Comp_In_Hand, DisplayInv_Ptr_Comp_In_Hand,
// DisplayInv_Take_Comp_From_Hand, DisplayInv_Add_Comp_To_Hand, DisplayInv_Empty_Hand) are
// declared with the dialogs' seam.

#include <cstdint>
#include <string>

#include "interface/widgets/dialog_seam.h"

class TShip;
class TShip_Component;

// Codes of a refused take or put.
namespace Slot_Refusal {
inline constexpr int32_t None = 0;  // refused without a message
inline constexpr int32_t Not_At_Spacedock = 1;
inline constexpr int32_t Vehicle_Type = 2;
inline constexpr int32_t Component_Limit = 3;
}  // namespace Slot_Refusal

inline constexpr const char* Spacedock_Only_Message = "(Components can only be changed at spacedock)";
inline constexpr const char* Vehicle_Type_Message = "(This component cannot be placed on this vehicle type)";

// A click on a ship's slot: with the left button held the hand puts its component down there or
// picks the slot's up; with the right one the ship uses the slot's item. Nothing without a ship.
void DisplayInv_Inventory_Slot_Clicked(TMouse_Button button, TShift_State shift, uint16_t slot, TShip* ship,
                                       bool at_space_dock, int32_t& code, std::string& message);
// Cargo positions always; mounts only at a space dock.
bool DisplayInv_Can_Remove_From_Slot(uint16_t slot, const TShip& ship, bool at_space_dock, int32_t& code,
                                     std::string& message);
bool DisplayInv_Can_Place_In_Slot(const TShip_Component& component, uint16_t slot, const TShip& ship,
                                  bool at_space_dock, int32_t& code, std::string& message);
// Puts the hand's component into the slot (the slot's own component, if any, goes into the hand)
// or, refused, back into the hand.
void DisplayInv_Put_Down_In_Inventory(uint16_t slot, TShip& ship, bool at_space_dock, int32_t& code,
                                      std::string& message);
