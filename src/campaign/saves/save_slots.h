#pragma once
// Saving into and loading from the ten save slots ("Savegames\slot01\" .. "slot10\"; slot 10 is
// the autosave). A slot is never emptied before the new game is complete: the new slot is built
// beside the old one and takes its place in one rename, so a failed save keeps the old one. A
// load reads the whole slot before the running game or the current-game folder change.

#include <cstdint>
#include <string>

class TWDirectX;
class TMain_Window_Services;
class TProgress_Box;

// "The saved game in slot N could not be read." when what slot N's folder holds may not be read: the
// folder may not be listed, or its game.id not looked up or read; "" otherwise (no folder too). Such a
// slot is neither loaded nor saved over: a save would set its folder aside for good.
std::string Unreadable_Slot_Refusal(int32_t slot);

// The load/save dialog's save: the game is written into the current-game folder (Save_Game), the
// folder is copied into slot N, then "Last Saved Game Slot" := N and the machine options are
// stored. Progress "Preparing to Save Game..." at 0, Save_Game's steps, 100. On a failure the slot
// and the option are as they were, and the message names the slot's file; a slot that cannot be
// read is refused before anything is written.
bool Save_Game_To_Slot(int32_t slot, const std::string& title, TProgress_Box* progress);

// The same save into any folder of the program's: the slot's above, or one the game keeps the game
// in play aside in; on a failure the folder is as it was.
bool Save_Game_To_Folder(const std::string& folder, const std::string& title, TProgress_Box* progress);

// The autosave on arrival in a system: slot 10, titled "Autosave - " + the system's display name;
// no progress, and the last save slot stays.
bool Autosave_Game(const std::string& system_display_name);

// The load/save dialog's load, and continuing the last saved game: progress "Preparing to Load
// Game..." at 0; the slot's game is read whole, then the current-game folder becomes a copy of the
// slot, the music stops and the game is put in play; progress 100 and the current system's music.
// On a failure the running game, its music and the current-game folder are as they were, and the
// message names the file that could not be read (or the slot, when it cannot be read at all).
bool Load_Game_From_Slot(int32_t slot, TProgress_Box* progress, TWDirectX* device, TMain_Window_Services* owner);
// The same load from any folder Save_Game_To_Folder wrote.
bool Load_Game_From_Folder(const std::string& folder, TProgress_Box* progress, TWDirectX* device,
                           TMain_Window_Services* owner);

// At start-up: puts right what a stop part way through a save or a load left in the slots and the
// current-game folder (see platform::Repair_Folder_Replace).
void Repair_Saved_Games();
