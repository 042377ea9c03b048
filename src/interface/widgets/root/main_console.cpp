// TDC_Main: the console's cheat and debugging words. A word is looked for anywhere in the typed
// text, its argument always taken from the fixed place after it; an argument that is not a
// number, or names nothing, is ignored.

#include <array>
#include <string_view>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/root/tdc_main.h"
#include "platform/sys/text.h"
#include "simulation/ships/ship_lookup.h"

namespace {

// The argument-carrying words; their lengths fix where the argument starts.
constexpr std::string_view Warp_To_Name_Word = "warpsys";         // 7: warpsys <system name>
// The argument is read from character 5 onward, so "jump12" gives From(text, 5) = "12" and map 12,
// and "jump 12" trims to the same.
constexpr std::string_view Warp_To_Number_Word = "jump";          // 4: jump<map number>
constexpr std::string_view Show_Object_Word = "objid";            // 5: objid<object ID>
constexpr std::string_view Run_Event_Word = "triggerevent";       // 12: triggerevent <event name>
// For example, "firepointset0312" gives point "03" = 3, axis "1" = 1 and value "2" = 2.
constexpr std::string_view Firing_Point_Word = "firepointset";    // 12: firepointset<pp><axis><value>

constexpr std::string_view Repair_Word = "fixship";
constexpr std::string_view Credits_Word = "moneybags";
constexpr std::string_view Level_Word = "levelup";
constexpr std::string_view Debug_Output_Word = "debugout";
constexpr std::string_view Flag_Word = "notrace";
// Console switches 1..14 at [switch - 1].
constexpr std::array<std::string_view, 14> Switch_Words = {
    "aihalt",     "aifreeze",   "huntme",     "ghostship", "markers",   "godmode",      "seeall",
    "showids",    "firepoints", "pathgrid",   "notarget",  "deepscan",  "dockanywhere", "spareswitch"};

// Matches the word anywhere in the text, not only at its start.
bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The text from 1-based character Position on; empty when the text is shorter.
std::string_view From(std::string_view text, size_t position) {
    // For example, From("jump12", 5) is "12", and From("objid", 6) is empty because the text has
    // only 5 characters.
    return text.size() >= position ? text.substr(position - 1) : std::string_view();
}

}  // namespace

// Lower-cases the typed text and clears the console line, then checks the words in a fixed order
// and runs at most one. The argument words match anywhere in the text, but the switches and plain
// words match only as the whole text. "warpsys" is checked before "jump", and "triggerevent" is
// skipped whenever "firepointset" is also present.
void TDC_Main::Execute_Cheat_Code() {
    const std::string text = platform::Lower_Case(f_console_text);
    f_console_text.clear();
    TCampaign* campaign = Current_Campaign();

    if (Contains(text, Warp_To_Name_Word)) {
        const std::string_view name = platform::Trim(From(text, Warp_To_Name_Word.size() + 1));
        if (!name.empty() && campaign) Cheat_Warp_To_Map(campaign->Find_Map_By_Name(name));
        return;
    }
    if (Contains(text, Warp_To_Number_Word)) {
        if (const auto map = platform::Parse_Int32(platform::Trim(From(text, Warp_To_Number_Word.size() + 1))))
            Cheat_Warp_To_Map(*map);
        return;
    }
    for (size_t i = 0; i < Switch_Words.size(); ++i) {
        if (text != Switch_Words[i]) continue;
        if (TGame_Options* options = Current_Game_Options()) {
            // Console_Switch returns a reference to the stored flag, so the options change in
            // place, and typing the word again turns the switch back.
            bool& on = options->Console_Switch(int(i + 1));
            on = !on;
        }
        return;
    }
    if (text == Repair_Word) {
        if (TShip* ship = Find_Player_Ship()) {
            ship->Repair_All();
            ship->Refill_Shields_Public();
        }
        return;
    }
    if (text == Credits_Word) {
        if (TCharacter* character = Current_Character()) {
            character->Add_Credits(1000000);
            Play_UI_Sound("Money");
        }
        return;
    }
    if (text == Level_Word) {
        if (TCharacter* character = Current_Character()) {
            // Adds exactly the experience the next level needs, raising the character by one
            // level's worth.
            character->Add_Experience(character->Experience_For_Next_Level());
            Play_UI_Sound("New Level");
        }
        return;
    }
    if (text == Debug_Output_Word) {
        if (Machine_Options) Machine_Options->Generate_Debug_Output = !Machine_Options->Generate_Debug_Output;
        return;
    }
    if (text == Flag_Word) {
        f_console_flag = true;
        return;
    }
    if (Contains(text, Show_Object_Word)) {
        if (const auto id = platform::Parse_Int32(platform::Trim(From(text, Show_Object_Word.size() + 1))))
            f_shown_object_id = *id;
        return;
    }
    // Text holding both words runs only the firing-point edit below.
    if (Contains(text, Run_Event_Word) && !Contains(text, Firing_Point_Word)) {
        const std::string_view name = platform::Trim(From(text, Run_Event_Word.size() + 1));
        if (!name.empty() && campaign) campaign->Events_List.Run_Event_By_Name(name);
        return;
    }
    if (Contains(text, Firing_Point_Word)) {
        const std::string_view s = From(text, Firing_Point_Word.size() + 1);
        // The text needs at least two point digits, one axis digit and one value character.
        if (s.size() < 4) return;
        const auto point = platform::Parse_Int32(s.substr(0, 2));
        const auto axis = platform::Parse_Int32(s.substr(2, 1));
        const auto value = platform::Parse_Double(platform::Trim(s.substr(3)));
        // The point and the shown ID must fit in uint16_t, and a ship must have been picked with
        // "objid" beforehand.
        if (!point || !axis || !value || *point < 1 || *point > 65535 || f_shown_object_id < 1 ||
            f_shown_object_id > 65535)
            return;
        if (TShip* ship = Find_Ship(Object_ID(f_shown_object_id)))
            ship->Set_Firing_Point_Axis(uint16_t(*point), uint16_t(*axis), *value);
    }
}
