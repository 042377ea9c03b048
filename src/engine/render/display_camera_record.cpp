// The camera record of a saved game.
#include <cmath>
#include <limits>

#include "engine/render/display_object.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"

namespace {

// A value that fits a single, else the fallback (a saved real is finite).
float Single_Or(double value, float fallback) {
    if (std::fabs(value) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(value);
}

}  // namespace

bool TDisplay_Object::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_Real(writer, Camera_Offset_Z);
    Io_Write_Real(writer, Camera_Pan_X);
    Io_Write_Real(writer, Camera_Pan_Y);
    Io_Write_Real(writer, Camera_Offset_Y);
    Io_Write_Real(writer, Camera_Zoom);
    Io_Write_Word(writer, Camera_Target_ID);
    Io_Write_Word(writer, Camera_Mode);
    Io_Write_Boolean(writer, Camera_Follow);
    Io_Write_Vector(writer, Waypoint);
    return true;
}

bool TDisplay_Object::Load_From_Stream(TSave_Reader& reader) {
    // Read the whole record first: a short or broken one changes nothing.
    const float offset_z = Single_Or(Io_Read_Real(reader), -15.0f);
    const float pan_x = Single_Or(Io_Read_Real(reader), 0.0f);
    const float pan_y = Single_Or(Io_Read_Real(reader), 100.0f);
    const float offset_y = Single_Or(Io_Read_Real(reader), -25.0f);
    float zoom = Single_Or(Io_Read_Real(reader), 1.0f);
    if (zoom == 0.0f) zoom = 1.0f;
    const uint16_t target = Io_Read_Word(reader);
    const uint16_t mode = Io_Read_Word(reader);
    Io_Read_Boolean(reader);  // the follow flag: loading always follows
    TD3DVector waypoint = Waypoint;
    if (Save_Version_At_Least("1.11")) waypoint = Io_Read_Vector(reader);
    Camera_Offset_Z = offset_z;
    Camera_Pan_X = pan_x;
    Camera_Pan_Y = pan_y;
    Camera_Offset_Y = offset_y;
    Camera_Zoom = zoom;
    Camera_Target_ID = target;
    Camera_Mode = mode >= 1 && mode <= 8 ? mode : 7;
    Camera_Follow = true;
    Waypoint = waypoint;
    return true;
}
