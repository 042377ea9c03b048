/*
 * Owns every game singleton in one static struct. Creation builds them in a fixed order and points
 * each global from the singleton header at its object. Freeing runs in a different fixed order and
 * clears each global before destroying its object. The DirectX wrapper and the main window go to
 * the texture list, the display object and the campaign. The sound front end is built last, on a
 * host that looks up the campaign's sound file each time it is asked. Reset works through the
 * globals rather than the owners, so it does nothing for objects that do not exist.
 */
#include "engine/shell/game_objects.h"

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/jobs/job_board.h"
#include "campaign/options/game_options.h"
#include "campaign/store_stock.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "engine/shell/frm_main.h"
#include "engine/sound/game_sound_host.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/game_singletons.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"

namespace engine::shell {

TSound_Devices Make_Player_Sound_Devices() {
    // The effects device fills the first field of the returned struct and the music device the
    // second.
    return {platform::audio::Create_OpenAL_Sound_Device(), platform::audio::Create_Mixer_Music_Device()};
}

}  // namespace engine::shell

namespace {

// Owners of the game singletons, in the order they are created.
struct TGame_Objects {
    std::unique_ptr<TGame_Options> game_options;
    std::unique_ptr<TTexture_List> texture_list;
    std::unique_ptr<TDisplay_Object> display_object;
    std::unique_ptr<TSpace_Object_List> space_object_list;
    std::unique_ptr<TShip_Component_List> ship_component_list;
    std::unique_ptr<TCharacter> character;
    std::unique_ptr<TCampaign> campaign;
    std::unique_ptr<TStore_Info> store_info;
    std::unique_ptr<TShip_Purchase_Info> ship_purchase_info;
    std::unique_ptr<TEnemy_Class_List> enemy_class_list;
    std::unique_ptr<TComp_Class_List> comp_class_list;
    std::unique_ptr<TClass_XFile_List> class_xfile_list;
    std::unique_ptr<TGame_Sound_Host> sound_host;
    std::unique_ptr<TSound_Front_End> sound_system;
};

// A single static instance whose pointers start empty, so the accessors and Free_Game_Objects work
// before Create_Game_Objects has run.
TGame_Objects game_objects;

// The owner gets a new T made of Args, and the global points at it.
template <typename T, typename G, typename... Args>
void Make(std::unique_ptr<T>& owner, G*& global, Args&&... args) {
    // G may be a base of T; the global takes the new object's address through the implicit pointer
    // conversion.
    owner = std::make_unique<T>(std::forward<Args>(args)...);
    global = owner.get();
}

template <typename T, typename G>
void Free(std::unique_ptr<T>& owner, G*& global) {
    // The global is cleared before the object is destroyed, so anything the destructor reaches
    // through that global finds none instead of a half-destroyed object.
    global = nullptr;
    owner.reset();
}

}  // namespace

// Both read the owners, so they return null before creation and after freeing.
TSound_Front_End* engine::shell::Sound_Front_End() { return game_objects.sound_system.get(); }
TDisplay_Object* engine::shell::The_Display_Object() { return game_objects.display_object.get(); }

bool Create_Game_Objects(engine::device::TWDirectX& directx, engine::shell::TFrm_Main& window) {
    TGame_Objects& g = game_objects;
    Make(g.game_options, Game_Options);
    // The texture list must exist before the display object, which is handed a reference to it.
    Make(g.texture_list, Texture_List, directx, &window);
    Make(g.display_object, Display_Object, directx, *g.texture_list, &window);
    Make(g.space_object_list, Space_Object_List);
    Make(g.ship_component_list, Ship_Component_List);
    Make(g.character, Character);
    // The campaign is given Object_DirectX(directx) rather than the wrapper itself.
    Make(g.campaign, Campaign, engine::shell::TFrm_Main::Object_DirectX(directx), &window);
    Make(g.store_info, Store_Info);
    Make(g.ship_purchase_info, Ship_Purchase_Info);
    Make(g.enemy_class_list, Enemy_Class_List);
    Make(g.comp_class_list, Comp_Class_List);
    Make(g.class_xfile_list, Class_XFile_List);

    // 13. The sound system, with the campaign's sound definition file.
    g.sound_host = std::make_unique<TGame_Sound_Host>(
        [] { return game_objects.campaign ? game_objects.campaign->Sound_Effects_Filename : std::string(); });
    // The front end holds a reference to the host, which is why the host is reset after it in
    // Free_Game_Objects.
    g.sound_system = std::make_unique<TSound_Front_End>(*g.sound_host);
    engine::shell::TSound_Devices devices;
    // Without a maker, both device pointers stay null and are passed to Sound_Init as they are.
    if (window.Sound_Device_Maker) devices = window.Sound_Device_Maker();
    g.sound_system->Sound_Init(std::move(devices.sound), std::move(devices.music));
    // The global is set only after Sound_Init has returned.
    Sound_System = g.sound_system.get();
    return true;
}

bool Free_Game_Objects() {
    TGame_Objects& g = game_objects;
    Free(g.store_info, Store_Info);
    Free(g.ship_purchase_info, Ship_Purchase_Info);
    Free(g.campaign, Campaign);
    Free(g.character, Character);
    // Bitmap effects, the starting player ships and the component configs have no owner here;
    // their own free calls run at these fixed places in the order.
    Free_Bitmap_Effects();
    Free(g.space_object_list, Space_Object_List);
    Free(g.ship_component_list, Ship_Component_List);
    Free(g.texture_list, Texture_List);
    Free(g.game_options, Game_Options);
    Free(g.display_object, Display_Object);
    Free(g.enemy_class_list, Enemy_Class_List);
    Free(g.comp_class_list, Comp_Class_List);
    Free(g.class_xfile_list, Class_XFile_List);
    Free_Starting_Player_Ships();
    Free_Comp_Configs();
    // Sound_Done runs while both the global and the front end still exist; the host goes last
    // because the front end referred to it.
    if (g.sound_system) g.sound_system->Sound_Done();
    Free(g.sound_system, Sound_System);
    g.sound_host.reset();
    return true;
}

// Through the singletons: whatever objects they point at are the ones reset.
void Reset_Game_Objects(bool full) {
    // Each step checks its global, so a reset before creation or after freeing does nothing; the
    // store and purchase lists are cleared in both kinds of reset.
    if (Store_Info) Store_Info->Clear();
    if (Ship_Purchase_Info) Ship_Purchase_Info->Clear();
    // A planet of the same ID in the next game must not show this game's board.
    TCampaign* campaign = Current_Campaign();
    if (campaign) Reset_Job_Board(*campaign);
    // A partial reset stops here, keeping storage, prices, options and camera.
    if (!full) return;
    if (campaign) campaign->Clear_Storage_And_Prices();
    if (TGame_Options* options = Current_Game_Options()) options->Set_Defaults();
    // The cast yields null, skipping the camera, when the global does not point at a
    // TDisplay_Object.
    if (auto* display = dynamic_cast<TDisplay_Object*>(Display_Object)) display->Reset_Camera();
}
