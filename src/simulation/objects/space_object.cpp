/*
 * Gives every space object its neutral defaults, its fixed-step timing, its distance and
 * visibility questions, and the contact search that moving objects run. Find_Collision takes the
 * grid's candidates from the global object list and turns each ID back into an object. It hands
 * each one to Check_Collision, which tests the radii first and only then a ship's facing shield or
 * the other object's own Hit_Test. Ships of one wing are passed over after contact is found. The
 * map and radar rules build on each other: radar shows everything the system map shows, plus some
 * shots and cargo within range.
 */
#include "simulation/objects/space_object.h"

#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/checked.h"
#include "foundation/utilities.h"
#include "simulation/objects/space_object_list.h"

// The accumulator starts at a random offset drawn from 0..Step_Ms - 1, so objects made in the same
// frame need not all come due on the same frame.
TSpace_Object::TSpace_Object() : Step_Accumulator(Random_Range(0, Step_Ms - 1)) {}

TSpace_Object::~TSpace_Object() = default;

double TSpace_Object::Get_Rotation_Z() const { return 0.0; }
double TSpace_Object::Get_Rotation_Y() const { return 0.0; }
double TSpace_Object::Get_Rotation_X() const { return 0.0; }
std::string TSpace_Object::Get_XFile_Name() const { return {}; }
std::string TSpace_Object::Get_Texture_Name() const { return {}; }
std::string TSpace_Object::Get_Transparent_Texture_Name() const { return {}; }
double TSpace_Object::Get_Speed() const { return 0.0; }
bool TSpace_Object::Can_Be_Hit() const { return true; }

// Without a display object there is no camera, and 0.0 is returned as the distance.
double TSpace_Object::Distance_To_Camera() const {
    if (Display_Object == nullptr) return 0.0;
    return Vector_Length(Display_Object->Camera_Position - Position);
}

