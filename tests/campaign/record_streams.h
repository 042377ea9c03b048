#pragma once
// Save streams in memory for the record tests.

#include "foundation/save_stream.h"

namespace campaign_test {

inline TSave_Writer Begin_Write() {
    TSave_Writer w = TSave_Writer::In_Memory();
    Cipher_Begin_Write(w, 5);
    return w;
}

inline TSave_Reader Begin_Read(const TSave_Writer& w) {
    TSave_Reader r = TSave_Reader::From_Bytes(w.Bytes());
    Cipher_Begin_Read(r);
    return r;
}

}  // namespace campaign_test
