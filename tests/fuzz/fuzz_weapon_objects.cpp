// The records of torpedoes, directed torpedoes, bolts, explosions and shield flashes over arbitrary
// bytes: the first byte picks the class, the rest is the save stream. A bad record is refused with
// an error; nothing crashes or hangs, and a record that loads steps, saves and loads again.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "object_record_fuzz.h"
#include "simulation/weapons/bolt.h"
#include "simulation/weapons/directed_torpedo.h"
#include "simulation/effects/explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/weapons/torpedo.h"

namespace {

std::unique_ptr<TSpace_Object> Make(uint8_t selector) {
    switch (selector % 5) {
        case 0: return std::make_unique<TTorpedo>();
        case 1: return std::make_unique<TDirected_Torpedo>();
        case 2: return std::make_unique<TBolt>();
        case 3: return std::make_unique<TExplosion>();
        default: return std::make_unique<TShield_Hit>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz_Object_Record(data, size, Make, [](TSpace_Object& object) {
        try {
            for (int i = 0; i < 3; ++i) object.Update(TSpace_Object::Step_Ms);
        } catch (const std::exception&) {
            // A loaded timer at the end of its range overflows: the frame catches that and plays on.
        }
        object.Render();
    });
}
