/*
 * Runs a beam weapon's ray as a space object. TShip::Fire_Beam builds a TBeam, sets its effect,
 * calls Fire to fix the duration, the miss geometry, the shield stop and the sound, and then adds
 * the beam to Space_Object_List. On each due Update step the beam advances its animation and
 * applies the damage share set on the previous step. It then ages, grows, holds or retracts
 * between the shooter's firing point and Get_End_Point, spawns sparks or a shield flash, and goes
 * through Finish when it is too old, loses its shooter or is crossed.
 */
#include "simulation/weapons/beam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/device/mesh_device.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "gamedata/bitmap_effects.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/text.h"
#include "simulation/objects/device_access.h"
#include "simulation/effects/effect_colour.h"
#include "simulation/effects/explosion.h"
#include "simulation/objects/object_id_array.h"
#include "simulation/objects/record_io.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TD3DTransformState;

namespace {

constexpr uint8_t Beam_Effect_Type_Weapon = 4;
constexpr uint8_t Beam_Effect_Type_Flare = 2;
constexpr uint8_t Beam_Log_Ships = 6;
constexpr uint8_t Beam_Weapon_Kind = 3;
// Path_Blocked samples the beam at this many points, 0.05 apart, so the step and this count must
// change together.
constexpr int Beam_Path_Samples = 20;

// Gives null for ID 0 or when no object list exists, so callers only need one null check.
TSpace_Object* Beam_Find(Object_ID id) {
    return Space_Object_List != nullptr && id != 0 ? Space_Object_List->Find_By_ID(id) : nullptr;
}

TD3DVector Beam_Midpoint(const TD3DVector& a, const TD3DVector& b) { return (a + b) * 0.5f; }

}  // namespace

TBeam::~TBeam() { Stop_Beam_Sound(); }

// The destructor, Finish and Update (once Finished) all call this, so it must stay harmless when
// repeated.
void TBeam::Stop_Beam_Sound() {
    // Cleared once stopped, so a handle reused by another sound is never stopped by this beam.
    if (Sound_Handle > 0) Stop_Sound(Sound_Handle);
    Sound_Handle = 0;
}

// Component IDs are 1-based: only 1..Count is looked up, and 0 or a stale ID gives null.
const TShip_Component* TBeam::Weapon() const {
    if (Ship_Component_List == nullptr || Weapon_Component_ID < 1 || Weapon_Component_ID > Ship_Component_List->Count())
        return nullptr;
    return Ship_Component_List->Get(Weapon_Component_ID);
}

void TBeam::Set_Effect(const std::string& effect_name) {
    Effect_Index = Find_Bitmap_Effect(Beam_Effect_Type_Weapon, "Beam", effect_name);
    Apply_Effect();
}

// Radius, Speed and the flare are taken from the effect table and not from the save record, so
// Load_From_Stream calls this again. With no effect, all of them keep their earlier values.
void TBeam::Apply_Effect() {
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    if (effect == nullptr) return;
    Radius = effect->Width;
    Speed = effect->Speed;
    Flare_Effect_Index = Find_Bitmap_Effect(Beam_Effect_Type_Flare, "Firing Flare Standard", "Main Firing Flare");
    const TBitmap_Effect* flare = Get_Bitmap_Effect(Flare_Effect_Index);
    // The flare's radius is its larger half-size, for example 64 for a 128 by 96 flare.
    Flare_Radius = flare != nullptr ? std::max(flare->Width / 2.0, flare->Height / 2.0) : 0.0;
    Flare_Frame = 1;
}

// Example: Speed 0.5 and Duration 50 give 2 x 5 = 10 steps to grow and 10 to retract, which leaves
// 30 steps of hold.
double TBeam::Ramp() const {
    if (!(Speed > 0.0)) return 0.0;
    // The beam holds at least one step beyond its growth (or, for a life under one step, never
    // grows), so the damage share never divides by zero.
    return std::clamp((1.0 / Speed) * (Duration / 10.0), 0.0, std::max(Duration - 1.0, 0.0));
}

