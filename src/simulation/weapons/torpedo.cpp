/*
 * Moves a homing torpedo and keeps its record. Launch defers to the shared launch. Each flight
 * step is Move_Toward_Target, which moves a time-scaled Speed straight toward the target's current
 * position. Get_Velocity reports the same vector without moving. The save and load routines write
 * and read fields in one fixed order, and loading recomputes speed and radius from the effect.
 */
#include "simulation/weapons/torpedo.h"

#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/record_io.h"
#include "simulation/objects/time_rate.h"

namespace {

// The unit vector from A toward B; zero when they coincide.
TD3DVector Unit_Toward(const TD3DVector& a, const TD3DVector& b) {
    TD3DVector d = b - a;
    const float length = Vector_Length(d);
    // The zero check avoids dividing by zero when the two points coincide.
    return length > 0.0f ? d / length : TD3DVector{};
}

}  // namespace

bool TTorpedo::Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) {
    Launch_Common(shooter_id, target_id, weapon_component_id);
    // Always returns true, even when the target or weapon is missing; Update ends such a shot on
    // its first step.
    return true;
}

void TTorpedo::Move_Toward_Target(const TSpace_Object& target, double& x, double& y, double& z) {
    const double d = Time_Scale(Speed);
    // From (0,0,0) toward (3,4,0) with a step length of 10, the step is (6,8,0).
    const TD3DVector step = Unit_Toward(Position, target.Position) * static_cast<float>(d);
    x += step.x;
    y += step.y;
    z += step.z;
    // The step length is counted even when the direction is zero because the torpedo sits on its
    // target.
    Distance_Travelled += d;
}

void TTorpedo::Move(TSpace_Object* target, double& x, double& y, double& z) {
    // With no target the torpedo stays put; Update already ends a torpedo whose target is gone.
    if (target != nullptr) Move_Toward_Target(*target, x, y, z);
}

void TTorpedo::Get_Velocity(TD3DVector& v) const {
    const TSpace_Object* target = Find(Target_ID);
    // The velocity uses the same scaled step as Move, or zero when there is no target.
    v = target != nullptr ? Unit_Toward(Position, target->Position) * static_cast<float>(Time_Scale(Speed))
                          : TD3DVector{};
}

void TTorpedo::Render() {
    const TBitmap_Effect* effect = Effect();
    if (effect == nullptr) return;
    Draw_Billboard_Sprite(DirectX, effect, Frame, Position, static_cast<float>(effect->Width / 2.0),
                          static_cast<float>(effect->Height / 2.0), true, static_cast<float>(Radius), false, Vertices);
}

bool TTorpedo::Save_To_Stream(TSave_Writer& stream) const {
    // The field order must match Load_From_Stream; Speed and Radius are not written.
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Target_ID);
    Io_Write_Word(stream, Shooter_ID);
    Io_Write_Word(stream, Frame);
    Io_Write_Word(stream, Anim_Counter);
    Io_Write_Word(stream, Weapon_Component_ID);
    Io_Write_Real(stream, Distance_Travelled);
    Io_Write_Boolean(stream, Target_Is_Projectile);
    Io_Write_Real(stream, Hit_Points);
    return true;
}

bool TTorpedo::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Target_ID = Io_Read_Word(stream);
    Shooter_ID = Io_Read_Word(stream);
    Frame = Io_Read_Word(stream);
    Anim_Counter = Io_Read_Word(stream);
    Weapon_Component_ID = Io_Read_Word(stream);
    // The travelled distance is read through the record_io helper, not Io_Read_Real.
    Distance_Travelled = record_io::Read_Distance(stream);
    Target_Is_Projectile = Io_Read_Boolean(stream);
    // Older records have no hit points, and the field then keeps its current value.
    if (Save_Version_At_Least("1.10")) Hit_Points = Io_Read_Real(stream);
    // Speed and Radius are not in the record, so they are rebuilt from the effect.
    Apply_Effect();
    return true;
}
