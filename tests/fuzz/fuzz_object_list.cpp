// The object list's loader over arbitrary bytes: a bad system record is refused with an error; a
// bad header leaves the list as it was, a bad object record leaves it empty (the list is emptied
// before the new objects are built into it), never half loaded; nothing crashes, hangs or
// allocates without bound.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "foundation/save_stream.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"

namespace {

// A plain object of any class ID: the base record only.
template <uint8_t Class_ID>
class Plain_Object : public TSpace_Object {
public:
    uint8_t Get_Class_ID() const override { return Class_ID; }
    uint8_t Get_Space_Object_Type() const override { return Class_ID; }
};

template <uint8_t... Ids>
void Register_All(std::integer_sequence<uint8_t, Ids...>) {
    (Register_Space_Object_Class(Ids + 1, Creator_Of<Plain_Object<Ids + 1>>), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        // Class IDs 1..16; 17 stays unknown so the loader's refusal is fuzzed too.
        Register_All(std::make_integer_sequence<uint8_t, 16>{});
        return true;
    }();
    (void)registered;
    TSpace_Object_List list;
    list.Add(std::make_unique<Plain_Object<1>>());
    try {
        TSave_Reader reader = TSave_Reader::From_Bytes(std::string(reinterpret_cast<const char*>(data), size));
        Cipher_Begin_Read(reader);
        list.Load_From_Stream(reader, "", nullptr, nullptr);
    } catch (const std::exception&) {
        const bool as_it_was = list.Count() == 1 && list.Find_By_ID(1) != nullptr;
        if (!as_it_was && list.Count() != 0) __builtin_trap();
        return 0;
    }
    // A loaded list is sorted and searchable.
    for (int32_t i = 1; i <= list.Count(); ++i)
        if (list.Find_By_ID(list.Get_By_Index(i)->ID) != list.Get_By_Index(i)) __builtin_trap();
    list.Add(std::make_unique<Plain_Object<2>>());
    list.Update_All(20);
    list.Build_Occupancy_Grid();
    list.Purge_Removed();
    return 0;
}
