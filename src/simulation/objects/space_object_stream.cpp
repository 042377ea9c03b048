// The base record every space object writes and reads first.

#include "foundation/load_refusal.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "simulation/objects/record_io.h"
#include "simulation/objects/space_object.h"

#include <algorithm>

bool TSpace_Object::Save_To_Stream(TSave_Writer& stream) const {
    Io_Write_Word(stream, ID);
    Io_Write_String(stream, Name);
    Io_Write_String(stream, Displayed_Name);
    Io_Write_String(stream, Description);
    Io_Write_Boolean(stream, Dynamic);
    Io_Write_String(stream, Landing_Site_Name);
    Io_Write_Real(stream, Landing_Distance);
    Io_Write_String(stream, Landscape_Bitmap);
    Io_Write_Vector(stream, Position);
    Io_Write_DWord(stream, Step_Accumulator);
    Io_Write_Real(stream, Radius);
    return true;
}

bool TSpace_Object::Load_From_Stream(TSave_Reader& stream) {
    ID = Io_Read_Word(stream);
    Name = Io_Read_String(stream);
    Displayed_Name = Io_Read_String(stream);
    Description = Io_Read_String(stream);
    Dynamic = Io_Read_Boolean(stream);
    Landing_Site_Name = Io_Read_String(stream);
    Landing_Distance = number_kinds::Extent.Hold(Io_Read_Real(stream));
    Landscape_Bitmap = Io_Read_String(stream);
    Refuse_File_Name_Leading_Out(Landscape_Bitmap, "landscape picture");
    Position = record_io::Read_Place(stream);  // where a float still moves by a step
    // A saved accumulator is below a step or two; a damaged one must not overflow the next update.
    Step_Accumulator = std::clamp(static_cast<int32_t>(Io_Read_DWord(stream)), 0, Step_Ms);
    Radius = Io_Read_Real(stream);
    return true;
}

void TSpace_Object::Refuse_File_Name_Leading_Out(const std::string& name, const char* what) const {
    if (!Leads_Out_Of_Folder(name)) [[likely]] return;
    std::string whose = std::string("for the ") + what + " of object " + std::to_string(ID);
    if (!Name.empty()) whose += " \"" + Name + "\"";
    throw ELoad_Refused(Leading_Out_Refusal(name, whose));
}
