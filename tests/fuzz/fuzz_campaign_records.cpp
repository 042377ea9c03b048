// The captain's, the game options', the missions' and the events' records over arbitrary bytes,
// read one after the other behind the file frame (cipher start, version text). A record that does
// not read leaves the live object as it was; one that reads writes back and reads again to the
// same bytes. What it writes is of the current version, whatever the input's, and is read as such.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "campaign/character/character.h"
#include "campaign/events/campaign_events_list.h"
#include "campaign/missions/campaign_missions_list.h"
#include "campaign/options/game_options.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"

namespace {

template <typename Record>
std::string Written(const Record& record, bool (Record::*save)(TSave_Writer&) const) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    (record.*save)(writer);
    return writer.Bytes();
}

// Reads Record from Reader into a copy of Live's state; on failure Live must not have changed.
template <typename Record>
bool Read_One(TSave_Reader& reader, Record& live, bool (Record::*load)(TSave_Reader&),
              bool (Record::*save)(TSave_Writer&) const) {
    const std::string before = Written(live, save);
    try {
        (live.*load)(reader);
    } catch (const std::exception&) {
        if (Written(live, save) != before) __builtin_trap();
        return false;
    }
    const std::string after = Written(live, save);
    TSave_Reader again = TSave_Reader::From_Bytes(after);
    Cipher_Begin_Read(again);
    const std::string input_version = Save_File_Version;
    Save_File_Version = std::string(Save_Version_Current);
    Record copy;
    (copy.*load)(again);
    Save_File_Version = input_version;  // the input's next record
    if (Written(copy, save) != after) __builtin_trap();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TSave_Reader reader = TSave_Reader::From_Bytes(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Cipher_Begin_Read(reader);
        Save_File_Version = Io_Read_String(reader);
    } catch (const std::exception&) {
        return 0;
    }
    TCharacter captain;
    captain.Set_Name("Live");
    TGame_Options options;
    TCampaign_Missions_List missions;
    TCampaign_Events_List events;
    if (!Read_One(reader, captain, &TCharacter::Load, &TCharacter::Save)) return 0;
    captain.Experience_For_Next_Level();
    captain.Rank_Text();
    if (!Read_One(reader, options, &TGame_Options::Load, &TGame_Options::Save)) return 0;
    options.Stardate_Text();
    if (!Read_One(reader, missions, &TCampaign_Missions_List::Load_From_Stream, &TCampaign_Missions_List::Save_To_Stream))
        return 0;
    for (int32_t i = 1; i <= missions.Count(); ++i) missions.Get_Mission(i).Get_Current_Description();
    Read_One(reader, events, &TCampaign_Events_List::Load_From_Stream, &TCampaign_Events_List::Save_To_Stream);
    return 0;
}
