#pragma once
// One fuzz input of a saved game: the lengths of game.id and of the campaign file as two 32-bit
// little-endian numbers, then game.id, the campaign file and the map file. Shared by the fuzz
// target and the test that writes its seeds.

#include <cstdint>
#include <string>
#include <string_view>

namespace saved_game_fuzz {

// The names the fuzz target gives the three parts; a seed's game.id names these.
inline constexpr const char* Campaign_File_Name = "campaign.dat";
inline constexpr const char* Map_File_Name = "map.map";

struct TInput {
    std::string Game_Id;
    std::string Campaign;
    std::string Map;
};

inline void Put_Length(std::string& out, size_t n) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
}

inline std::string Pack(const TInput& input) {
    std::string out;
    Put_Length(out, input.Game_Id.size());
    Put_Length(out, input.Campaign.size());
    return out + input.Game_Id + input.Campaign + input.Map;
}

// False when the lengths do not fit the bytes.
inline bool Unpack(std::string_view bytes, TInput& input) {
    if (bytes.size() < 8) return false;
    uint32_t lengths[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) lengths[k] |= uint32_t(static_cast<uint8_t>(bytes[4 * k + i])) << (8 * i);
    bytes.remove_prefix(8);
    if (lengths[0] > bytes.size() || lengths[1] > bytes.size() - lengths[0]) return false;
    input.Game_Id = bytes.substr(0, lengths[0]);
    input.Campaign = bytes.substr(lengths[0], lengths[1]);
    input.Map = bytes.substr(lengths[0] + lengths[1]);
    return true;
}

}  // namespace saved_game_fuzz
