/*
 * Copies a mesh definition's presentation settings onto a mesh object field by field, narrowing
 * the radius to float and turning each point's double coordinates into a float vector before
 * appending it.
 */
#include "simulation/stellar/xfile_class_apply.h"

#include "gamedata/xfile_class.h"
#include "simulation/stellar/xfile_object.h"

namespace {

// Each double coordinate is narrowed to float, so definition values finer than float precision are
// rounded.
TD3DVector Vector_Of(double x, double y, double z) {
    return TD3DVector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

void Apply_XFile_Class(TXFile_Object& obj, const TClass_XFile& d) {
    obj.Base_Model_Radius = static_cast<float>(d.Base_Model_Radius);
    obj.Starting_Rotate_X = d.Starting_Rotate.X;
    obj.Starting_Rotate_Y = d.Starting_Rotate.Y;
    obj.Starting_Rotate_Z = d.Starting_Rotate.Z;
    obj.Starting_Scale_X = d.Starting_Scale.X;
    obj.Starting_Scale_Y = d.Starting_Scale.Y;
    obj.Starting_Scale_Z = d.Starting_Scale.Z;
    obj.Starting_Offset_X = d.Starting_Offset.X;
    obj.Starting_Offset_Y = d.Starting_Offset.Y;
    obj.Starting_Offset_Z = d.Starting_Offset.Z;
    obj.Rotation_Axis_X = d.Rotation_Axis.X;
    obj.Rotation_Axis_Y = d.Rotation_Axis.Y;
    obj.Rotation_Axis_Z = d.Rotation_Axis.Z;
    obj.Rotation_Speed = d.Rotation_Speed;
    obj.Star_Glow_Colour = d.Star_Glow_Colour;
    obj.Firing_Flash_Colour = d.Firing_Flash_Colour;
    obj.Explosion_Effect = d.Explosion_Effect;
    obj.Explosion_Centre_Colour = d.Explosion_Centre_Colour;
    obj.Explosion_Radius = d.Explosion_Radius;
    // The Add_ calls append rather than replace, so applying a definition twice doubles the point
    // lists; each append raises platform::EInt_Overflow once a list already holds 65,535 points.
    for (const TFiring_Point& p : d.Firing_Points)
        obj.Add_Firing_Point(Vector_Of(p.X, p.Y, p.Z), p.Arc_Start, p.Arc_End);
    for (const TEngine_Point& p : d.Engine_Points)
        obj.Add_Engine_Point(Vector_Of(p.X, p.Y, p.Z), p.Glow_Offset, p.Glow_Colour, p.Glow_Radius);
    for (const TXFile_Triple& p : d.Lights) obj.Add_Light_Point(Vector_Of(p.X, p.Y, p.Z));
}
