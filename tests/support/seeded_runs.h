#pragma once
// What the seeded runs of the tests and the benchmarks share: entries of the effect table made by
// hand, and a digest of saved bytes for a label that tells two builds' results apart.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "gamedata/bitmap_effects.h"

namespace test_support {

// Appends an entry to the game's effect table, with frames 1..Frames of distinct rectangles but no
// pictures, and gives its index. Free_Bitmap_Effects empties the table again.
inline uint16_t Add_Bitmap_Effect(uint8_t type, const std::string& specific, const std::string& name, double speed,
                                  double width, double height, uint16_t frames, const std::string& sound = "",
                                  double turn_rate = 0.0) {
    if (Bitmap_Effects.empty()) Bitmap_Effects.emplace_back();
    auto effect = std::make_unique<TBitmap_Effect>();
    effect->Effect_Type = type;
    effect->Specific_Type = specific;
    effect->Effect_Name = name;
    effect->Speed = speed;
    effect->Turn_Rate = turn_rate;
    effect->Width = width;
    effect->Height = height;
    effect->Number_Of_Frames = frames;
    effect->Sound_Filename = sound;
    effect->Texture_Slot = 3;
    effect->Frames.resize(frames + 1u);
    for (uint16_t f = 1; f <= frames; ++f) effect->Frames[f] = {0.1 * f, 0.2, 0.1 * f + 0.1, 0.4};
    effect->Index = static_cast<uint16_t>(Bitmap_Effects.size());
    Bitmap_Effects.push_back(std::move(effect));
    Bitmap_Effect_Count = static_cast<uint16_t>(Bitmap_Effects.size() - 1);
    return Bitmap_Effect_Count;
}

// "bytes " and the FNV-1a digest of Bytes in hex.
inline std::string Digest_Label(const std::string& bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    char label[32];
    std::snprintf(label, sizeof label, "bytes %016llx", static_cast<unsigned long long>(h));
    return label;
}

}  // namespace test_support
