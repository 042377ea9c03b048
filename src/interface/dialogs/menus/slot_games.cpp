/*
 * Answers what the menus ask of a save slot by looking at its folder. It reports whether a game id
 * file is there, the title read from that file, and whether the machine options' last saved slot
 * still holds a game.
 */
#include "interface/dialogs/menus/slot_games.h"

#include "campaign/saves/save_files.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "platform/sys/paths.h"

bool Slot_Holds_Game(int32_t slot) {
    return slot >= 1 && slot <= Save_Slot_Count && platform::File_Exists(In_Folder(Slot_Folder(slot), Game_Id_File_Name));
}

std::string Slot_Title(int32_t slot) {
    if (slot < 1 || slot > Save_Slot_Count) return {};
    // A slot that cannot be read shows the fixed title even if its id file exists.
    if (!Unreadable_Slot_Refusal(slot).empty()) return Unreadable_Slot_Title;
    return Slot_Holds_Game(slot) ? Read_Game_Id(Slot_Folder(slot)) : std::string();
}

int32_t Last_Saved_Game_Slot() {
    const int32_t slot = Machine_Options ? Machine_Options->Last_Saved_Game_Slot : 0;
    // Without machine options the slot is 0, which Slot_Holds_Game refuses.
    return Slot_Holds_Game(slot) ? slot : 0;
}
