// The records of ring explosions, smoke, embers, mines, cargo pods and beams over arbitrary
// bytes: the first byte picks the class, the rest is the save stream. A bad record is refused with
// an error; nothing crashes or hangs, and a record that loads steps, saves and loads again.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "object_record_fuzz.h"
#include "simulation/weapons/beam.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/ember.h"
#include "simulation/weapons/mine.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/smoke.h"

namespace {

std::unique_ptr<TSpace_Object> Make(uint8_t selector) {
    switch (selector % 6) {
        case 0: return std::make_unique<TRing_Explosion>();
        case 1: return std::make_unique<TSmoke>();
        case 2: return std::make_unique<TEmber>();
        case 3: return std::make_unique<TMine>();
        case 4: return std::make_unique<TCargo>();
        default: return std::make_unique<TBeam>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz_Object_Record(data, size, Make, [](TSpace_Object& object) {
        for (int i = 0; i < 3; ++i) object.Update(TSpace_Object::Step_Ms);
        object.Render();
    });
}
