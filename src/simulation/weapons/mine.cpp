/*
 * Runs the life of a laid mine, from laying through arming to its single detonation. Lay_Mine
 * builds the mine from a weapon component, and Setup derives the arming delay, blast radius and
 * mesh from that component. Each due step of Update spins and blinks the mine and advances the
 * arming timer. Once armed, Check_Trigger collects victims, damages each one, adds an explosion
 * and removes the mine. Saving writes the record, and loading rebuilds the mine through
 * Setup_Loaded, which can be run again later.
 */
#include "simulation/weapons/mine.h"

#include <array>
#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/sound_services.h"
#include "platform/sys/checked.h"
#include "simulation/effects/explosion.h"
#include "simulation/objects/object_id_array.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {
constexpr int32_t Mine_Yellow = 4;
// Update passes this as both the on and the off time, so the light changes every 500 ms.
constexpr int32_t Mine_Phase_Ms = 500;
// The build fails if the blink phase ever exceeds the longest phase the mesh object supports.
static_assert(Mine_Phase_Ms <= TPreset_Mesh_Object::Longest_Blink_Phase_Ms);
// An armed mine counts no further: its timer stops within one step of the fastest time rate
// past its delay.
constexpr int32_t Mine_Longest_Step_Ms = 8 * TSpace_Object::Step_Ms;
// Caps the victims of one blast; once the list is full, further candidates are not tested.
constexpr int Mine_Max_Victims = 20;
constexpr TD3DColor Mine_Flash_Red = 0xFF0000;
}  // namespace

// Setup's Choose_Light needs a colour, so one is set here; loading overwrites it from the record
// before Setup_Loaded runs.
TMine::TMine() { Light_Colour = Mine_Yellow; }

TShip_Component* TMine::Component() const {
    // A Component_ID of 0 means no component, and a missing list or entry also gives nullptr;
    // callers then fall back to defaults or do nothing.
    return Ship_Component_List != nullptr && Component_ID >= 1 ? Ship_Component_List->Get(Component_ID) : nullptr;
}

// Can run several times on one mine (when it is laid, when it is loaded, and again through
// Setup_Loaded), so each run rebuilds the derived state from the component.
void TMine::Setup(uint16_t component_id, Object_ID owner_id) {
    Component_ID = component_id;
    Owner_ID = owner_id;
    Armed = false;
    const TShip_Component* component = Component();
    if (component != nullptr) {
        // Activation time is in seconds and becomes milliseconds: 2.5 gives 2500.
        Arming_Delay = platform::Saturated_Trunc<int32_t>(component->Mine_Activation_Time * 1000.0);
        // The weapon's Max_Range doubles as the blast radius, used both for the neighbour search
        // and for the hit test.
        Blast_Radius = component->Max_Range;
    } else {
        // Without a component the mine arms after 2000 ms and keeps whatever Blast_Radius it
        // already had.
        Arming_Delay = 2000;
    }
    Choose_Light(Light_Colour);
    Use_Preset(component != nullptr ? component->XFile_Name : "Mine 1");
}

void TMine::Update(int32_t elapsed_ms) {
    // The base Update only accumulates time; arming and trigger checks run once per due step, not
    // once per frame.
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    Spin();
    Reset_Step_Accumulator();
    Blink(Mine_Phase_Ms, Mine_Phase_Ms);
    if (!Armed) {
        // Each step adds a time-scaled 20 ms. At a scale of 1 with a 2000 ms delay, step 100
        // reaches 2000, which is not greater, so the mine arms on step 101 at 2020.
        Arm_Timer += Time_Scale_Int(20);
        if (Arm_Timer > Arming_Delay) Armed = true;
    }
    // This is checked after arming, so a mine can go off on the same step it arms.
    if (Armed) Check_Trigger();
}

