// The campaign's records as the campaign file stores them.

#include "foundation/services/campaign_services.h"

#include "foundation/load_refusal.h"
#include "foundation/number_kinds.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// A counted array of records: the count as a word (more than 65535 is a range error), then each.
template <typename Record>
void Write_Records(TSave_Writer& writer, const std::vector<Record>& records) {
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(records.size()));
    // Records go out in vector order, so the reader rebuilds each one at the same 1-based position
    // that Connection() and the finders use.
    for (const Record& r : records) r.Save_To_Stream(writer);
}

// Reads a counted array into a fresh vector, handed over only when every record was read.
template <typename Record>
void Read_Records(TSave_Reader& reader, std::vector<Record>& records) {
    const uint16_t count = Io_Read_Count(reader);
    std::vector<Record> fresh;
    // Each record is default-constructed in place and then reads itself, so its Load_From_Stream
    // must take the fields in exactly the order its Save_To_Stream wrote them.
    for (uint16_t i = 0; i < count; ++i) fresh.emplace_back().Load_From_Stream(reader);
    records = std::move(fresh);
}

}  // namespace

// Example: if connections 1 and 3 both lead to the map named Sol, the loop does not stop at 1 and
// returns 3.
int32_t TCampaign_Map::Find_Connection_To_Map(std::string_view map_name, const std::vector<TCampaign_Map>& maps) const {
    int32_t found = 0;
    for (size_t i = 0; i < Connections.size(); ++i) {
        const uint16_t d = Connections[i].Destination_Map;
        // Destination_Map is a 1-based map number, so maps[d - 1] is its record; the d >= 1 test
        // runs first, so 0 never reaches the subtraction.
        if (d >= 1 && d <= maps.size() && platform::Same_Text(maps[d - 1].Map_Name, map_name))
            found = static_cast<int32_t>(i + 1);
    }
    return found;
}

// The write order here is the file layout; changing it without the same change in Load_From_Stream
// shifts every later field of the file.
void TCampaign_Map_Connection::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Word(writer, Index);
    Io_Write_Word(writer, Destination_Map);
    // Source x, y, z first, then destination x, y, z, as six reals.
    for (double v : {Source_X, Source_Y, Source_Z, Destination_X, Destination_Y, Destination_Z}) Io_Write_Real(writer, v);
    Io_Write_Byte(writer, Connection_Type);
    Io_Write_Boolean(writer, Used);
}

void TCampaign_Map_Connection::Load_From_Stream(TSave_Reader& reader) {
    Index = Io_Read_Word(reader);
    Destination_Map = Io_Read_Word(reader);
    // Places within a million units, as the system maps give them: a ship arrives where it can move.
    for (double* v : {&Source_X, &Source_Y, &Source_Z, &Destination_X, &Destination_Y, &Destination_Z})
        *v = number_kinds::Coordinate.Hold(Io_Read_Real(reader));
    Connection_Type = Io_Read_Byte(reader);
    Used = Io_Read_Boolean(reader);
}

void TCampaign_Map_Planet::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Word(writer, ID);
    Io_Write_Byte(writer, Object_Class);
    Io_Write_String(writer, Displayed_Name);
    Io_Write_String(writer, Name);
    Io_Write_Vector(writer, Position);
    Io_Write_Real(writer, Radius);
}

// Position and radius are taken as read; unlike the connection coordinates, they are not passed
// through number_kinds::Coordinate here.
void TCampaign_Map_Planet::Load_From_Stream(TSave_Reader& reader) {
    ID = Io_Read_Word(reader);
    Object_Class = Io_Read_Byte(reader);
    Displayed_Name = Io_Read_String(reader);
    Name = Io_Read_String(reader);
    Position = Io_Read_Vector(reader);
    Radius = Io_Read_Real(reader);
}

void TCampaign_Map_Site::Save_To_Stream(TSave_Writer& writer) const {
    // A site record is a whole planet record followed by its two texts, and the load reads them
    // back in the same order.
    TCampaign_Map_Planet::Save_To_Stream(writer);
    Io_Write_String(writer, Colony_Type);
    Io_Write_String(writer, Landing_Site_Name);
}