// The fields are stored before the speed check, so a refused beam still records its shooter and
// target.
bool TBeam::Fire(Object_ID shooter_id, Object_ID target_id, uint16_t weapon_component_id, bool hits) {
    Shooter_ID = shooter_id;
    Target_ID = target_id;
    Weapon_Component_ID = weapon_component_id;
    Hits = hits;
    if (!(Speed > 0.0)) {
        Write_Log(Beam_Log_Ships, "Beam " + platform::Int_To_Str(ID) + " has no beam effect speed; refused");
        return false;
    }
    TSpace_Object* shooter = Beam_Find(shooter_id);
    TSpace_Object* target = Beam_Find(target_id);
    const TShip_Component* weapon = Weapon();
    // A weapon without a positive Beam_Duration gets 50 steps. A miss quarters this, so 50 becomes
    // 12.5.
    Duration = weapon != nullptr ? static_cast<double>(weapon->Beam_Duration) : 0.0;
    if (Duration <= 0.0) Duration = 50.0;
    if (!hits) Duration /= 4.0;
    TD3DVector min, max;
    if (target != nullptr) {
        target->Get_Bounds(min, max);
        Target_Radius = target->Radius;
    }
    // Each coin flip of Random_Range(1, 2) picks a sign. Z sits 2 units above the target's top
    // bound or 2 below its bottom bound, and Get_End_Point adds it to the aim line.
    Miss_Offset.x = static_cast<float>(1.001 * Target_Radius * (Random_Range(1, 2) == 1 ? -1.0 : 1.0));
    Miss_Offset.y = static_cast<float>(1.001 * Target_Radius * (Random_Range(1, 2) == 1 ? -1.0 : 1.0));
    Miss_Offset.z = Random_Range(1, 2) == 1 ? max.z + 2.0f : min.z - 2.0f;
    // A miss runs on past the target by twice its radius.
    Miss_Reach = 2.0 * Target_Radius;
    if (shooter != nullptr && target != nullptr) {
        Fire_Distance = shooter->Distance_To_Object(target);
        if (const auto* ship = dynamic_cast<const TXFile_Object*>(shooter);
            ship != nullptr && shooter->Get_Class_ID() == Space_Object_Class::Ship)
            Colour = ship->Firing_Flash_Colour;
        // Only a hit on a ship can stop on a shield, and only when the shield facing the shooter
        // is above half.
        if (target->Get_Class_ID() == Space_Object_Class::Ship && hits)
            if (const auto* target_ship = dynamic_cast<const TShip_Facts*>(target))
                Shield_Stop = target_ship->Get_Facing_Shield(shooter->Position) > 0.5;
        // The endpoints are set here so that Is_Visible and Distance_To_Camera have values before
        // the first Update.
        Start_Point = shooter->Position;
        Get_End_Point(End_Point);
        Mid_Point = Beam_Midpoint(Start_Point, End_Point);
    }
    if (const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index)) {
        // The weapon's own sound wins over the effect's. The sound plays at Position, which
        // Fire_Beam sets before calling Fire.
        const bool own = weapon != nullptr && !weapon->Sound_Filename.empty();
        Sound_Handle = Play_Sound_At_Position(own ? weapon->Sound_Filename : effect->Sound_Filename, 0, Position.x,
                                              Position.y, Position.z);
    }
    return true;
}

// With no target, the result stays at Start_Point and the beam has no length.
void TBeam::Get_End_Point(TD3DVector& e) const {
    e = Start_Point;
    const TSpace_Object* target = Beam_Find(Target_ID);
    if (target == nullptr) return;
    const TD3DVector t = target->Position;
    // Miss: the aim line is lifted or lowered by Miss_Offset.z and then lengthened by Miss_Reach.
    // For example, a target 100 units away with radius 10 puts the end about 120 units out.
    if (!Hits) {
        TD3DVector d = t - Start_Point;
        d.z += Miss_Offset.z;
        const float length = Vector_Length(d);
        const TD3DVector n = length > 0.0f ? d / length : d;
        e = Start_Point + d + n * static_cast<float>(Miss_Reach);
    } else if (Shield_Stop) {
        const TD3DVector d = t - Start_Point;
        const float length = Vector_Length(d);
        const TD3DVector n = length > 0.0f ? d / length : d;
        e = t - n * static_cast<float>(target->Radius);
    } else {
        e = t;
    }
}

