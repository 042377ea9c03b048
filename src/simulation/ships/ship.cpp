/*
 * Implements the ship operations that live outside the step, AI, weapons and damage parts. The
 * constructor creates the inventory and an AI mind sized to the current campaign system, and
 * staggers the periodic timers. The file also covers mesh loading with its glow and light effects,
 * capped refills and additions of crew, energy and shields, release of the looping engine sound,
 * and the quarter of the ship a world point falls in.
 */
#include "simulation/ships/ship.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "gamedata/bitmap_effects.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/effects/effect_types.h"
#include "simulation/objects/heading.h"
#include "simulation/ships/inventory_list.h"

namespace {

constexpr double Two_Pi = 2.0 * std::numbers::pi;

// lo..hi, wrapping past 0 when lo > hi; both ends included.
bool In_Arc(double c, double lo, double hi) {
    // The wrapping case is used when an arc crosses zero. For example, with lo 7π/4 and hi π/4, c
    // = 0.1 passes because c <= hi.
    return lo <= hi ? (lo <= c && c <= hi) : (c >= lo || c <= hi);
}

}  // namespace

// Without a Campaign the AI mind is given a 0 by 0 system.
TShip::TShip()
    : Inventory(std::make_unique<TInventory_List>()),
      AI_Mind(std::make_unique<TAI_Mind>(Campaign ? Campaign->System_Width : 0, Campaign ? Campaign->System_Height : 0)) {
    // Ships made together spread their periodic work over different steps.
    Think_Timer = Random_Range(1, 300);
    // Proximity and replan timers start at whole multiples of 1000 ms and 20 ms.
    Proximity_Timer = 1000 * Random_Range(0, 5);
    Replan_Timer = 20 * Random_Range(0, 5);
    Autofire_Timer = Random_Range(0, 500);
    Speech_Timer = Random_Range(0, 1000);
}

TShip::~TShip() {
    // Runs on destruction so the looping engine sound does not outlive the ship.
    Release_Engine_Sound();
}

void TShip::Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                      const std::string& transparent_texture_name, bool create) {
    TXFile_Object::Load_Mesh(xfile_name, texture_name, transparent_texture_name, create);
    // Effect lookups happen only when the mesh is created. A missing glow leaves
    // Engine_Glow_Effect unchanged and shows a message. The yellow light is stored even when the
    // lookup returns 0.
    if (!create) return;
    if (const uint16_t glow = Find_Bitmap_Effect(5, "Engine Glow Standard", "Engine Glow Standard"); glow != 0)
        Engine_Glow_Effect = glow;
    else
        Show_Message_Box("Error", "Unable to find Engine Glow Effect \"Engine Glow Standard\".");
    Yellow_Light_Effect = Find_Bitmap_Effect(1, "Blinking Light Standard", "Yellow Blinking Light");
    Blink_State = 1;
}

void TShip::Set_Destination(double x, double y) {
    TXFile_Object::Set_Destination(x, y);
    // The base object always receives the destination, but a dying ship keeps its own
    // Destination_X/Y.
    if (Dying) return;
    Destination_X = x;
    Destination_Y = y;
}

double TShip::Get_Armor(int32_t facing) const {
    return std::trunc(Armor[facing]);
}

double TShip::Get_Effect_Total(uint8_t effect_type) const {
    return Inventory->Effect_Total(effect_type, Mount_Count());
}

double TShip::Get_Facing_Effect_Total(uint8_t effect_type, uint8_t facing) const {
    return Inventory->Facing_Effect_Total(effect_type, Mount_Count(), facing);
}

void TShip::Refill_Shields() {
    for (int32_t f = 1; f <= 4; ++f) Shields[f] = Shields_Max[f];
}

// For example, Crew 95.5 with Crew_Max 100 plus 10 gives 100.
void TShip::Add_Crew(int32_t amount) {
    Crew += amount;
    if (Crew > Crew_Max) Crew = Crew_Max;
}

void TShip::Add_Energy(int32_t amount) {
    Energy += amount;
    if (Energy > Energy_Max) Energy = Energy_Max;
}

void TShip::Add_Shield(int32_t facing, int32_t amount) {
    Shields[facing] += amount;
    if (Shields[facing] > Shields_Max[facing]) Shields[facing] = Shields_Max[facing];
}

void TShip::Set_Intelligence_Category(int32_t value) {
    // For example, 300 becomes 255 and -4 becomes 0.
    Intelligence_Category = static_cast<uint16_t>(std::clamp(value, 0, 255));
}

void TShip::Release_Engine_Sound() {
    // Nothing happens without a sound name or with a handle below 1. Resetting the handle to 0
    // makes a second call, such as the destructor's, do nothing.
    if (Engine_Sound.empty() || Engine_Sound_Handle < 1) return;
    ::Release_Looping_Sound(Engine_Sound_Handle);
    Engine_Sound_Handle = 0;
}

uint8_t TShip::Get_Hit_Facing(const TD3DVector& point) const {
    // Both offsets are divided by the same positive number, so the angle is unchanged.
    double c = std::atan2((point.y - Position.y) / 10.0, (point.x - Position.x) / 10.0);
    if (c < 0.0) c += Two_Pi;
    // After the π/2 shift, a point straight along +y from a ship at Heading 0 gives c = 0.
    c = ::Wrap_Heading(c - std::numbers::pi / 2.0);
    const double b1 = ::Wrap_Heading(Heading + 7.0 * std::numbers::pi / 4.0);
    const double b2 = ::Wrap_Heading(Heading + 5.0 * std::numbers::pi / 4.0);
    const double b3 = ::Wrap_Heading(Heading + 3.0 * std::numbers::pi / 4.0);
    const double b4 = ::Wrap_Heading(Heading + std::numbers::pi / 4.0);
    // The quarters are tested in the order 4, 3, 2, 1 with inclusive ends, so a point exactly on a
    // boundary takes the later quarter. For example, c == b3 gives 3. At Heading 0, facing 1 spans
    // 7π/4 around through zero to π/4.
    uint8_t facing = 1;
    if (In_Arc(c, b4, b3)) facing = 4;
    if (In_Arc(c, b3, b2)) facing = 3;
    if (In_Arc(c, b2, b1)) facing = 2;
    if (In_Arc(c, b1, b4)) facing = 1;
    return facing;
}

uint8_t TShip::Get_Shield_Kind() const {
    // A ship with both phased and ordinary shields gets 1.
    return Get_Effect_Total(Effect::Phased_Shields_Maximum) > 0.0 && Get_Effect_Total(Effect::Shields_Maximum) == 0.0
               ? 2
               : 1;
}