void TCampaign_Map_Site::Load_From_Stream(TSave_Reader& reader) {
    TCampaign_Map_Planet::Load_From_Stream(reader);
    Colony_Type = Io_Read_String(reader);
    Landing_Site_Name = Io_Read_String(reader);
}

void TCampaign_Map::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Word(writer, Map_Number);
    for (const std::string* s : {&Map_Name, &Display_Name, &System_Type, &Enemy_Appearance_Group, &Music_File,
                                 &Physical_Type})
        Io_Write_String(writer, *s);
    for (uint32_t colour : {Star_Ambient_Color, Star_Diffuse_Color, Star_Specular_Color}) Io_Write_Color(writer, colour);
    Io_Write_String(writer, Portrait_File);
    // The six sky box names carry no count because the array's size is fixed; the three lists that
    // follow are each counted by Write_Records.
    for (const std::string& s : Skybox_Bitmaps) Io_Write_String(writer, s);
    Write_Records(writer, Connections);
    Write_Records(writer, Sites);
    Write_Records(writer, Planets);
}

void TCampaign_Map::Load_From_Stream(TSave_Reader& reader) {
    Map_Number = Io_Read_Word(reader);
    for (std::string* s : {&Map_Name, &Display_Name, &System_Type, &Enemy_Appearance_Group, &Music_File,
                           &Physical_Type})
        *s = Io_Read_String(reader);
    for (uint32_t* colour : {&Star_Ambient_Color, &Star_Diffuse_Color, &Star_Specular_Color})
        *colour = static_cast<uint32_t>(Io_Read_Color(reader));
    Portrait_File = Io_Read_String(reader);
    for (std::string& s : Skybox_Bitmaps) s = Io_Read_String(reader);
    // The pictures are looked up only inside their folders.
    const auto refuse_leading_out = [&](const std::string& name, const char* what) {
        if (Leads_Out_Of_Folder(name))
            throw ELoad_Refused(Leading_Out_Refusal(name, what + (" of system \"" + Map_Name + "\"")));
    };
    // The checks run after all the texts are read, so a refusal leaves the three lists untouched
    // while the names and colours already hold the new values.
    refuse_leading_out(Portrait_File, "for the portrait");
    for (const std::string& s : Skybox_Bitmaps) refuse_leading_out(s, "for a sky box picture");
    // Clearing all three first means that a read which fails partway leaves the lists not yet read
    // empty, rather than holding the previous records.
    Connections.clear();
    Sites.clear();
    Planets.clear();
    Read_Records(reader, Connections);
    Read_Records(reader, Sites);
    Read_Records(reader, Planets);
}

void TEnemy_Specific_Appearance::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Word(writer, Kind);
    Io_Write_String(writer, System_Name);
    Io_Write_Byte(writer, Position_Kind);
    Io_Write_String(writer, Position_Target);
    Io_Write_DWord(writer, Job_Number);
    for (const std::string* s : {&Enemy_Class_Name, &Ship_Name, &Captain_Name, &Enemy_Group_Name, &AI_Order,
                                 &Near_Object_Name})
        Io_Write_String(writer, *s);
    for (int32_t v : {Delay, Elapsed, Support_AI_Group, Own_AI_Group}) Io_Write_DWord(writer, v);
}

void TEnemy_Specific_Appearance::Load_From_Stream(TSave_Reader& reader) {
    // Range_Checked refuses a word above 255 where a plain narrowing would keep only the low byte:
    // 300 would become 44.
    Kind = platform::Range_Checked<uint8_t>(Io_Read_Word(reader));
    System_Name = Io_Read_String(reader);
    Position_Kind = Io_Read_Byte(reader);
    Position_Target = Io_Read_String(reader);
    Job_Number = static_cast<int32_t>(Io_Read_DWord(reader));
    for (std::string* s : {&Enemy_Class_Name, &Ship_Name, &Captain_Name, &Enemy_Group_Name, &AI_Order,
                           &Near_Object_Name})
        *s = Io_Read_String(reader);
    // Double words come back unsigned; the cast turns 0xFFFFFFFF into -1, so negative values saved
    // from these int32_t fields read back unchanged.
    for (int32_t* v : {&Delay, &Elapsed, &Support_AI_Group, &Own_AI_Group}) *v = static_cast<int32_t>(Io_Read_DWord(reader));
}