void TBeam::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    // Steps that are not due do nothing more, and a finished beam only makes sure its sound is
    // off.
    if (!Step_Due() || Finished) {
        if (Finished) Stop_Beam_Sound();
        return;
    }
    // A beam without speed cannot grow: it ends at once.
    if (!(Speed > 0.0)) {
        Finish();
        Reset_Step_Accumulator();
        return;
    }
    // These coordinates start at the present position and become the drawn start point, so the
    // object's position tracks the beam's start.
    double x = Position.x, y = Position.y, z = Position.z;
    bool done = false;
    bool lost = false;
    const double ramp = Ramp();

    Anim_Timer += Time_Scale(1.0);
    // The frames advance once the timer passes 2, and they wrap back to 1 after the effect's last
    // frame. A missing effect keeps the frame at 1.
    if (Anim_Timer > 2.0) {
        Anim_Timer = 0.0;
        const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
        if (++Frame > (effect != nullptr ? effect->Number_Of_Frames : 0)) Frame = 1;
        const TBitmap_Effect* flare = Get_Bitmap_Effect(Flare_Effect_Index);
        if (++Flare_Frame > (flare != nullptr ? flare->Number_Of_Frames : 0)) Flare_Frame = 1;
    }
    // The damage uses the share Update computed on the previous step, so it lags the drawing by
    // one step.
    if (Damage_Fraction > 0.0) Apply_Damage();
    Age += Time_Scale(1.0);
    if (Age > Duration) done = true;

    TSpace_Object* shooter = Beam_Find(Shooter_ID);
    if (shooter == nullptr) {
        done = true;
    } else {
        // The target counts as lost when it is gone or when a shooting ship no longer has it in
        // the arc of this firing point. A shooter that is not a TShip never loses its target while
        // the target exists.
        lost = true;
        const TSpace_Object* target = Beam_Find(Target_ID);
        const auto* shooter_ship = dynamic_cast<const TShip*>(shooter);
        if (target != nullptr &&
            (shooter_ship == nullptr || shooter_ship->Is_Target_In_Arc(*target, Firing_Point_Index)))
            lost = false;
    }
    // Losing the target jumps Age to the start of the retraction, so the beam pulls back at once.
    // A beam already retracting is not set back.
    if (lost && Duration - ramp > Age) Age = Duration - ramp;

    Flare_Visible = false;
    Drawn = false;
    Hitting = false;
    if (shooter != nullptr) {
        Drawn = true;
        Hitting = Hits;
        TD3DVector s;
        shooter->Transform_Point(Local_Firing_Point, s);
        TD3DVector e;
        Get_End_Point(e);
        Flare_Visible = true;
        // The hold phase spreads the full damage across its steps. For example, Duration 50 and
        // ramp 10 give 1/40 per step at normal time rate.
        Damage_Fraction = Time_Scale(1.0) / (Duration - ramp);
        // Growing: the end sits (Age + 1) / ramp of the way out. Age 4 with ramp 10 puts it at
        // half length, and no damage is dealt yet.
        if (Age + 1.0 < ramp) {
            const auto f = static_cast<float>((Age + 1.0) / ramp);
            e = s + (e - s) * f;
            Hitting = false;
            Damage_Fraction = 0.0;
        }
        // Retracting: the start moves toward the end. With Duration 50 and ramp 10, Age 45 leaves
        // half the beam, and the flare is hidden.
        if (Duration - ramp < Age) {
            const auto f = static_cast<float>(1.0 - (Age - (Duration - ramp)) / ramp);
            s = e + (s - e) * f;
            Flare_Visible = false;
        }
        Start_Point = s;
        End_Point = e;
        Mid_Point = Beam_Midpoint(s, e);
        // Only one shield flash is spawned per beam. Its ID stays set until Finish.
        if (Shield_Stop && Hitting && Shield_Hit_ID == 0) Spawn_Shield_Hit();
        x = s.x;
        y = s.y;
        z = s.z;
    }
    // Sparks depend on Hits and not on Hitting, so they can still be spawned when the shooter is
    // gone. Spawn_Burn_Spark suppresses them while the beam is growing.
    if (!Shield_Stop && Hits) Spawn_Burn_Spark();
    if (Sound_Handle > 0) Update_Sound_Position(Sound_Handle, Position.x, Position.y, Position.z);
    if (!done && Path_Blocked()) done = true;
    if (done) Finish();
    // The position is still written after Finish, so the sound and the drawing stay at the last
    // start point.
    Set_Position(x, y, z);
    Reset_Step_Accumulator();
}