void TSpace_Object::Set_Position(double x, double y, double z) {
    Position = TD3DVector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void TSpace_Object::Set_Object_ID(Object_ID id) { ID = id; }
void TSpace_Object::Set_DirectX(TWDirectX* directx) { DirectX = directx; }
void TSpace_Object::Set_Owner(TMain_Window_Services* owner) { Owner = owner; }
void TSpace_Object::Load_Mesh(const std::string&, const std::string&, const std::string&, bool) {}
void TSpace_Object::Render() {}
void TSpace_Object::Update_World_Matrix() {}

// This only gathers time. With the accumulator at 7 and a 16 ms frame it reaches 23, Step_Due
// turns true, and the deriving class steps once and resets. The sum goes through
// platform::Checked_Add, not plain addition.
void TSpace_Object::Update(int32_t elapsed_ms) {
    Step_Accumulator = platform::Checked_Add(Step_Accumulator, elapsed_ms);
}

bool TSpace_Object::Is_Depth_Sorted() const { return false; }
void TSpace_Object::Transform_Point(const TD3DVector&, TD3DVector& out) const { out = TD3DVector{}; }

void TSpace_Object::Get_Bounds(TD3DVector& min, TD3DVector& max) const {
    min = TD3DVector{};
    max = TD3DVector{};
}

double TSpace_Object::Get_Radius() const { return Radius; }

// The object is never visible without a display object; otherwise the display's sphere test uses
// Radius around Position.
bool TSpace_Object::Is_Visible() const {
    return Display_Object != nullptr && Display_Object->Is_Sphere_Visible(Position, static_cast<float>(Radius));
}

void TSpace_Object::Set_Destination(double, double) {}
Object_ID TSpace_Object::Get_Target_ID() const { return 0; }
bool TSpace_Object::Has_Sorted_Parts() const { return false; }
int32_t TSpace_Object::Get_Sorted_Part_Count() const { return 0; }
double TSpace_Object::Get_Sorted_Part_Distance(int32_t) const { return 0.0; }
void TSpace_Object::Render_Sorted_Part(int32_t) {}
bool TSpace_Object::Hit_Test(const TD3DVector&, TD3DVector&, double, double) { return false; }
void TSpace_Object::Take_Damage(Object_ID, uint8_t, double, const TD3DVector&, bool, bool) {}
uint32_t TSpace_Object::Get_Map_Colour() const { return 0; }
int32_t TSpace_Object::Get_Radar_Point_Count() const { return 0; }

void TSpace_Object::Get_Radar_Point(int32_t, TD3DVector& pos, double& size, uint32_t& colour) const {
    pos = TD3DVector{};
    size = 0.0;
    colour = 0;
}

void TSpace_Object::Get_Velocity(TD3DVector& v) const { v = TD3DVector{}; }

void TSpace_Object::Set_Landing_Site(const std::string& name, const std::string& bitmap, double distance) {
    Landing_Site_Name = name;
    Landscape_Bitmap = bitmap;
    Landing_Distance = distance;
}

void TSpace_Object::Get_Position(double& x, double& y, double& z) const {
    x = Position.x;
    y = Position.y;
    z = Position.z;
}

// A null other gives 0.0, not an error.
double TSpace_Object::Distance_To_Object(const TSpace_Object* other) const {
    if (other == nullptr) return 0.0;
    return Distance_To_Point(other->Position);
}

// The float coordinates are widened before subtracting, so a small gap between two far-out
// positions is worked out in double.
double TSpace_Object::Distance_To_Point(const TD3DVector& p) const {
    const double dx = static_cast<double>(Position.x) - p.x;
    const double dy = static_cast<double>(Position.y) - p.y;
    const double dz = static_cast<double>(Position.z) - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool TSpace_Object::Check_Collision(TSpace_Object& other, TD3DVector& hit_point, bool& hit_shield,
                                    bool check_shields) {
    // The reach is how far this object moves in one step (Get_Speed) plus its own Radius, so the
    // test also takes in where it will be after the coming step.
    const double reach = Get_Speed() + Radius;
    const double distance = Distance_To_Point(other.Position);
    // hit_shield is cleared first, so a miss or a hull hit never reports a shield left over from
    // an earlier call.
    hit_shield = false;
    // Example: speed 5, radius 2 and other radius 10 give 17. At distance 18 there is no contact;
    // at 17 the finer tests run.
    if (other.Radius + reach < distance) return false;
    // Only a ship that implements TShip_Facts has facing shields. A facing shield above 0.5 counts
    // as a shield hit, placed at this object's own Position.
    if (check_shields && other.Get_Class_ID() == Space_Object_Class::Ship) {
        if (const auto* ship = dynamic_cast<const TShip_Facts*>(&other))
            hit_shield = ship->Get_Facing_Shield(Position) > 0.5;
    }
    if (hit_shield) {
        hit_point = Position;
        return true;
    }
    // Otherwise the other object decides, given this Position, 1.0 and this object's speed. The
    // base Hit_Test always answers false.
    return other.Hit_Test(Position, hit_point, 1.0, Get_Speed());
}

namespace {

// A carrier and its fighters fly as one wing, named by the carrier's ID; any other ship is a wing
// of its own. Ships of one wing never ram one another: a fighter is launched at its carrier's
// centre, where it stays until something moves it.
Object_ID Ship_Wing(const TSpace_Object& object, const TShip_Facts& ship) {
    // A fighter with carrier ID 0 is a wing of its own, like any other ship.
    return ship.Get_Is_Fighter() && ship.Get_Carrier_ID() != 0 ? ship.Get_Carrier_ID() : object.ID;
}

// 0 for what is not a ship.
Object_ID Wing_Of(const TSpace_Object& object) {
    if (object.Get_Class_ID() != Space_Object_Class::Ship) return 0;
    const auto* ship = dynamic_cast<const TShip_Facts*>(&object);
    // A ship-class object that does not implement TShip_Facts also gets 0, so it is never spared
    // as a wing mate.
    return ship != nullptr ? Ship_Wing(object, *ship) : 0;
}

}  // namespace

// Candidates come from the list's grid into a fixed array of ten, read 1-based up to found.
// hit_point and hit_shield are written by each Check_Collision, so they describe the returned
// object only when the result is true.
bool TSpace_Object::Find_Collision(Object_ID& hit_id, TD3DVector& hit_point, bool& hit_shield,
                                   bool check_shields, Object_ID exclude_id) {
    if (Space_Object_List == nullptr) return false;
    TObject_ID_Array<10> candidates;
    int32_t found = 0;
    Space_Object_List->Get_Collision_Candidates(*this, found, candidates);
    // The own wing is looked up only at the first ship the object touches: most searches touch none.
    Object_ID wing = 0;
    bool wing_known = false;
    for (int32_t i = 1; i <= found; ++i) {
        const Object_ID id = candidates[i];
        // The object never tests itself or exclude_id.
        if (id == ID || id == exclude_id) continue;
        TSpace_Object* other = Space_Object_List->Find_By_ID(id);
        // An ID the list no longer holds, or an object that can't be hit, is passed over before
        // any contact test.
        if (other == nullptr || !other->Can_Be_Hit()) continue;
        if (!Check_Collision(*other, hit_point, hit_shield, check_shields)) continue;
        if (other->Get_Class_ID() == Space_Object_Class::Ship) {
            if (!wing_known) {
                wing = Wing_Of(*this);
                wing_known = true;
            }
            // A wing of 0 means this object is not a ship, so no ship is ever passed over as a
            // wing mate.
            const auto* ship = wing != 0 ? dynamic_cast<const TShip_Facts*>(other) : nullptr;
            // Example: a fighter of carrier 12 has wing 12. Touching carrier 12, or another
            // fighter of carrier 12, it goes on to the next candidate.
            if (ship != nullptr && Ship_Wing(*other, *ship) == wing) continue;
        }
        hit_id = id;
        return true;
    }
    return false;
}

bool TSpace_Object::Is_Shown_As_Ship(const TD3DVector& viewer, double range) const {
    // The player's ship always shows. The ID != 0 test keeps an object that has no ID yet from
    // matching a Player_Ship_ID of 0.
    if (ID != 0 && ID == Player_Ship_ID) return true;
    // Bases, and ships that carry an event ID, show at any distance; other ships show only within
    // range of the viewer.
    if (Get_Space_Object_Type() == Space_Object_Type::Base) return true;
    if (const auto* ship = dynamic_cast<const TShip_Facts*>(this); ship != nullptr && !ship->Get_Event_ID().empty())
        return true;
    return Distance_To_Point(viewer) <= range;
}

bool TSpace_Object::Is_Shown_On_System_Map(const TD3DVector& viewer, double range) const {
    // With Show_Everything set, every object shows, whatever its class.
    if (Game_Options != nullptr && Game_Options->Show_Everything) return true;
    // Stellar objects always show and ships follow Is_Shown_As_Ship; every other class never shows
    // on the map.
    switch (Get_Class_ID()) {
        case Space_Object_Class::Planet:
        case Space_Object_Class::Asteroid:
        case Space_Object_Class::Nebulae:
        case Space_Object_Class::Warp_Point:
        case Space_Object_Class::Star:
            return true;
        case Space_Object_Class::Ship:
            return Is_Shown_As_Ship(viewer, range);
        default:
            return false;
    }
}

bool TSpace_Object::Is_Shown_On_Radar(const TD3DVector& viewer, double range) const {
    // Radar shows whatever the map shows, plus torpedoes, directed torpedoes, bolts and cargo
    // within range. Explosions, beams, mines, smoke and the other effects never show.
    if (Is_Shown_On_System_Map(viewer, range)) return true;
    switch (Get_Class_ID()) {
        case Space_Object_Class::Torpedo:
        case Space_Object_Class::Directed_Torpedo:
        case Space_Object_Class::Bolt:
        case Space_Object_Class::Cargo:
            return Distance_To_Point(viewer) <= range;
        default:
            return false;
    }
}
