#pragma once
// What the menus know of the ten save slots: whether a slot holds a game (its folder has a
// "game.id"), and the slot's title as the lists show it.

#include <cstdint>
#include <string>

// Slot 1..10 whose folder holds a "game.id"; false for any other number.
bool Slot_Holds_Game(int32_t slot);
// The first string of the slot's "game.id"; empty without one, and Unreadable_Slot_Title for a
// slot that cannot be read (Unreadable_Slot_Refusal).
std::string Slot_Title(int32_t slot);
inline constexpr const char* Unreadable_Slot_Title = "(could not be read)";
// "Last Saved Game Slot" of the machine options when that slot holds a game; 0 otherwise.
int32_t Last_Saved_Game_Slot();