// Zeroing Damage_Fraction stops any further damage from Apply_Damage.
void TBeam::Finish() {
    Finished = true;
    Age = 0.0;
    Damage_Fraction = 0.0;
    if (Space_Object_List != nullptr) Space_Object_List->Remove_By_ID(ID);
    // A shield flash that still exists is told to stop looping. Any other object under that ID is
    // removed outright.
    if (Shield_Hit_ID > 0) {
        if (auto* flash = dynamic_cast<TShield_Hit*>(Beam_Find(Shield_Hit_ID)))
            flash->Stop_Looping();
        else if (Space_Object_List != nullptr)
            Space_Object_List->Remove_By_ID(Shield_Hit_ID);
    }
    Shield_Hit_ID = 0;
    Stop_Beam_Sound();
}

void TBeam::Apply_Damage() {
    TSpace_Object* target = Beam_Find(Target_ID);
    const TShip_Component* weapon = Weapon();
    if (target == nullptr || !Hits || weapon == nullptr) return;
    // The damage is the weapon's damage at the range measured when the beam was fired, scaled by
    // this step's share.
    const double amount = weapon->Damage_At_Distance(Fire_Distance) * Damage_Fraction;
    target->Take_Damage(Shooter_ID, weapon->Damage_Type, amount, Position, false, true);
}

void TBeam::Spawn_Burn_Spark() {
    // Sparks appear only after the growth, on about one due step in five, where 1..100 must roll
    // 20 or below.
    if (Age + 1.0 < Ramp() || Space_Object_List == nullptr) return;
    if (Random_Range(1, 100) > 20) return;
    auto spark = std::make_unique<TExplosion>();
    spark->Set_Effect("Weapon Explosion");
    spark->Set_Position(End_Point.x, End_Point.y, End_Point.z);
    const TD3DVector back = Start_Point - End_Point;
    const float length = Vector_Length(back);
    // The spark drifts back along the beam toward the shooter, at one thirtieth of the target's
    // radius per step.
    if (length > 0.0f) spark->Set_Velocity(back / length * static_cast<float>(Target_Radius / 30.0));
    spark->Set_DirectX(DirectX);
    spark->Set_Owner(Owner);
    spark->Set_Delay(0);
    Space_Object_List->Add(std::move(spark));
}

void TBeam::Spawn_Shield_Hit() {
    // The target or the weapon may be gone by now.
    const TShip_Component* weapon = Weapon();
    // Shield_Hit_ID is set only when a flash is actually added, so a skipped attempt is retried on
    // a later step.
    if (Space_Object_List == nullptr || weapon == nullptr || Beam_Find(Target_ID) == nullptr) return;
    auto flash = std::make_unique<TShield_Hit>();
    flash->Setup(Shooter_ID, Target_ID, Local_Firing_Point, weapon->Beam_Color, true, true);
    flash->Set_DirectX(DirectX);
    flash->Set_Owner(Owner);
    flash->Set_Delay(0);
    Shield_Hit_ID = Space_Object_List->Add(std::move(flash));
}

bool TBeam::Touches_Object(TSpace_Object& other, const TD3DVector& p) const {
    // A cheap radius check comes first, and Hit_Test runs only when the two spheres can overlap.
    if (Radius + other.Radius < other.Distance_To_Point(p)) return false;
    TD3DVector hit_point;
    return other.Hit_Test(p, hit_point, 1.0, 0.0);
}

