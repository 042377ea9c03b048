/*
 * Saves and loads games by way of the current-game folder. A save writes the game into that folder
 * with Save_Game, then makes the target folder a copy of it. A load reads the whole slot with
 * Read_Saved_Game before the current-game folder becomes a copy of the slot and Enter_Saved_Game
 * puts it in play. Each path first runs platform::Repair_Folder_Replace on the folders it touches,
 * and Unreadable_Slot_Refusal guards slot saves and loads.
 */
#include "campaign/saves/save_slots.h"

#include "campaign/campaign.h"
#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/saved_game.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/services/sound_services.h"
#include "platform/sys/paths.h"
#include "platform/sys/safe_files.h"

namespace {

// The campaign file's name in the current-game folder.
std::string Campaign_File_Name() {
    // With no campaign, or one with no file name of its own, the name the save writes is used.
    const TCampaign* campaign = Current_Campaign();
    return campaign && !campaign->Campaign_File_Name.empty() ? campaign->Campaign_File_Name
                                                             : std::string(Campaign_File_Written);
}

bool Save_Into_Slot(int32_t slot, const std::string& title, TProgress_Box* progress) {
    // An out-of-range slot such as 0 or 11 returns false with no message and no folder touched.
    if (slot < 1 || slot > Save_Slot_Count) return false;
    // The slot is repaired before the readability check, so it is judged as the repair leaves it.
    platform::Repair_Folder_Replace(Slot_Folder(slot));
    // Set aside, a folder the game cannot read would stay there with its game, unnamed.
    if (const std::string refusal = Unreadable_Slot_Refusal(slot); !refusal.empty()) {
        Show_Message_Box("Error", refusal + " The game is not saved over it.");
        return false;
    }
    return Save_Game_To_Folder(Slot_Folder(slot), title, progress);
}

void Process_Messages(TProgress_Box* progress) {
    if (progress) progress->Process_Messages();
}

}  // namespace

std::string Unreadable_Slot_Refusal(int32_t slot) {
    const std::string folder = Slot_Folder(slot);
    // The game.id is checked as well as the folder, since a listable folder may hold an id file
    // that cannot be read.
    if (!platform::Read_Denied(folder) && !platform::Read_Denied(In_Folder(folder, Game_Id_File_Name))) return {};
    return "The saved game in slot " + std::to_string(slot) + " could not be read.";
}

bool Save_Game_To_Folder(const std::string& folder, const std::string& title, TProgress_Box* progress) {
    const std::string current = Current_Game_Folder();
    platform::Repair_Folder_Replace(folder);
    // Save_Game writes its three files here, not into Folder, so this folder must exist first.
    platform::Create_Folder(current);
    // The game is written in the current-game folder; a failure names the file of the folder chosen.
    return Save_Game(progress, title, Player_Ship_ID, In_Folder(current, Campaign_File_Name()),
                     In_Folder(current, Current_Map_File_Name()), folder) &&
           Replace_Folder_With_Copy(current, folder);
}

bool Save_Game_To_Slot(int32_t slot, const std::string& title, TProgress_Box* progress) {
    // A shown progress box ends at 100 whether the save succeeds or not.
    Show_Progress(progress, "Preparing to Save Game...", 0);
    const bool saved = Save_Into_Slot(slot, title, progress);
    if (progress) progress->Set_Position(100);
    if (saved && Machine_Options) {
        // A successful save implies the slot passed the 1..Save_Slot_Count check, so the cast to
        // uint8_t keeps its value.
        Machine_Options->Last_Saved_Game_Slot = static_cast<uint8_t>(slot);
        Machine_Options->Save();
    }
    return saved;
}

bool Autosave_Game(const std::string& system_display_name) {
    // This calls Save_Into_Slot directly rather than Save_Game_To_Slot, so the machine options are
    // left as they were.
    return Save_Into_Slot(Autosave_Slot, "Autosave - " + system_display_name, nullptr);
}

bool Load_Game_From_Slot(int32_t slot, TProgress_Box* progress, TWDirectX* device, TMain_Window_Services* owner) {
    // A folder the game cannot list would be copied as no files at all.
    if (const std::string refusal = Unreadable_Slot_Refusal(slot); !refusal.empty()) {
        Show_Progress(progress, "Preparing to Load Game...", 0);
        Show_Message_Box("Error", refusal);
        if (progress) progress->Set_Position(100);
        return false;
    }
    return Load_Game_From_Folder(Slot_Folder(slot), progress, device, owner);
}

bool Load_Game_From_Folder(const std::string& folder, TProgress_Box* progress, TWDirectX* device,
                           TMain_Window_Services* owner) {
    Show_Progress(progress, "Preparing to Load Game...", 0);
    Process_Messages(progress);
    const std::string current = Current_Game_Folder();
    platform::Repair_Folder_Replace(folder);

    // Reading outlives Read_Saved_Game; unless Enter_Saved_Game calls Keep, its destructor puts
    // back what the read changed when this function returns.
    TSaved_Game_Reading reading(device);
    const std::unique_ptr<TSaved_Game> game = Read_Saved_Game(progress, folder, device, reading);
    Process_Messages(progress);
    // The copy into the current-game folder runs only after the whole game has read; a failed read
    // or copy leaves loaded false.
    const bool loaded = game && Replace_Folder_With_Copy(folder, current);
    Process_Messages(progress);
    // Only a load that goes ahead stops the music of the game in play.
    if (loaded && Sound_System) Sound_System->Queue_Stop_Music();
    // The game is entered with the current-game folder as its campaign's folder, since the copy
    // now lives there.
    if (loaded) Enter_Saved_Game(*game, current, progress, device, owner, reading);
    if (progress) progress->Set_Position(100);
    if (loaded && Sound_System) Sound_System->Queue_Play_Music(Current_Campaign()->Get_Current_Map_Music());
    return loaded;
}

void Repair_Saved_Games() {
    // This range includes the autosave, since Autosave_Slot equals Save_Slot_Count (10).
    for (int32_t slot = 1; slot <= Save_Slot_Count; ++slot) platform::Repair_Folder_Replace(Slot_Folder(slot));
    platform::Repair_Folder_Replace(Current_Game_Folder());
}
