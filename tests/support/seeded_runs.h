#pragma once
// What the benchmarks' seeded runs and the tests that pin them share: bitmap effects made by hand,
// and a digest of saved bytes for a label that tells two builds' results apart.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "gamedata/bitmap_effects.h"

namespace bench {

// An entry of the game's effect table, with frames but no pictures. Free_Bitmap_Effects empties
// the table again.

inline void Add_Effect(uint8_t type, const std::string& specific, const std::string& name, double speed,
                       uint16_t frames) {
    if (Bitmap_Effects.empty()) Bitmap_Effects.emplace_back();
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Effect_Type = type;
    effect->Specific_Type = specific;
    effect->Effect_Name = name;
    effect->Speed = speed;
    effect->Width = effect->Height = 4;
    effect->Number_Of_Frames = frames;
    effect->Frames.resize(frames + 1u);
    Bitmap_Effects.push_back(std::move(effect));
    Bitmap_Effect_Count = static_cast<uint16_t>(Bitmap_Effects.size() - 1);
}

// "bytes " and the FNV-1a digest of Bytes in hex.
inline std::string Digest_Label(const std::string& bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    char label[32];
    std::snprintf(label, sizeof label, "bytes %016llx", static_cast<unsigned long long>(h));
    return label;
}

}  // namespace bench