bool TBeam::Path_Blocked() {
    if (Space_Object_List == nullptr) return false;
    for (int i = 1; i <= Beam_Path_Samples; ++i) {
        // The sample fractions are 0.025, 0.075 and so on up to 0.975: the centres of 20 equal
        // segments, with the endpoints themselves never sampled.
        const auto f = static_cast<float>((i - 1) * 0.05 + 0.025);
        const TD3DVector p = Start_Point + (End_Point - Start_Point) * f;
        int32_t found = 0;
        TObject_ID_Array<10> ids{};
        Space_Object_List->Get_IDs_Near_Point(p, found, ids, Radius, 0.0);
        for (int32_t k = 1; k <= found; ++k) {
            const Object_ID id = ids[k];
            // The beam, its shooter and its target never block it. Any other object found near a
            // sample that passes Touches_Object ends the beam.
            if (id == ID || id == Shooter_ID || id == Target_ID) continue;
            TSpace_Object* other = Beam_Find(id);
            if (other != nullptr && Touches_Object(*other, p)) return true;
        }
    }
    return false;
}

bool TBeam::Is_Visible() const {
    if (Finished || Display_Object == nullptr) return false;
    const auto r = static_cast<float>(Radius);
    // Testing the midpoint and both ends keeps a long beam visible when only part of it is on
    // screen.
    return Display_Object->Is_Sphere_Visible(Mid_Point, r) || Display_Object->Is_Sphere_Visible(Start_Point, r) ||
           Display_Object->Is_Sphere_Visible(End_Point, r);
}

double TBeam::Distance_To_Camera() const {
    // Without a display object the camera is taken to be at the origin.
    const TD3DVector camera = Display_Object != nullptr ? Display_Object->Camera_Position : TD3DVector{};
    double best = 99999999.0;
    // The nearest of the three points sets the depth-sort distance.
    for (const TD3DVector& p : {Mid_Point, Start_Point, End_Point}) best = std::min<double>(best, Vector_Length(camera - p));
    return best;
}

void TBeam::Render() {
    if (!Drawn || Finished || Display_Object == nullptr) return;
    const TBitmap_Effect* effect = Get_Bitmap_Effect(Effect_Index);
    const TBitmap_Effect_Frame* frame = Sprite_Frame(effect, Frame);
    TMesh_Device* device = Mesh_Device_Of(DirectX);
    if (frame != nullptr && device != nullptr) {
        Set_Sprite_Render_States(false);
        // The quad's side is at right angles to both the beam and the line of sight, so the ribbon
        // faces the camera with half-width Radius.
        TD3DVector side = Vector_Cross(End_Point - Start_Point, Display_Object->Camera_Position - Start_Point);
        const float length = Vector_Length(side);
        if (length > 0.0f) side = side / length;
        side = side * static_cast<float>(Radius);
        // The quad is in world coordinates.
        auto& d3d = device->D3DDevice();
        TD3DMatrix saved;
        // The world transform is saved and restored around the draw, so objects drawn later keep
        // their own matrices.
        d3d.GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
        d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Identity_Matrix());
        Build_Sprite_Quad(Vertices, {Start_Point + side, Start_Point - side, End_Point - side, End_Point + side}, *frame);
        Draw_Sprite_Quad(DirectX, *effect, Vertices);
        d3d.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    }
    if (Flare_Visible) Render_Firing_Flare(Start_Point);
}

void TBeam::Render_Firing_Flare(const TD3DVector& p) {
    const TBitmap_Effect* flare = Get_Bitmap_Effect(Flare_Effect_Index);
    if (Sprite_Frame(flare, Flare_Frame) == nullptr || Display_Object == nullptr) return;
    // The flare is tinted through the ambient colour from Colour, which a ship shooter sets from
    // its firing flash colour in Fire.
    Display_Object->Set_Ambient_Color(Bright_Colour(Colour));
    Draw_Billboard_Sprite(DirectX, flare, Flare_Frame, p, static_cast<float>(flare->Width / 2.0),
                          static_cast<float>(flare->Height / 2.0), true, static_cast<float>(Flare_Radius), true,
                          flare_quad_);
}

