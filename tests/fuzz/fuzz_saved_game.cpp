// Loading a saved game over arbitrary files: one input split into game.id, the campaign file and
// the map file, written into a folder and loaded as a game. Nothing may crash, hang or allocate
// without bound, and a load that is refused leaves the running game as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/saved_game.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "platform/sys/dialogs.h"
#include "saved_game_input.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_display.h"

namespace {

// Shows nothing and keeps nothing.
class Quiet_Dialogs : public platform::TDialog_Service {
public:
    void Show_Message_Box(const std::string&, const std::string&) override {}
    void Show_Error_List(const std::string&, const std::vector<std::string>&) override {}
};

// The running game the inputs are loaded into, in a program folder of its own.
struct Game {
    Game() {
        Register_Space_Object_Classes();
        char pattern[] = "/tmp/kestrune-fuzz-saved-game-XXXXXX";
        folder = mkdtemp(pattern);
        Exe_Directory = folder + "/";
        std::filesystem::create_directories(folder + "/Game");
        platform::Set_Dialog_Service(&dialogs);
        Path_Settings = &paths;
        Display_Object = &display;
        Space_Object_List = &list;
        Ship_Component_List = &components;
        Campaign = &campaign;
        Game_Options = &options;
        Character = &captain;
    }

    // Back to a fresh game, so that every input starts alike.
    void Reset() {
        campaign = TCampaign();
        options = TGame_Options();
        captain = TCharacter();
        captain.Set_Name("Live");
        list.Clear();
        components.Clear();
        Player_Ship_ID = 0;
        paths.Set_Campaign_Directory("Live");
    }

    // Everything of the running game a load may change, as bytes.
    std::string State() const {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 1);
        campaign.Save_To_Stream(writer);
        options.Save(writer);
        captain.Save(writer);
        display.Save_To_Stream(writer);
        Io_Write_Word(writer, Player_Ship_ID);
        list.Save_To_Stream(writer);
        components.Write(writer);
        Io_Write_String(writer, paths.Get_Campaign_Directory());
        return writer.Bytes();
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + "/Game/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string folder;
    Quiet_Dialogs dialogs;
    TPath_Settings paths;
    test_fakes::Fake_Display display;
    TSpace_Object_List list;
    TShip_Component_List components;
    TCampaign campaign;
    TGame_Options options;
    TCharacter captain;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    saved_game_fuzz::TInput input;
    if (!saved_game_fuzz::Unpack(std::string_view(reinterpret_cast<const char*>(data), size), input)) return 0;
    game.Reset();
    game.Write("game.id", input.Game_Id);
    game.Write(saved_game_fuzz::Campaign_File_Name, input.Campaign);
    game.Write(saved_game_fuzz::Map_File_Name, input.Map);
    const std::string before = game.State();
    if (!Load_Game(nullptr, Exe_Directory + "Game\\", nullptr, nullptr) && game.State() != before) __builtin_trap();
    return 0;
}
