/*
 * Builds, saves and draws from a campaign's speech table. Load_File runs a loader that holds a
 * reference to the table and appends one row per complete speech line to its eight parallel lists.
 * Nothing is cleared along the way, so several files add up until Clear is called. Save and Load
 * write and read the lists in one fixed order and check that they agree in length. Pick_Speech
 * filters rows, draws one of up to ten matches, fills its placeholders and posts it.
 */
#include "gamedata/speech_class.h"

#include <array>

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/main_window_services.h"
#include "foundation/utilities.h"
#include "gamedata/content_loader.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/text.h"

namespace {

// The cap on rows Pick_Speech keeps as candidates; rows that match after the tenth are never
// drawn.
constexpr size_t Max_Candidates = 10;

class TSpeech_Class_Data_File_Loader : public TContent_File_Loader {
public:
    TSpeech_Class_Data_File_Loader(const std::string& file_name, std::string speaker, TSpeech_Class& table)
        : TContent_File_Loader(file_name), speaker_(std::move(speaker)), table_(table) {}

protected:
    // The record number is unused, since rows are appended rather than stored by slot. Friend
    // type, both type lists and target race are read once per record and shared by all its lines.
    void Load_Record(int32_t) override {
        std::string friend_text;
        Read_Str("Friend Type", friend_text, false);
        Set_Record_Name(friend_text);
        const auto friend_type =
            Match_Enum_Text(friend_text, Friend_Type_Low, Friend_Type_High, Friend_Type_To_Str, Ignore_Case);
        if (!friend_type) Unknown_Value(friend_text, "Friend Type");
        std::string source_types, target_types, target_race;
        uint16_t count = 0;
        Read_Str("Source Target Types", source_types, false);
        Read_Str("Target Target Types", target_types, false);
        Read_Str("Specific Target Race", target_race, false);
        Read_Word("Number of Speeches", count, false);
        // A line without its own event or text keeps those of the line before it.
        std::optional<int> event;
        std::string text;
        for (int32_t n = 1; n <= Bounded(count); ++n) {
            uint16_t chance = 0;
            std::string event_text;
            const std::string event_key = Numbered_Key("Speech ", n, " Event");
            // Only a line with its own Event key changes event. An unmatched event is reported and
            // leaves event empty, so that line and any following lines without their own key are
            // skipped.
            if (Read_Str(event_key, event_text, false)) {
                event = Match_Enum_Text(event_text, Speech_Event_Type_Low, Speech_Event_Type_High, Speech_Event_Type_To_Str,
                                        Ignore_Case);
                if (!event) Unknown_Value(event_text, event_key);
            }
            Read_Str(Numbered_Key("Speech ", n, " Text"), text, false);
            Read_Word(Numbered_Key("Speech ", n, " Chance"), chance, false);
            // A skipped line adds nothing to any list, so all eight lists grow together. A chance
            // of 0 means the line is never stored.
            if (speaker_.empty() || target_race.empty() || text.empty() || !friend_type || !event || chance == 0) continue;
            table_.Speakers.push_back(speaker_);
            table_.Target_Races.push_back(target_race);
            // Stored lower-cased because Pick_Speech searches them for lower-cased type names from
            // Type_Name.
            table_.Source_Types.push_back(platform::Lower_Case(source_types));
            table_.Target_Types.push_back(platform::Lower_Case(target_types));
            table_.Friend_Types.Add(static_cast<uint16_t>(*friend_type));
            table_.Events.Add(static_cast<uint16_t>(*event));
            table_.Chances.Add(chance);
            table_.Texts.push_back(text);
        }
    }

private:
    std::string speaker_;
    TSpeech_Class& table_;
};

std::string Type_Name(uint8_t type) {
    std::string s;
    Space_Object_Type_To_Str(type, s);
    return platform::Lower_Case(s);
}

}  // namespace

void TSpeech_Class::Clear() { *this = TSpeech_Class(); }

bool TSpeech_Class::Load_File(const std::string& speaker, const std::string& file_name) {
    TSpeech_Class_Data_File_Loader loader(file_name, speaker, *this);
    loader.Load();
    return Report_Data_File_Errors(loader, "Speech Class Data File Errors: ");
}

// Load refuses lists of different lengths: they are never written.
bool TSpeech_Class::Lists_Agree() const {
    // The word lists are compared through Count() and the string lists through size(), all against
    // the number of texts.
    const size_t n = Texts.size();
    const auto same = [n](int32_t count) { return static_cast<size_t>(count) == n; };
    return Speakers.size() == n && Target_Races.size() == n && Source_Types.size() == n && Target_Types.size() == n &&
           same(Friend_Types.Count()) && same(Events.Count()) && same(Chances.Count());
}