bool TMine::Test_Blast_Hit(TSpace_Object& obj, TD3DVector& hit_point, bool check_shields, bool& shielded,
                           double reach) {
    const double distance = obj.Distance_To_Point(Position);
    shielded = false;
    // Cheap sphere reject first. With radius 30 and reach 50 the limit is 80: an object at
    // distance 75 goes on to the next tests, one at 85 is rejected.
    if (obj.Radius + reach < distance) return false;
    if (check_shields && obj.Get_Class_ID() == Space_Object_Class::Ship) {
        // Only ships are checked for shields, and a facing shield above 0.5 counts as up. A failed
        // cast leaves shielded false.
        if (const auto* ship = dynamic_cast<const TShip_Facts*>(&obj)) shielded = ship->Get_Facing_Shield(Position) > 0.5;
    }
    if (shielded) {
        // A shield contact skips the mesh test and is reported at the mine's own position.
        hit_point = Position;
        return true;
    }
    // Without a shield contact, the mesh must come within 1.0 of the mine whatever the reach is.
    return obj.Hit_Test(Position, hit_point, 1.0, 0.0);
}

void TMine::Check_Trigger() {
    // Without a component or a list, an armed mine stays in place and tries again on the next
    // step.
    if (Component() == nullptr || Space_Object_List == nullptr) return;
    int32_t found = 0;
    TObject_ID_Array<10> ids{};
    // The IDs come back 1-based, counted by found, as the loop below reads them.
    Space_Object_List->Get_IDs_Near_Point(Position, found, ids, Blast_Radius, 0.0);
    std::array<Object_ID, Mine_Max_Victims> victims{};
    std::array<bool, Mine_Max_Victims> shielded_victims{};
    int count = 0;
    for (int32_t i = 1; i <= found && count < Mine_Max_Victims; ++i) {
        const Object_ID id = ids[i];
        // The mine lies inside its own search sphere, so it skips itself.
        if (id == ID) continue;
        TSpace_Object* obj = Space_Object_List->Find_By_ID(id);
        if (obj == nullptr) continue;
        TD3DVector hit_point;
        bool shielded = false;
        if (Test_Blast_Hit(*obj, hit_point, true, shielded, Blast_Radius)) {
            victims[count] = id;
            shielded_victims[count] = shielded;
            ++count;
        }
    }
    // With no victims the mine stays armed and waits for a later step.
    if (count == 0) return;
    // Every victim is known before any damage: a victim destroyed by the blast disturbs nothing.
    for (int i = 0; i < count; ++i) {
        // The flash goes before the damage, while the victim can still be found by
        // Spawn_Shield_Hit.
        if (shielded_victims[i]) Spawn_Shield_Hit(victims[i]);
        Apply_Blast_Damage(victims[i], shielded_victims[i]);
    }
    // Explode reads the mine's position and component, so it runs before the mine asks the list to
    // remove it.
    Explode();
    Space_Object_List->Remove_By_ID(ID);
}

void TMine::Apply_Blast_Damage(Object_ID victim_id, bool shielded) {
    // The victim is looked up again by ID, and one that is no longer found takes no damage.
    TSpace_Object* victim = Space_Object_List != nullptr ? Space_Object_List->Find_By_ID(victim_id) : nullptr;
    if (victim == nullptr) return;
    const TShip_Component* component = Component();
    if (component == nullptr) return;
    double d = victim->Distance_To_Point(Position);
    // A shielded victim is measured to its shield sphere: distance 40 with radius 30 gives 10.
    if (shielded) d -= victim->Radius;
    // The distance to the shield sphere is never below 0.
    if (d < 0.0) d = 0.0;
    // The weapon's falloff gives the amount, so a victim at the clamped distance 0 takes the
    // weapon's damage at distance 0.
    const double amount = component->Damage_At_Distance(d);
    // Owner_ID is credited as the attacker; both trailing flags are passed as true.
    victim->Take_Damage(Owner_ID, component->Damage_Type, amount, Position, true, true);
}

void TMine::Spawn_Shield_Hit(Object_ID victim_id) {
    // No flash is made for a victim no longer in the list.
    if (Space_Object_List == nullptr || Space_Object_List->Find_By_ID(victim_id) == nullptr) return;
    auto flash = std::make_unique<TShield_Hit>();
    flash->Setup(0, victim_id, Position, Mine_Flash_Red, false, false);
    flash->Set_DirectX(DirectX);
    flash->Set_Owner(Owner);
    flash->Set_Delay(0);
    Space_Object_List->Add(std::move(flash));
}

