/*
 * Builds the game's file paths by joining Exe_Directory, a folder and a name as text. Build_Path
 * prefers the copy inside the current campaign's folder when that file exists, and it checks again
 * on every call. The campaign, save, temp and image getters skip that override.
 * Leads_Out_Of_Folder screens a given name for a rooted, drive or ".." part before it is joined.
 */
#include "foundation/path_settings.h"

#include <cstdio>

#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "platform/sys/paths.h"

std::string TPath_Settings::Build_Path(std::string_view folder, std::string_view file_name) const {
    std::string result = Exe_Directory;
    result.append(folder).append(file_name);
    // With no campaign set, the campaign path would point at the bare Campaigns folder, so the
    // lookup is skipped.
    if (!campaign_directory_.empty()) {
        std::string candidate = Get_Campaign_Path();
        candidate.append(folder).append(file_name);
        if (platform::File_Exists(candidate)) return candidate;
    }
    return result;
}

std::string TPath_Settings::Get_Campaign_Path() const {
    return Exe_Directory + "Campaigns\\" + campaign_directory_ + "\\";
}

std::string TPath_Settings::Get_Campaigns_Path() const { return Exe_Directory + "Campaigns\\"; }

std::string TPath_Settings::Get_Campaign_File(std::string_view file_name) const {
    std::string result = Get_Campaign_Path();
    result.append(file_name);
    return result;
}

std::string TPath_Settings::Get_CurrGame_Path() const { return Exe_Directory + "CurrGame\\"; }

std::string TPath_Settings::Get_Temp_Path() const { return Exe_Directory + "Temp\\"; }

std::string TPath_Settings::Get_Savegame_Slot_Path(int32_t slot) const {
    char number[16];
    // "%.2d" pads to at least two digits: slot 3 gives slot03, and slot 123 stays slot123.
    std::snprintf(number, sizeof number, "%.2d", static_cast<int>(slot));
    return Exe_Directory + "Savegames\\slot" + number + "\\";
}

std::string TPath_Settings::Get_Images_Path() const { return Exe_Directory + "Images\\"; }

std::string Campaign_File_Path(std::string_view file_name) {
    // Without path settings the name is returned as it stands, not joined to any folder.
    return Path_Settings ? Path_Settings->Get_Campaign_File(file_name) : std::string(file_name);
}

bool Leads_Out_Of_Folder(std::string_view name) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (name.empty()) return false;
    if (separator(name.front())) return true;
    const bool letter = (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
    if (name.size() >= 2 && letter && name[1] == ':') return true;
    // Start may reach size, so a trailing separator yields a final empty part. Each part between
    // separators is compared whole, so "a..b" passes and "a\.." is caught.
    for (size_t start = 0; start <= name.size();) {
        size_t end = start;
        while (end < name.size() && !separator(name[end])) ++end;
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}
