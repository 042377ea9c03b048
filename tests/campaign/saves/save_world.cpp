#include "save_world.h"

#include <fstream>
#include <sstream>

#include "../campaign_fixture.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"

namespace save_test {

namespace fs = std::filesystem;

Save_World::Save_World() : saved_exe_(Exe_Directory) {
    Register_Space_Object_Classes();
    if (const char* config = std::getenv("KESTRUNE_CONFIG_DIR")) {
        had_config_ = true;
        saved_config_ = config;
    }
    setenv("KESTRUNE_CONFIG_DIR", (folder.Path() / "config").c_str(), 1);
    Exe_Directory = folder.Path().string() + "/";
    fs::create_directories(folder.Path() / "CurrGame");
    paths.Set_Campaign_Directory("Outer");

    campaign_test::Fill_Fixture_Campaign(live);
    captain.Name = "Ada Kell";
    captain.Credits = 1234;
    captain.Level = 3;
    game_options.Difficulty = 3;
    game_options.Game_Time = 243812;
    game_options.Map_Time = 243812;  // the current system's file was read just now
    display.Camera_Mode = 4;
    display.Waypoint = {10, 20, 0};

    auto planet = std::make_unique<TPlanet>();
    planet->Set_Position(500, 300, 0);
    list.Add(std::move(planet));
    TShip& ship = Add_Player_Ship(2);
    ship.Ship_Name = "Wayfarer";
    ship.Captain_Name = "Ada Kell";
    ship.Set_Position(120, 80, 0);
    for (const char* name : {"Ore", "Spice", "Relic"}) {
        TShip_Component cargo;
        cargo.Class_Name = name;
        cargo.Name = name;
        ship.Add_Cargo_Item(components.Add(cargo));
    }
    game_options.Record_Player_Status(captain, Player_Ship_ID);
    display.Camera_Target_ID = Player_Ship_ID;
}

Save_World::~Save_World() {
    Exe_Directory = saved_exe_;
    if (had_config_)
        setenv("KESTRUNE_CONFIG_DIR", saved_config_.c_str(), 1);
    else
        unsetenv("KESTRUNE_CONFIG_DIR");
}

std::map<std::string, std::string> Save_World::Files(const std::string& relative) const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder.Path() / relative, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(it->path(), folder.Path() / relative).string()] = bytes.str();
    }
    return files;
}

std::string Save_World::State() const {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 1);
    live.Save_To_Stream(writer);
    game_options.Save(writer);
    captain.Save(writer);
    display.Save_To_Stream(writer);
    Io_Write_Word(writer, Player_Ship_ID);
    list.Save_To_Stream(writer);
    components.Write(writer);
    Io_Write_String(writer, paths.Get_Campaign_Directory());
    return writer.Bytes();
}

std::vector<std::string> Save_World::Errors() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown)
        if (!shown.error_list && shown.caption == "Error") texts.push_back(shown.text);
    return texts;
}

TShip& Save_World::Ship() const { return *dynamic_cast<TShip*>(list.Find_By_ID(Player_Ship_ID)); }

}  // namespace save_test
