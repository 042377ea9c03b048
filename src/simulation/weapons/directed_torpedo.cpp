/*
 * Flies a heading-steered torpedo on the x/y plane. Launch points the heading from the shooter to
 * the target. Each step, Move turns the heading toward the target's present bearing by at most the
 * time-scaled Turn_Rate, then advances by the time-scaled Speed. Get_Velocity and Render read the
 * same fields, and the save/load pair keeps Heading and the hit points.
 */
#include "simulation/weapons/directed_torpedo.h"

#include <cmath>
#include <numbers>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "foundation/services/display_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/record_io.h"
#include "simulation/objects/heading.h"
#include "simulation/objects/time_rate.h"

void TDirected_Torpedo::Apply_Effect() {
    TProjectile::Apply_Effect();
    // The effect's turn rate is copied here, and since Load_From_Stream calls this, it replaces
    // the turn rate read from the save.
    if (const TBitmap_Effect* effect = Effect()) Turn_Rate = effect->Turn_Rate;
}

bool TDirected_Torpedo::Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) {
    const TSpace_Object* shooter = Find(shooter_id);
    const TSpace_Object* target = Find(target_id);
    if (shooter == nullptr || target == nullptr) return true;
    // Only x and y set the starting heading, so the height difference to the target plays no part.
    Heading = Wrap_Heading(
        TDisplay_Services::Angle_Between(shooter->Position.x, shooter->Position.y, target->Position.x, target->Position.y));
    Launch_Common(shooter_id, target_id, weapon_component_id);
    return true;
}

void TDirected_Torpedo::Steer_Toward_Target(const TSpace_Object& target, double& x, double& y, double&) {
    const double d = Time_Scale(Speed);
    const double bearing = TDisplay_Services::Angle_Between(x, y, target.Position.x, target.Position.y);
    // The heading turns by at most the time-scaled Turn_Rate toward the bearing from the torpedo's
    // present spot.
    Heading = Wrap_Heading(Turn_Toward_Heading(Heading, bearing, Time_Scale(Turn_Rate)));
    // Heading 0 moves along +y. Heading pi / 2 gives sin = 1 and cos = 0, so x drops by d and the
    // torpedo moves along -x.
    x -= std::sin(Heading) * d;
    y += std::cos(Heading) * d;
    Distance_Travelled += d;
}

void TDirected_Torpedo::Move(TSpace_Object* target, double& x, double& y, double& z) {
    // Without a target the torpedo does not move that step.
    if (target != nullptr) Steer_Toward_Target(*target, x, y, z);
}

void TDirected_Torpedo::Get_Velocity(TD3DVector& v) const {
    const TSpace_Object* target = Find(Target_ID);
    if (target == nullptr) {
        v = TD3DVector{};
        return;
    }
    // The reported velocity points straight at the target rather than along Heading, and has the
    // length of one time-scaled step.
    TD3DVector d = target->Position - Position;
    const float length = Vector_Length(d);
    if (length > 0.0f) d = d / length;
    v = d * static_cast<float>(Time_Scale(Speed));
}

void TDirected_Torpedo::Render() {
    Set_Sprite_Render_States(false);
    const TBitmap_Effect* effect = Effect();
    const TBitmap_Effect_Frame* f = Sprite_Frame(effect, Frame);
    if (f == nullptr || Display_Object == nullptr) return;
    if (!Display_Object->Is_Sphere_Visible(Position, static_cast<float>(Radius))) return;
    // The stretch direction is the same unit vector the movement uses, so the sprite lines up with
    // the path.
    const TD3DVector dir{static_cast<float>(-std::sin(Heading)), static_cast<float>(std::cos(Heading)), 0.0f};
    Build_Sprite_Quad(Vertices,
                      Stretched_Quad_Corners(Position, dir, static_cast<float>(effect->Width / 2.0),
                                             static_cast<float>(effect->Height / 2.0)),
                      *f);
    Draw_Sprite_Quad(DirectX, *effect, Vertices);
}

bool TDirected_Torpedo::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Target_ID);
    Io_Write_Word(stream, Shooter_ID);
    Io_Write_Real(stream, Heading);
    Io_Write_Real(stream, Speed);
    Io_Write_Real(stream, Turn_Rate);
    Io_Write_Word(stream, Frame);
    Io_Write_Word(stream, Anim_Counter);
    Io_Write_Word(stream, Weapon_Component_ID);
    Io_Write_Real(stream, Distance_Travelled);
    Io_Write_Boolean(stream, Target_Is_Projectile);
    // Hit_Points comes last, so older saves can stop before it.
    Io_Write_Real(stream, Hit_Points);
    return true;
}

bool TDirected_Torpedo::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Target_ID = Io_Read_Word(stream);
    Shooter_ID = Io_Read_Word(stream);
    Heading = Io_Read_Real(stream);
    Speed = number_kinds::Speed.Hold(Io_Read_Real(stream));
    Turn_Rate = number_kinds::Turn_Rate.Hold(Io_Read_Real(stream));
    Frame = Io_Read_Word(stream);
    Anim_Counter = Io_Read_Word(stream);
    Weapon_Component_ID = Io_Read_Word(stream);
    Distance_Travelled = record_io::Read_Distance(stream);
    Target_Is_Projectile = Io_Read_Boolean(stream);
    // Saves older than 1.10 have no hit points stored, and Hit_Points keeps its default.
    if (Save_Version_At_Least("1.10")) Hit_Points = Io_Read_Real(stream);
    Apply_Effect();
    return true;
}