// The field order here must match Load_From_Stream exactly. Speed, Radius and the flare are not
// written.
bool TBeam::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Effect_Index);
    Io_Write_Word(stream, Target_ID);
    Io_Write_Word(stream, Shooter_ID);
    Io_Write_Real(stream, Target_Radius);
    Io_Write_Real(stream, Age);
    Io_Write_Real(stream, Duration);
    Io_Write_Real(stream, Damage_Fraction);
    Io_Write_Vector(stream, Local_Firing_Point);
    Io_Write_Word(stream, Firing_Point_Index);
    Io_Write_Boolean(stream, Finished);
    Io_Write_Word(stream, Frame);
    Io_Write_Real(stream, Anim_Timer);
    Io_Write_Word(stream, Weapon_Component_ID);
    Io_Write_Boolean(stream, Hits);
    Io_Write_Vector(stream, Miss_Offset);
    Io_Write_Real(stream, Miss_Reach);
    Io_Write_Real(stream, Fire_Distance);
    Io_Write_D3DColor(stream, Colour);
    Io_Write_Boolean(stream, Shield_Stop);
    Io_Write_Boolean(stream, Hitting);
    Io_Write_Word(stream, Shield_Hit_ID);
    return true;
}

bool TBeam::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    // Saves at version 1.02 or earlier hold Age and Anim_Timer as words, and these are widened to
    // real numbers here.
    const bool old = Save_Version_At_Most("1.02");
    Effect_Index = Io_Read_Word(stream);
    Target_ID = Io_Read_Word(stream);
    Shooter_ID = Io_Read_Word(stream);
    Target_Radius = Io_Read_Real(stream);
    Age = old ? static_cast<double>(Io_Read_Word(stream)) : Io_Read_Real(stream);
    Duration = Io_Read_Real(stream);
    Damage_Fraction = Io_Read_Real(stream);
    Local_Firing_Point = Io_Read_Vector(stream);
    Firing_Point_Index = Io_Read_Word(stream);
    Finished = Io_Read_Boolean(stream);
    Frame = Io_Read_Word(stream);
    Anim_Timer = old ? static_cast<double>(Io_Read_Word(stream)) : Io_Read_Real(stream);
    Weapon_Component_ID = Io_Read_Word(stream);
    Hits = Io_Read_Boolean(stream);
    Miss_Offset = Io_Read_Vector(stream);
    Miss_Reach = Io_Read_Real(stream);
    Fire_Distance = record_io::Read_Distance(stream);
    Colour = Io_Read_D3DColor(stream);
    Shield_Stop = Io_Read_Boolean(stream);
    Hitting = Io_Read_Boolean(stream);
    Shield_Hit_ID = Io_Read_Word(stream);
    // This rebuilds the effect-derived fields. A beam whose effect now has no speed ends on its
    // first Update.
    Apply_Effect();
    return true;
}

// The order of calls matters. The position is set first because Fire plays the sound there. The
// effect is set before Fire because Fire refuses a beam without speed.
void TShip::Fire_Beam(const TShip_Component& component, Object_ID target_id, bool hit, const TD3DVector& world_point,
                      const TD3DVector& model_point, uint16_t firing_point) {
    if (Space_Object_List == nullptr) return;
    auto beam = std::make_unique<TBeam>();
    beam->Set_Position(world_point.x, world_point.y, world_point.z);
    beam->Set_DirectX(DirectX);
    beam->Set_Owner(Owner);
    beam->Set_Effect(component.Display_Effect_Name);
    // A beam that cannot grow is not added.
    if (!beam->Fire(ID, target_id, component.ID, hit)) return;
    // The firing point is stored only after Fire accepts the beam, and Update reads it to place
    // the start on the shooter.
    beam->Set_Firing_Point(model_point, firing_point);
    Space_Object_List->Add(std::move(beam));
}
