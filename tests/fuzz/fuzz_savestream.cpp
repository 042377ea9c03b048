// The save stream reader over arbitrary bytes: every typed read, the lists and random sequences of
// reads. A malformed file may only raise the stream's own failures; anything else is a fault.
//
// Input: one mode byte, then (mode 1) a count and that many operation bytes, then the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"

namespace {

constexpr int Operation_Count = 15;

void Run(TSave_Reader& r, uint8_t operation) {
    switch (operation % Operation_Count) {
        case 0: Io_Read_Boolean(r); break;
        case 1: Io_Read_String(r); break;
        case 2: Io_Read_Byte(r); break;
        case 3: Io_Read_Word(r); break;
        case 4: Io_Read_DWord(r); break;
        case 5: Io_Read_Real(r); break;
        case 6: Io_Read_Vector(r); break;
        case 7: Io_Read_Matrix(r); break;
        case 8: Io_Read_Color(r); break;
        case 9: Io_Read_D3DColor(r); break;
        case 10: {
            std::vector<std::string> list;
            Io_Read_String_List(r, list);
            break;
        }
        case 11: {
            TWordList list;
            Io_Read_Word_List(r, list);
            break;
        }
        case 12: {
            TbyteList list;
            Io_Read_Byte_List(r, list);
            break;
        }
        case 13: {
            TLongintList list;
            Io_Read_Longint_List(r, list);
            break;
        }
        case 14: {
            TDWordList list;
            Io_Read_DWord_List(r, list);
            break;
        }
    }
}

// Runs the operations in turn, over and over, until the file ends or a read fails. Every read that
// succeeds consumes at least one byte, so this ends.
void Read_File(const std::string& file, const std::vector<uint8_t>& operations) {
    TSave_Reader r = TSave_Reader::From_Bytes(file);
    try {
        Cipher_Begin_Read(r);
        for (size_t i = 0; !r.At_End(); ++i) Run(r, operations[i % operations.size()]);
    } catch (const platform::EStream_Error&) {
    } catch (const platform::ERange_Error&) {
    } catch (const EList_Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    if (mode % 2 == 0) {
        // Every typed read alone over the whole file.
        const std::string file(reinterpret_cast<const char*>(data), size);
        for (uint8_t op = 0; op < Operation_Count; ++op) Read_File(file, {op});
        return 0;
    }
    if (size < 1) return 0;
    const size_t count = data[0] % 32 + 1;
    ++data;
    --size;
    if (size < count) return 0;
    const std::vector<uint8_t> operations(data, data + count);
    Read_File(std::string(reinterpret_cast<const char*>(data + count), size - count), operations);
    return 0;
}
