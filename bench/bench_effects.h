#pragma once
// Bitmap effects of the benchmarks' systems: entries of the game's effect table made by hand, with
// frames but no pictures. Free_Bitmap_Effects empties the table again.

#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/bitmap_effects.h"

namespace bench {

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

}  // namespace bench
