// The campaign's races: look-ups by name and the table of who counts as whose ally.

#include <algorithm>

#include "campaign/campaign.h"
#include "foundation/game_log.h"
#include "platform/sys/text.h"

namespace {

constexpr uint8_t Campaign_Log_Category = 2;

}  // namespace

// Scans every race without stopping, so when two races share a name the last one wins. The result
// is a 1-based index, or 0 when no race matches. The loop stops at 0xFFFF entries so that i + 1
// always fits in uint16_t.
uint16_t TCampaign::Find_Race(std::string_view race_name) const {
    uint16_t found = 0;
    for (size_t i = 0; i < Races.size() && i < 0xFFFF; ++i)
        if (platform::Same_Text(Races[i].Name, race_name)) found = static_cast<uint16_t>(i + 1);
    return found;
}

// Returns an empty string when the race is not found.
std::string TCampaign::Get_Race_Ship_Names_File(std::string_view race_name) const {
    const uint16_t race = Find_Race(race_name);
    return race ? Races[race - 1].Ship_Names_File : std::string();
}

// With no matching race, the outputs stay an empty file and colour 0xFFFFFF. With duplicate names,
// the last match overwrites earlier ones.
void TCampaign::Get_Race_Speech(std::string_view race_name, std::string& speech_file, uint32_t& colour) const {
    speech_file.clear();
    colour = 0xFFFFFF;
    for (const TCampaign_Race& race : Races)
        if (platform::Same_Text(race.Name, race_name)) {
            speech_file = race.Speech_File;
            colour = race.Speech_Colour;
        }
}

// Fills a 1-based table in which entry [i][j] is true when race i's allies text contains race j's
// name. Every race counts as its own ally. The table need not be symmetric: i may list j while j
// does not list i. Only the first Max_Related_Races races get entries.
void TCampaign::Rebuild_Race_Relations() {
    Race_Relations = {};
    const int32_t count = std::min(Race_Count(), Max_Related_Races);
    if (Race_Count() > Max_Related_Races)
        Write_Log(Campaign_Log_Category, "Races beyond the first " + std::to_string(Max_Related_Races) +
                                             " have no relations (" + std::to_string(Race_Count()) + " races)");
    for (int32_t i = 1; i <= count; ++i) {
        const std::string& allies = Races[static_cast<size_t>(i - 1)].Allies_List;
        for (int32_t j = 1; j <= count; ++j) {
            const std::string& name = Races[static_cast<size_t>(j - 1)].Name;
            // A nameless race occurs in no text.
            Race_Relations[i][j] = i == j || (!name.empty() && platform::Contains_Text(allies, name));
        }
    }
}

// Indices outside 1..Max_Related_Races give 0, the same as not allied.
uint8_t TCampaign::Get_Race_Relation(int32_t a, int32_t b) const {
    if (a < 1 || a > Max_Related_Races || b < 1 || b > Max_Related_Races) return 0;
    return Race_Relations[a][b] ? 1 : 0;
}

// Every race with that name takes the new text. The whole table is then rebuilt so the relations
// follow the change.
void TCampaign::Change_Race_Allies(std::string_view race_name, const std::string& allies) {
    for (TCampaign_Race& race : Races)
        if (platform::Same_Text(race.Name, race_name)) race.Allies_List = allies;
    Rebuild_Race_Relations();
}
