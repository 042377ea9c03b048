/*
 * Handles an unguided bolt. Launch aims it once, using Lead_Aim_Point's prediction of the target's
 * path, and stores a unit Direction. After that, Move ignores the target and Move_Straight
 * advances the bolt by the time-scaled Speed each step, adding to Distance_Travelled. Any damage
 * ends its flight. Save_To_Stream and Load_From_Stream write and read the same field order, and
 * Load_From_Stream then reapplies the effect.
 */
#include "simulation/weapons/bolt.h"

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/record_io.h"
#include "simulation/objects/time_rate.h"

void TBolt::Apply_Effect() {
    TProjectile::Apply_Effect();
    // The effect's turn rate is copied here, and since Load_From_Stream calls this, it replaces
    // any turn rate read from the save.
    if (const TBitmap_Effect* effect = Effect()) Turn_Rate = effect->Turn_Rate;
}

// This is a brute-force search over 101 future target positions. Example: S at the origin, T =
// (10,0,0), V = (1,0,0) and L = 2 give a miss of |10 - i| at step i, so the search returns step
// 10, which is (20,0,0).
TD3DVector TBolt::Lead_Aim_Point(const TD3DVector& s, const TD3DVector& t, const TD3DVector& v, double l) {
    float best = 9999999.0f;
    TD3DVector aim = t;
    const auto step = static_cast<float>(l);
    for (int i = 0; i <= 100; ++i) {
        const auto steps = static_cast<float>(i);
        const TD3DVector p = t + v * steps;
        TD3DVector d = p - s;
        const float length = Vector_Length(d);
        if (length > 0.0f) d = d / length;
        const TD3DVector b = s + d * (step * steps);
        const float err = Vector_Length(b - p);
        if (err < best) {
            best = err;
            aim = p;
        }
    }
    return aim;
}

bool TBolt::Launch(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id) {
    const TSpace_Object* shooter = Find(shooter_id);
    const TSpace_Object* target = Find(target_id);
    // Returning true without a direction leaves the bolt for its first step to remove.
    if (shooter == nullptr || target == nullptr) return true;
    TD3DVector v;
    target->Get_Velocity(v);
    // The lead is reckoned from the shooter's position, but Direction below starts at the bolt's
    // own Position.
    const TD3DVector aim = Lead_Aim_Point(shooter->Position, target->Position, v, Time_Scale(Speed));
    Direction = aim - Position;
    const float length = Vector_Length(Direction);
    if (length > 0.0f) Direction = Direction / length;
    Launch_Common(shooter_id, target_id, weapon_component_id);
    return true;
}

void TBolt::Move_Straight(double& x, double& y, double& z) {
    // One step moves Speed scaled by the time rate along the unit Direction.
    const double d = Time_Scale(Speed);
    const TD3DVector step = Direction * static_cast<float>(d);
    x += step.x;
    y += step.y;
    z += step.z;
    Distance_Travelled += d;
}

// The target is ignored, so a bolt keeps its course when its target moves or vanishes.
void TBolt::Move(TSpace_Object*, double& x, double& y, double& z) { Move_Straight(x, y, z); }

void TBolt::Get_Velocity(TD3DVector& v) const { v = Direction * static_cast<float>(Time_Scale(Speed)); }

// Any hit, of any amount or type, ends the bolt's flight.
void TBolt::Take_Damage(Object_ID, uint8_t, double, const TD3DVector&, bool, bool) { End_Flight(true); }

void TBolt::Render() {
    Set_Sprite_Render_States(false);
    const TBitmap_Effect* effect = Effect();
    const TBitmap_Effect_Frame* f = Sprite_Frame(effect, Frame);
    if (f == nullptr || Display_Object == nullptr) return;
    // A bolt whose bounding sphere is off screen is not drawn, although the render states were
    // already set above.
    if (!Display_Object->Is_Sphere_Visible(Position, static_cast<float>(Radius))) return;
    // The sprite is stretched along the flight direction and uses the effect's half-sizes.
    Build_Sprite_Quad(Vertices,
                      Stretched_Quad_Corners(Position, Direction, static_cast<float>(effect->Width / 2.0),
                                             static_cast<float>(effect->Height / 2.0)),
                      *f);
    Draw_Sprite_Quad(DirectX, *effect, Vertices);
}

// The field order must match Load_From_Stream exactly.
bool TBolt::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Target_ID);
    Io_Write_Word(stream, Shooter_ID);
    Io_Write_Vector(stream, Direction);
    Io_Write_Real(stream, Speed);
    Io_Write_Real(stream, Turn_Rate);
    Io_Write_DWord(stream, Timer_Ms);
    Io_Write_DWord(stream, Timer_Limit_Ms);
    Io_Write_Word(stream, Frame);
    Io_Write_Word(stream, Anim_Counter);
    Io_Write_Word(stream, Weapon_Component_ID);
    Io_Write_Real(stream, Distance_Travelled);
    Io_Write_Boolean(stream, Target_Is_Projectile);
    return true;
}

bool TBolt::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Effect_Index = Io_Read_Word(stream);
    Target_ID = Io_Read_Word(stream);
    Shooter_ID = Io_Read_Word(stream);
    Direction = Io_Read_Vector(stream);
    Speed = number_kinds::Speed.Hold(Io_Read_Real(stream));
    Turn_Rate = number_kinds::Turn_Rate.Hold(Io_Read_Real(stream));
    Timer_Ms = static_cast<int32_t>(Io_Read_DWord(stream));
    Timer_Limit_Ms = static_cast<int32_t>(Io_Read_DWord(stream));
    Frame = Io_Read_Word(stream);
    Anim_Counter = Io_Read_Word(stream);
    Weapon_Component_ID = Io_Read_Word(stream);
    Distance_Travelled = record_io::Read_Distance(stream);
    Target_Is_Projectile = Io_Read_Boolean(stream);
    Apply_Effect();
    return true;
}
