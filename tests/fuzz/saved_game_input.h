#pragma once
// One fuzz input of a saved game: the lengths of game.id and of the campaign file as two 32-bit
// little-endian numbers, then game.id, the campaign file and the map file. Shared by the fuzz
// target and the tests that write and load its seeds.

#include <cstdint>
#include <string>
#include <string_view>

#include "campaign/saves/map_file.h"
#include "campaign/saves/save_paths.h"

namespace saved_game_fuzz {

// The names the fuzz target gives the three parts; a seed's game.id names these.
inline constexpr const char* Campaign_File_Name = "campaign.dat";
inline constexpr const char* Map_File_Name = "map.map";

// A saved game holds the map of every system its campaign names, and the seeds' campaigns name up
// to eight: the maps of systems 1 to 8 lie beside the three parts, each as campaign creation writes
// a system with nothing in it.
inline constexpr int32_t System_Map_Count = 8;

// Writes those maps into the game path Folder from the running game's object list, which is empty.
inline void Write_System_Maps(const std::string& folder) {
    for (int32_t m = 1; m <= System_Map_Count; ++m) Write_Map_File(In_Folder(folder, Map_File_Of(m)), true);
}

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
