/*
 * Turns a saved class ID into a fresh object through a table of creator functions indexed by class
 * ID. Register_Space_Object_Class fills or swaps slots and hands back the old creator, which the
 * scoped guard uses to put it back. Create_Space_Object_By_Class_ID only reads the table.
 * Registration has to happen before a load asks for a class, or the load gets nullptr back.
 */
#include "simulation/objects/space_object_factory.h"

#include <array>

#include "platform/sys/errors.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/weapons/beam.h"
#include "simulation/weapons/bolt.h"
#include "simulation/effects/cargo.h"
#include "simulation/weapons/directed_torpedo.h"
#include "simulation/effects/ember.h"
#include "simulation/effects/explosion.h"
#include "simulation/weapons/mine.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/ships/ship.h"
#include "simulation/effects/smoke.h"
#include "simulation/objects/space_object.h"
#include "simulation/stellar/star.h"
#include "simulation/weapons/torpedo.h"
#include "simulation/stellar/warp_point.h"

namespace {

// The creators by class ID; entry 0 unused.
std::array<TSpace_Object_Creator, Space_Object_Class::Last + 1>& Creators() {
    // The table is a function-local static, so it exists on first use, even from another file's
    // static initialiser, and every slot starts as nullptr.
    static std::array<TSpace_Object_Creator, Space_Object_Class::Last + 1> creators{};
    return creators;
}

}  // namespace

std::unique_ptr<TSpace_Object> Create_Space_Object_By_Class_ID(int32_t class_id) {
    // An unknown or unregistered ID yields nullptr rather than an exception, leaving the caller to
    // deal with a bad record.
    if (class_id < 1 || class_id > Space_Object_Class::Last) return nullptr;
    const TSpace_Object_Creator creator = Creators()[static_cast<std::size_t>(class_id)];
    return creator != nullptr ? creator() : nullptr;
}

TSpace_Object_Creator Register_Space_Object_Class(int32_t class_id, TSpace_Object_Creator creator) {
    // Registration, unlike creation, raises for an ID outside 1..Space_Object_Class::Last.
    if (class_id < 1 || class_id > Space_Object_Class::Last) throw platform::ERange_Error("Unknown space object class ID");
    TSpace_Object_Creator& slot = Creators()[static_cast<std::size_t>(class_id)];
    // The previous creator, nullptr included, is returned so the caller can restore it later.
    const TSpace_Object_Creator previous = slot;
    slot = creator;
    return previous;
}

// All 17 class IDs from 1 to 17 get a creator here. Each line writes its own slot, so the order of
// the lines doesn't matter, and a second call writes the same creators again.
void Register_Space_Object_Classes() {
    // Each concrete class adds its line here.
    Register_Space_Object_Class(Space_Object_Class::Planet, Creator_Of<TPlanet>);
    Register_Space_Object_Class(Space_Object_Class::Asteroid, Creator_Of<TAsteroid>);
    Register_Space_Object_Class(Space_Object_Class::Nebulae, Creator_Of<TNebulae>);
    Register_Space_Object_Class(Space_Object_Class::Warp_Point, Creator_Of<TWarp_Point>);
    Register_Space_Object_Class(Space_Object_Class::Star, Creator_Of<TStar>);
    Register_Space_Object_Class(Space_Object_Class::Torpedo, Creator_Of<TTorpedo>);
    Register_Space_Object_Class(Space_Object_Class::Directed_Torpedo, Creator_Of<TDirected_Torpedo>);
    Register_Space_Object_Class(Space_Object_Class::Explosion, Creator_Of<TExplosion>);
    Register_Space_Object_Class(Space_Object_Class::Bolt, Creator_Of<TBolt>);
    Register_Space_Object_Class(Space_Object_Class::Shield_Hit, Creator_Of<TShield_Hit>);
    Register_Space_Object_Class(Space_Object_Class::Ship, Creator_Of<TShip>);
    Register_Space_Object_Class(Space_Object_Class::Ring_Explosion, Creator_Of<TRing_Explosion>);
    Register_Space_Object_Class(Space_Object_Class::Smoke, Creator_Of<TSmoke>);
    Register_Space_Object_Class(Space_Object_Class::Ember, Creator_Of<TEmber>);
    Register_Space_Object_Class(Space_Object_Class::Mine, Creator_Of<TMine>);
    Register_Space_Object_Class(Space_Object_Class::Cargo, Creator_Of<TCargo>);
    Register_Space_Object_Class(Space_Object_Class::Beam, Creator_Of<TBeam>);
}
