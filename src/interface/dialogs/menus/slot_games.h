#pragma once
// What the menus know of the ten save slots: whether a slot holds a game (its folder has a
// "game.id") or cannot be read, and the slot's title.

#include <cstdint>
#include <string>

// Slot 1..10 whose folder holds a "game.id"; false for any other number.
bool Slot_Holds_Game(int32_t slot);
// Slot 1..10 whose "game.id" cannot be looked for: its folder (or one above) may not be read.
bool Slot_Unreadable(int32_t slot);
// The first string of the slot's "game.id"; empty without one.
std::string Slot_Title(int32_t slot);
// "Last Saved Game Slot" of the machine options when that slot holds a game; 0 otherwise.
int32_t Last_Saved_Game_Slot();