void TSpeech_Class::Save(TSave_Writer& stream) const {
    // The check runs before the first list is written.
    if (!Lists_Agree()) [[unlikely]] Refuse_Save("A speech table whose lists differ in length");
    Io_Write_String_List(stream, Speakers);
    Io_Write_String_List(stream, Target_Races);
    Io_Write_String_List(stream, Source_Types);
    Io_Write_String_List(stream, Target_Types);
    Io_Write_Word_List(stream, Friend_Types);
    Io_Write_Word_List(stream, Events);
    Io_Write_Word_List(stream, Chances);
    Io_Write_String_List(stream, Texts);
}

void TSpeech_Class::Load(TSave_Reader& stream) {
    // Reads into a temporary, so a read that throws partway or yields lists of different lengths
    // leaves *this as it was.
    TSpeech_Class read;
    Io_Read_String_List(stream, read.Speakers);
    Io_Read_String_List(stream, read.Target_Races);
    Io_Read_String_List(stream, read.Source_Types);
    Io_Read_String_List(stream, read.Target_Types);
    Io_Read_Word_List(stream, read.Friend_Types);
    Io_Read_Word_List(stream, read.Events);
    Io_Read_Word_List(stream, read.Chances);
    Io_Read_String_List(stream, read.Texts);
    if (!read.Lists_Agree()) throw platform::ERead_Error("Speech table lists differ in length");
    *this = std::move(read);
}

bool TSpeech_Class::Pick_Speech(uint16_t event, const TSpeech_Party* source, const TSpeech_Party* target,
                                bool is_friend, uint32_t colour) const {
    if (!Campaign || !source || !target) return false;
    const std::string source_race = platform::Lower_Case(source->Race_Name);
    const std::string target_race = platform::Lower_Case(target->Race_Name);
    const std::string source_type = Type_Name(source->Target_Type);
    const std::string target_type = Type_Name(target->Target_Type);

    std::array<int32_t, Max_Candidates> candidates{};
    size_t found = 0;
    // Row is 1-based for the word lists, and i = row - 1 indexes the string vectors.
    for (int32_t row = 1; row <= Count(); ++row) {
        const size_t i = static_cast<size_t>(row - 1);
        if (Events[row] != event) continue;
        // The chance roll comes before the remaining filters, so every row with the event draws a
        // number. A roll above Chances[row] skips the row; for example, with chance 30 a roll of
        // 31 or more drops it.
        if (Random_Range(1, 100) > Chances[row]) continue;
        const uint16_t kind = Friend_Types[row];
        // Kind 1 always passes. Kind 4 needs a nonzero target ID equal to Player_Ship_ID. Any kind
        // other than 1 to 4 fails.
        const bool friend_ok = kind == 1 || (kind == 2 && is_friend) || (kind == 3 && !is_friend) ||
                               (kind == 4 && target->ID != 0 && target->ID == Player_Ship_ID);
        if (!friend_ok) continue;
        if (platform::Lower_Case(Speakers[i]) != source_race) continue;
        const std::string row_target = platform::Lower_Case(Target_Races[i]);
        if (row_target != target_race && row_target != "any") continue;
        // A substring test: the row passes when its type text contains the ship's type name
        // anywhere.
        if (Source_Types[i].find(source_type) == std::string::npos) continue;
        if (Target_Types[i].find(target_type) == std::string::npos) continue;
        if (found < Max_Candidates) candidates[found++] = row;
    }
    if (found == 0) return false;
    // Draws a position from 1 to found and makes it a 0-based index into candidates. The chosen
    // row's text is then Texts[pick - 1].
    const int32_t pick = candidates[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(found)) - 1)];

    static const std::vector<std::string> tokens = {"[%SourceShipName%]", "[%SourceShipClass%]", "[%SourceRace%]",
                                                    "[%TargetShipName%]", "[%TargetShipClass%]", "[%TargetRace%]",
                                                    "[%SystemName%]"};
    // Values pair with tokens by position, so the two lists must keep the same order.
    const std::vector<std::string> values = {source->Enemy_Class_Name, source->Descriptive_Class_Name, source->Race_Name,
                                             target->Enemy_Class_Name, target->Descriptive_Class_Name, target->Race_Name,
                                             Campaign->Current_Map_Name};
    int32_t missing = 0;
    const std::string text = Replace_Text_Tokens(tokens, values, Texts[static_cast<size_t>(pick - 1)], missing);
    if (missing > 0) return false;
    if (Frm_Main) Frm_Main->Add_Message(source->Enemy_Class_Name + " - " + text, colour);
    return true;
}
