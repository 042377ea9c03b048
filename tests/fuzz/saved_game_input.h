#pragma once
// One fuzz input of a saved game: the lengths of game.id and of the campaign file as two 32-bit
// little-endian numbers, then game.id, the campaign file and the map file. Shared by the fuzz
// target and the tests that write and load its seeds.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/save_paths.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "simulation/stellar/planet.h"

namespace saved_game_fuzz {

// The names the fuzz target gives the three parts; a seed's game.id names these.
inline constexpr const char* Campaign_File_Name = "campaign.dat";
inline constexpr const char* Map_File_Name = "map.map";

// A saved game holds the map of every system its campaign names, and the seeds' campaigns name up
// to eight: the maps of systems 1 to 8 lie beside the three parts, each as campaign creation writes
// a system with nothing in it but the planets the campaign recorded for it.
inline constexpr int32_t System_Map_Count = 8;

// The planets of each of those systems.
using TSystem_Planets = std::vector<std::vector<TCampaign_Map_Planet>>;

// The planets the campaign file at the game path Path records for those systems (none for a file
// that does not read).
inline TSystem_Planets Recorded_Planets(const std::string& path) {
    TSystem_Planets planets(System_Map_Count);
    const std::string version = Save_File_Version;
    try {
        const TCampaign campaign = Read_Campaign_File(path, Campaign_File_Name, TCampaign());
        for (int32_t m = 1; m <= System_Map_Count && m <= campaign.Map_Count(); ++m)
            planets[size_t(m - 1)] = campaign.Maps[size_t(m - 1)].Planets;
    } catch (const std::exception&) {
        // A campaign file that does not read refuses the load before any map is read.
    }
    Save_File_Version = version;
    return planets;
}

// Writes those maps into the game path Folder, each holding its planets; the running game's object
// list and component table stay as they were.
inline void Write_System_Maps(const std::string& folder, const TSystem_Planets& planets) {
    for (int32_t m = 1; m <= System_Map_Count; ++m) {
        TSpace_Object_List objects;
        TShip_Component_List components;
        Scoped_Singleton<TSpace_Object_List> own_objects(Space_Object_List, &objects);
        Scoped_Singleton<TShip_Component_List> own_components(Ship_Component_List, &components);
        for (const TCampaign_Map_Planet& recorded : planets[size_t(m - 1)]) {
            std::unique_ptr<TSpace_Object> planet = std::make_unique<TPlanet>();
            planet->Set_Name(recorded.Name);
            planet->Set_Displayed_Name(recorded.Displayed_Name);
            planet->Set_Position(recorded.Position.x, recorded.Position.y, recorded.Position.z);
            objects.Attach_By_ID(planet, recorded.ID);
        }
        Write_Map_File(In_Folder(folder, Map_File_Of(m)), true);
    }
}

// The same for the planets the campaign file in Folder records.
inline void Write_System_Maps(const std::string& folder) {
    Write_System_Maps(folder, Recorded_Planets(In_Folder(folder, Campaign_File_Name)));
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
