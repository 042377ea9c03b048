#pragma once
// The harness shared by the fuzz targets over space-object records: the first byte picks the class,
// the rest is the save stream. A bad record is refused with an error; a record that loads is
// exercised, saved and loaded again. Nothing may crash or hang.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "foundation/save_stream.h"
#include "simulation/objects/space_object.h"

template <typename Make, typename Exercise>
int Fuzz_Object_Record(const uint8_t* data, size_t size, Make make, Exercise exercise) {
    if (size < 1) return 0;
    std::unique_ptr<TSpace_Object> object = make(data[0]);
    try {
        TSave_Reader reader = TSave_Reader::From_Bytes(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        Cipher_Begin_Read(reader);
        object->Load_From_Stream(reader);
    } catch (const std::exception&) {
        return 0;
    }
    exercise(*object);
    try {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        object->Save_To_Stream(writer);
        TSave_Reader again = TSave_Reader::From_Bytes(writer.Bytes());
        Cipher_Begin_Read(again);
        make(data[0])->Load_From_Stream(again);
    } catch (const std::exception&) {
        // A loaded word field may not fit its word on writing (a range failure), nothing worse.
    }
    return 0;
}
