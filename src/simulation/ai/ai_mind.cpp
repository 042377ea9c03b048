/*
 * Builds an AI mind for a map size and writes or reads its state as a fixed sequence of fields.
 * Load must read exactly the fields Save writes, in the same order and at the same widths.
 */
#include "simulation/ai/ai_mind.h"

#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "platform/sys/checked.h"

// Fractions are dropped, so a width of 1023.9 becomes 1023.
TAI_Mind::TAI_Mind(double width, double height)
    : Map_Width(platform::Range_Checked_Trunc<int32_t>(width)),
      Map_Height(platform::Range_Checked_Trunc<int32_t>(height)) {}

bool TAI_Mind::Save(TSave_Writer& stream) const {
    Io_Write_String(stream, AI_Name);
    Io_Write_Word(stream, AI_Index);
    Io_Write_Word(stream, State_Index);
    Io_Write_DWord(stream, Map_Width);
    Io_Write_DWord(stream, Map_Height);
    Io_Write_Word(stream, Behaviour);
    Io_Write_Word(stream, Pattern_Index);
    Io_Write_String(stream, Pattern_Name);
    Io_Write_Word(stream, Waypoint);
    Io_Write_Real(stream, Min_Distance);
    Io_Write_Real(stream, Max_Distance);
    Io_Write_DWord(stream, State_Time);
    Io_Write_DWord(stream, Random_Timer);
    Io_Write_Real(stream, Last_Destination_X);
    Io_Write_Real(stream, Last_Destination_Y);
    Io_Write_Real(stream, Last_Position_X);
    Io_Write_Real(stream, Last_Position_Y);
    return true;
}

bool TAI_Mind::Load(TSave_Reader& stream) {
    AI_Name = Io_Read_String(stream);
    AI_Index = Io_Read_Word(stream);
    State_Index = Io_Read_Word(stream);
    // The sizes were written as DWords and are cast back to signed 32-bit values here.
    Map_Width = static_cast<int32_t>(Io_Read_DWord(stream));
    Map_Height = static_cast<int32_t>(Io_Read_DWord(stream));
    // Behaviour is saved as a word but held in a byte, so the read value is range-checked first.
    Behaviour = platform::Range_Checked<uint8_t>(Io_Read_Word(stream));
    Pattern_Index = Io_Read_Word(stream);
    Pattern_Name = Io_Read_String(stream);
    Waypoint = Io_Read_Word(stream);
    // Distances and places as the AI script and the map give them.
    using number_kinds::Coordinate;
    Min_Distance = Coordinate.Hold(Io_Read_Real(stream));
    Max_Distance = Coordinate.Hold(Io_Read_Real(stream));
    State_Time = Io_Read_Timer(stream, INT32_MAX);  // the script holds the longest
    Random_Timer = Io_Read_Timer(stream, Random_Interval_Ms);
    // The four places are read in the order Save writes them: last destination x and y, then last
    // position x and y.
    for (auto* place : {&Last_Destination_X, &Last_Destination_Y, &Last_Position_X, &Last_Position_Y})
        *place = Coordinate.Hold(Io_Read_Real(stream));
    return true;
}
