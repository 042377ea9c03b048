// Feeds arbitrary bytes to every content loader as a file: a malformed file must end in error lines
// within bounded time and memory, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "gamedata/ai_script.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/display_text_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/event_class.h"
#include "gamedata/job_class.h"
#include "gamedata/mission_class.h"
#include "gamedata/quadrant_map_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "gamedata/speech_class.h"
#include "gamedata/stellar_types.h"
#include "gamedata/store_class.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"

namespace {

// Discards every message box and error list, so the loaders' complaints about bad data never wait
// on a user.
class TQuiet_Dialogs final : public platform::TDialog_Service {
public:
    void Show_Message_Box(const std::string&, const std::string&) override {}
    void Show_Error_List(const std::string&, const std::vector<std::string>&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both objects are static, so the quiet service is installed once and stays installed for
    // every later input.
    static TQuiet_Dialogs dialogs;
    static platform::Scoped_Dialog_Service installed(dialogs);
    // The file name includes the process ID, so parallel fuzzing processes each write their own
    // file.
    static const std::string file = "/tmp/fuzz_gamedata_" + std::to_string(getpid()) + ".txt";
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        // The input is skipped if the file cannot be written.
        return 0;
    }

    // The same bytes are fed to every loader in turn.
    TClass_Campaign campaign;
    campaign.Load(file);
    TClass_Map map;
    map.Load(file, 2.0);
    Load_Stellar_Asteroid_Types(file);
    Load_Stellar_Nebulae_Types(file);
    Load_Quadrant_Map_Class(file);
    Load_Site_Classes(file);
    Load_Store_Classes(file);
    Load_Display_Text_Classes(file);
    Load_Bitmap_Effects_From_Path(file);
    TClass_XFile_List meshes;
    meshes.Load_From_File(file);
    TComp_Class_List components;
    std::vector<std::string> errors;
    // The component and enemy lists append their errors to this shared vector, which lives for
    // this input only.
    components.Load(file, &errors, 1.5);
    // The AI script, component configs and starting ships are freed before loading, so each load
    // starts from empty tables.
    Free_AI_Script();
    Load_AI_Script(file, 2.0);
    TSpeech_Class speech;
    speech.Load_File("Race", file);
    Free_Comp_Configs();
    Load_Comp_Configs(file);
    Free_Starting_Player_Ships();
    Load_Starting_Player_Ships(file);
    TEnemy_Class_List enemies;
    enemies.Load(file, &errors);
    Load_Enemy_Groups(file);
    Load_Enemy_Appearance_Groups(file);
    Load_Enemy_Random_Comps_Carried(file);
    Load_Job_Classes(file);
    Load_Event_Classes(file);
    Load_Mission_Classes(file);
    Load_Character_Class(file);

    // The global tables are freed at the end, so the next input starts empty and data from earlier
    // inputs does not pile up.
    Free_Stellar_Asteroid_Types();
    Free_Stellar_Nebulae_Types();
    Free_Quadrant_Map_Class();
    Free_Site_Classes();
    Free_Store_Classes();
    Free_Display_Text_Classes();
    Free_Bitmap_Effects();
    Free_AI_Script();
    Free_Comp_Configs();
    Free_Starting_Player_Ships();
    Free_Enemy_Groups();
    Free_Enemy_Appearance_Groups();
    Free_Enemy_Random_Comps_Carried();
    Free_Job_Classes();
    Free_Event_Classes();
    Free_Mission_Classes();
    Free_Character_Class();
    return 0;
}
