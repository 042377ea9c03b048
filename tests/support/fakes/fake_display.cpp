/*
 * Turns display calls into text entries in Calls and writes and reads the camera record. Save
 * writes the camera fields in a fixed order. Load reads the same order into locals and assigns the
 * fields only after every read, then logs "Load_Camera_Record".
 */
#include "support/fakes/fake_display.h"

#include "foundation/save_stream.h"
#include "foundation/save_version.h"

namespace test_fakes {

// Values are written in decimal, so Set_Lighting(true) records "Lighting=1".
void Fake_Display::Record(const char* name, uint32_t value) {
    Calls.push_back(std::string(name) + "=" + std::to_string(value));
}

// Only the picture index is recorded, so tests can check which pictures were drawn but not where
// or with what flags.
void Fake_Display::Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) {
    Calls.push_back("Draw_Component_Picture=" + std::to_string(picture_index));
}

void Fake_Display::Set_Ambient_Color(uint32_t colour) {
    Ambient_Color = colour;
    Record("Ambient_Color", colour);
}

void Fake_Display::Load_XFile_Object_Graphics(TXFile_Object& object) {
    Loaded_Objects.push_back(&object);
    Calls.push_back("Load_XFile_Object_Graphics");
}

// The display's own record layout: five reals, two words, a Boolean and (from "1.11") a vector.
bool Fake_Display::Save_To_Stream(TSave_Writer& writer) const {
    for (const float value : Camera_Reals) Io_Write_Real(writer, value);
    Io_Write_Word(writer, Camera_Target_ID);
    Io_Write_Word(writer, Camera_Mode);
    Io_Write_Boolean(writer, Camera_Follow);
    Io_Write_Vector(writer, Waypoint);
    return true;
}

bool Fake_Display::Load_From_Stream(TSave_Reader& reader) {
    // Read whole before anything changes, as the real record does.
    std::array<float, 5> reals{};
    for (float& value : reals) value = static_cast<float>(Io_Read_Real(reader));
    const uint16_t target = Io_Read_Word(reader);
    const uint16_t mode = Io_Read_Word(reader);
    const bool follow = Io_Read_Boolean(reader);
    // Saves older than "1.11" carry no vector, so the waypoint already held is kept.
    const TD3DVector waypoint = Save_Version_At_Least("1.11") ? Io_Read_Vector(reader) : Waypoint;
    Camera_Reals = reals;
    Camera_Target_ID = target;
    Camera_Mode = mode;
    Camera_Follow = follow;
    Waypoint = waypoint;
    Calls.push_back("Load_Camera_Record");
    return true;
}

}  // namespace test_fakes
