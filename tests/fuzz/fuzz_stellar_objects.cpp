// The records of planets, asteroid fields, nebulae, warp points and stars over arbitrary bytes:
// the first byte picks the class, the rest is the save stream. A bad record is refused with an
// error; nothing crashes, hangs or allocates without bound, and a record that loads steps, saves
// and loads again.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "object_record_fuzz.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"

namespace {

std::unique_ptr<TSpace_Object> Make(uint8_t selector) {
    switch (selector % 5) {
        case 0: return std::make_unique<TPlanet>();
        case 1: return std::make_unique<TAsteroid>();
        case 2: return std::make_unique<TNebulae>();
        case 3: return std::make_unique<TWarp_Point>();
        default: return std::make_unique<TStar>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz_Object_Record(data, size, Make, [](TSpace_Object& object) {
        for (int i = 0; i < 3; ++i) object.Update(TSpace_Object::Step_Ms);
        object.Update_World_Matrix();
        for (int32_t i = 1; i <= object.Get_Sorted_Part_Count() && i <= 4; ++i) object.Render_Sorted_Part(i);
    });
}
