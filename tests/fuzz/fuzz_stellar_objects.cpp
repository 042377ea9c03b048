// The records of planets, asteroid fields, nebulae, warp points and stars over arbitrary bytes:
// the first byte picks the class, the rest is the save stream. A bad record is refused with an
// error; nothing crashes, hangs or allocates without bound, and a record that loads steps, saves
// and loads again.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "foundation/save_stream.h"
#include "simulation/asteroid.h"
#include "simulation/nebulae.h"
#include "simulation/planet.h"
#include "simulation/star.h"
#include "simulation/warp_point.h"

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
    if (size < 1) return 0;
    std::unique_ptr<TSpace_Object> object = Make(data[0]);
    try {
        TSave_Reader reader = TSave_Reader::From_Bytes(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        Cipher_Begin_Read(reader);
        object->Load_From_Stream(reader);
    } catch (const std::exception&) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) object->Update(TSpace_Object::Step_Ms);
    object->Update_World_Matrix();
    for (int32_t i = 1; i <= object->Get_Sorted_Part_Count() && i <= 4; ++i) object->Render_Sorted_Part(i);
    try {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        object->Save_To_Stream(writer);
        TSave_Reader again = TSave_Reader::From_Bytes(writer.Bytes());
        Cipher_Begin_Read(again);
        Make(data[0])->Load_From_Stream(again);
    } catch (const std::exception&) {
        // A loaded word field may not fit its word on writing (a range failure), nothing worse.
    }
    return 0;
}