void TMine::Explode() {
    if (Space_Object_List == nullptr) return;
    const TShip_Component* component = Component();
    auto explosion = std::make_unique<TExplosion>();
    // Without a component a fixed effect name is used.
    explosion->Set_Effect(component != nullptr ? component->Explosion_Effect_Name : "Mine Explosion");
    explosion->Set_Position(Position.x, Position.y, Position.z);
    explosion->Set_DirectX(DirectX);
    explosion->Set_Owner(Owner);
    // A delay of 0 shows the explosion at once.
    explosion->Set_Delay(0);
    Space_Object_List->Add(std::move(explosion));
}

bool TMine::Save_To_Stream(TSave_Writer& stream) const {
    // The field order here must match Load_From_Stream exactly; Arm_Timer comes after the body.
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Component_ID);
    Io_Write_Word(stream, Owner_ID);
    Io_Write_DWord(stream, Arming_Delay);
    Io_Write_Real(stream, Blast_Radius);
    Io_Write_Boolean(stream, Armed);
    Io_Write_Byte(stream, Light_Colour);
    Save_Body(stream);
    Io_Write_DWord(stream, Arm_Timer);
    return true;
}

bool TMine::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Component_ID = Io_Read_Word(stream);
    Owner_ID = Io_Read_Word(stream);
    Arming_Delay = static_cast<int32_t>(Io_Read_DWord(stream));
    Blast_Radius = Io_Read_Real(stream);
    Armed = Io_Read_Boolean(stream);
    Light_Colour = Io_Read_Byte(stream);
    Load_Body(stream);
    // Kept apart from Arm_Timer, so a second run of Setup_Loaded starts again from the recorded
    // value.
    loaded_arm_timer_ = static_cast<int32_t>(Io_Read_DWord(stream));
    Setup_Loaded();
    Drop_To_Plane();
    return true;
}

void TMine::Setup_Loaded() {
    // Setup resets Armed and recomputes the delay and radius from the component, which may only
    // now be available.
    Setup(Component_ID, Owner_ID);
    // The recorded timer is passed with a limit of the delay plus the longest step, the furthest a
    // timer can count since counting stops once armed.
    Arm_Timer = Hold_Timer(loaded_arm_timer_, int64_t{Arming_Delay} + Mine_Longest_Step_Ms);
    // The armed state is rebuilt from the timer rather than taken from the saved flag.
    Armed = Arm_Timer > Arming_Delay;
}

void Setup_Loaded_Mines(const TSpace_Object_List& list) {
    // Indices run from 1 to Count, and objects that are not mines fail the cast and are skipped.
    for (int32_t i = 1; i <= list.Count(); ++i)
        if (auto* mine = dynamic_cast<TMine*>(list.Get_By_Index(i))) mine->Setup_Loaded();
}

Object_ID Lay_Mine(TSpace_Object& ship, const TShip_Component& component) {
    auto mine = std::make_unique<TMine>();
    TCampaign_Presets_Services* presets = Campaign != nullptr ? &Campaign->Presets() : nullptr;
    // A result of 0 means there is no campaign or no preset by that name; a null definition is
    // then copied.
    const int32_t preset = presets != nullptr ? presets->Find_By_Name(component.XFile_Name) : 0;
    mine->Set_Displayed_Name(component.Name);
    mine->Copy_Preset_Definition(preset > 0 ? presets->Get_Class(preset) : nullptr);
    mine->Set_Position(ship.Position.x, ship.Position.y, ship.Position.z);
    mine->Setup(component.ID, ship.ID);
    mine->Set_DirectX(ship.DirectX);
    mine->Set_Owner(ship.Owner);
    // Without a list the new mine is destroyed with its unique_ptr and 0 is returned.
    const Object_ID id = Space_Object_List != nullptr ? Space_Object_List->Add(std::move(mine)) : 0;
    // The sound plays even when the mine could not be added.
    Play_Sound_At_Position("Put Down Item In Space", 0, ship.Position.x, ship.Position.y, ship.Position.z);
    return id;
}
