/*
 * Decides whether a campaign folder can start a campaign by checking, in the order the creation
 * meets them, the folder name, the folder and its data file, whether that file reads, and what its
 * definition names. Each step returns the first refusal as a sentence for the player, so a later
 * check runs only when every earlier one has passed.
 */
#include "campaign/creation/start_check.h"

#include <vector>

#include "campaign/saves/save_paths.h"
#include "foundation/data_file_loader.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "gamedata/campaign_class.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

namespace {

// Why the campaign whose data file Named ("campaign data file "CampaignData.txt"") gave Definition
// could not start from it, or "" when it can.
std::string Definition_Refusal(const TClass_Campaign& definition, const std::string& named) {
    // A starting map number outside the systems is refused before any file is looked at, and the
    // sentence gives the system count so the valid range can be seen.
    if (!definition.Starts_In_A_System())
        return "The \"Starting Map Number\" " + platform::Int_To_Str(definition.Starting_Map_Number) + " of its " +
               named + " names none of its " + platform::Int_To_Str(definition.Map_Count()) + " systems.";
    std::string refusal;
    definition.For_Each_Content_File([&](std::string_view key, const std::string& name, std::string_view system) {
        // Only the first content file that names no file is reported: once Refusal holds text,
        // every later call returns at once.
        if (!refusal.empty() || !Names_No_File(name)) return;
        refusal = "Its " + named + " names no file for \"" + std::string(key) + "\"";
        if (!system.empty()) refusal += " of the system \"" + std::string(system) + "\"";
        // An empty name ends the sentence plainly; any other name that Names_No_File rejects is
        // quoted as written.
        refusal += name.empty() ? "." : ": \"" + name + "\".";
    });
    return refusal;
}

}  // namespace

std::string Campaign_Start_Refusal(std::string_view name) {
    if (std::string refusal = Campaign_Folder_Name_Refusal(name); !refusal.empty()) return refusal;
    // The data file the creation reads first.
    TPath_Settings paths = Path_Settings ? *Path_Settings : TPath_Settings();
    paths.Set_Campaign_Directory(name);
    const std::string data_file = paths.Get_Campaign_Data_File();
    if (!platform::File_Exists(data_file)) {
        // A missing folder and a missing data file get different sentences so the player knows
        // which to add.
        if (!platform::Directory_Exists(paths.Get_Campaign_Path()))
            return "There is no campaign folder \"" + std::string(name) + "\".";
        return "The campaign folder \"" + std::string(name) + "\" holds no campaign data file \"" +
               File_Name_Of(data_file) + "\".";
    }
    const std::string named = "campaign data file \"" + File_Name_Of(data_file) + "\"";
    TClass_Campaign definition;
    std::vector<std::string> lines;
    // A read that fails has named at least one fault.
    if (!definition.Load(data_file, &lines) && !lines.empty()) {
        // One fault is quoted whole; with more, only the count and the first are given, e.g. three
        // faults read "has 3 faults, the first: ...".
        if (lines.size() == 1) return "Its " + named + " has a fault: " + lines.front();
        return "Its " + named + " has " + platform::Int_To_Str(static_cast<int64_t>(lines.size())) +
               " faults, the first: " + lines.front();
    }
    return Definition_Refusal(definition, named);
}
