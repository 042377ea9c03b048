/*
 * Gives a planet its class and object type IDs and its two colony texts, and extends the base mesh
 * object's save record with those texts and three rotations. Before the mesh is drawn it sets the
 * planet ambient light. Each due step it advances the planet's spin.
 */
#include "simulation/stellar/planet.h"

#include "foundation/save_stream.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/stellar_drawing.h"

void TPlanet::Set_Colony_Info(const std::string& colony_type, const std::string& population) {
    Colony_Type = colony_type;
    Population = population;
}

uint8_t TPlanet::Get_Class_ID() const { return Space_Object_Class::Planet; }
uint8_t TPlanet::Get_Space_Object_Type() const { return Space_Object_Type::Planet; }

// The write order after the base record (texts, then Z, Y, X rotation) must stay the order
// Load_From_Stream reads back.
bool TPlanet::Save_To_Stream(TSave_Writer& stream) const {
    TXFile_Object::Save_To_Stream(stream);
    Io_Write_String(stream, Colony_Type);
    Io_Write_String(stream, Population);
    Io_Write_Real(stream, Planet_Rotation_Z);
    Io_Write_Real(stream, Planet_Rotation_Y);
    Io_Write_Real(stream, Planet_Rotation_X);
    return true;
}

bool TPlanet::Load_From_Stream(TSave_Reader& stream) {
    TXFile_Object::Load_From_Stream(stream);
    Colony_Type = Io_Read_String(stream);
    Population = Io_Read_String(stream);
    Planet_Rotation_Z = Io_Read_Real(stream);
    Planet_Rotation_Y = Io_Read_Real(stream);
    Planet_Rotation_X = Io_Read_Real(stream);
    return true;
}

void TPlanet::Render() {
    stellar::Set_Planet_Ambient();
    TXFile_Object::Render();
}

void TPlanet::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    // Subtracting turns the planet against the sign of Rotation_Speed, and the step is scaled by
    // the time rate so faster rates turn it further per step; the accumulator is reset only when a
    // step is actually taken.
    Rotation_Angle -= stellar::Time_Scaled(Rotation_Speed);
    Reset_Step_Accumulator();
}
