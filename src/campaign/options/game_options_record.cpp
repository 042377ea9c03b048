// The game options' record inside game.id.

#include "campaign/options/game_options.h"
#include "campaign/record_lists.h"
#include "foundation/save_stream.h"

namespace {

// Item 15 of the record: the grid, the frame rate, console switches 1..14 and map switches 1..5.
constexpr int Display_Switch_Count = 2 + TGame_Options::Console_Switch_Count + TGame_Options::System_Map_Switch_Count;

// Numbers the 21 booleans of item 15: 1 is the grid, 2 the frame rate, 3..16 console switches
// 1..14 and 17..21 map switches 1..5. For example, k 20 is map switch 4.
bool& Display_Switch(TGame_Options& o, int k) {
    if (k == 1) return o.Show_Background_Grid;
    if (k == 2) return o.Show_Frames_Per_Second;
    if (k <= 2 + TGame_Options::Console_Switch_Count) return o.Console_Switch(k - 2);
    return o.System_Map_Switch(k - 2 - TGame_Options::Console_Switch_Count);
}

// Files before these versions end item 15 early: map switch 4 came with "1.04", 5 with "1.11".
bool Display_Switch_Stored(int k) {
    // k 20 is map switch 4 and k 21 is map switch 5.
    if (k == Display_Switch_Count - 1) return Save_Version_At_Least("1.04");
    if (k == Display_Switch_Count) return Save_Version_At_Least("1.11");
    return true;
}

}  // namespace

bool TGame_Options::Save(TSave_Writer& writer) const {
    // The const_cast only lets Display_Switch, which hands out writable references, be reused here
    // for reading.
    auto& o = const_cast<TGame_Options&>(*this);
    // What Load refuses is never written.
    Check_Saved(Difficulty >= 1 && Difficulty <= 4, "difficulty");
    // Each of these checks mirrors a Check_Record in Load, so a record written here passes the
    // checks when it is read back.
    Check_Saved(Radar_Mode >= 1 && Radar_Mode <= 4, "radar mode");
    Check_Saved(Time_Rate >= 1 && Time_Rate <= 7, "time rate");
    Check_Saved(Readout_Orientation >= 1 && Readout_Orientation <= 2, "readout orientation");
    Io_Write_Byte(writer, Difficulty);
    Io_Write_Word(writer, Reserved_Word);
    Io_Write_Word(writer, Player_Level);
    Io_Write_String(writer, Reserved_Text);
    Io_Write_DWord(writer, Game_Time);
    Io_Write_DWord(writer, Map_Time);
    Io_Write_String(writer, Captain_Name);
    Io_Write_String(writer, Ship_Name);
    Io_Write_String(writer, Ship_Class);
    Io_Write_Word(writer, Level);
    Io_Write_DWord(writer, Experience);
    Io_Write_String(writer, Rank_Text);
    Io_Write_Byte(writer, Radar_Mode);
    Io_Write_Byte(writer, Time_Rate);
    Io_Write_Byte(writer, Readout_Orientation);
    Io_Write_String(writer, Next_Campaign);
    // All 21 switches are written whatever the file version; only reading skips the newer ones.
    for (int k = 1; k <= Display_Switch_Count; ++k) Io_Write_Boolean(writer, Display_Switch(o, k));
    for (int32_t v : System_Map_View) Io_Write_DWord(writer, v);
    Io_Write_Boolean(writer, Show_Completed_Missions);
    Io_Write_Boolean(writer, Show_Failed_Missions);
    for (bool v : Inventory_Switches) Io_Write_Boolean(writer, v);
    return true;
}

bool TGame_Options::Load(TSave_Reader& reader) {
    // Everything is read into a copy that is assigned only at the end, so an error raised by any
    // read or check leaves these options untouched.
    TGame_Options o = *this;
    o.Difficulty = Io_Read_Byte(reader);
    Check_Record(o.Difficulty >= 1 && o.Difficulty <= 4, "difficulty");
    o.Reserved_Word = Io_Read_Word(reader);
    o.Player_Level = Io_Read_Word(reader);
    o.Reserved_Text = Io_Read_String(reader);
    o.Game_Time = static_cast<int32_t>(Io_Read_DWord(reader));
    o.Map_Time = static_cast<int32_t>(Io_Read_DWord(reader));
    o.Captain_Name = Io_Read_String(reader);
    o.Ship_Name = Io_Read_String(reader);
    o.Ship_Class = Io_Read_String(reader);
    o.Level = Io_Read_Word(reader);
    o.Experience = static_cast<int32_t>(Io_Read_DWord(reader));
    o.Rank_Text = Io_Read_String(reader);
    o.Radar_Mode = Io_Read_Byte(reader);
    Check_Record(o.Radar_Mode >= 1 && o.Radar_Mode <= 4, "radar mode");
    int rate = Io_Read_Byte(reader);
    // For example, a stored 2 in such a file becomes rate 5, and the 1..7 check then applies to
    // the adjusted value.
    if (Save_Version_At_Most("1.02")) rate += 3;  // stored three lower then
    Check_Record(rate >= 1 && rate <= 7, "time rate");
    o.Time_Rate = static_cast<uint8_t>(rate);
    o.Readout_Orientation = Io_Read_Byte(reader);
    Check_Record(o.Readout_Orientation >= 1 && o.Readout_Orientation <= 2, "readout orientation");
    o.Next_Campaign = Io_Read_String(reader);
    // A switch skipped for an older file keeps the value these options already held, because o
    // started as a copy of them.
    for (int k = 1; k <= Display_Switch_Count; ++k)
        if (Display_Switch_Stored(k)) Display_Switch(o, k) = Io_Read_Boolean(reader);
    for (int32_t& v : o.System_Map_View) v = static_cast<int32_t>(Io_Read_DWord(reader));
    o.Show_Completed_Missions = Io_Read_Boolean(reader);
    o.Show_Failed_Missions = Io_Read_Boolean(reader);
    for (bool& v : o.Inventory_Switches) v = Io_Read_Boolean(reader);
    *this = o;
    return true;
}
