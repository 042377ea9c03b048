#pragma once
// The game objects, which live from the first start of the device until the main window's close
// query: every game singleton of foundation/game_singletons.h that is not a start-up object, and
// the sound system.

#include <functional>
#include <memory>

#include "platform/audio/music_device.h"
#include "platform/audio/sound_device.h"

namespace engine::device {
class TWDirectX;
}

namespace engine::shell {

class TFrm_Main;

// The sound and music devices the sound system starts on (either may be none).
struct TSound_Devices {
    std::unique_ptr<platform::audio::TSound_Device> sound;
    std::unique_ptr<platform::audio::TMusic_Device> music;
};
using TSound_Device_Maker = std::function<TSound_Devices()>;

// OpenAL for the effects, SDL_mixer for the music.
TSound_Devices Make_Player_Sound_Devices();

}  // namespace engine::shell

class TSound_Front_End;
class TDisplay_Object;

namespace engine::shell {

// The sound system and the renderer while the game objects exist, else none.
TSound_Front_End* Sound_Front_End();
TDisplay_Object* The_Display_Object();

}  // namespace engine::shell

// Creates the game singletons in their fixed order, then starts the sound system on the devices
// the main window's maker gives. Always true.
bool Create_Game_Objects(engine::device::TWDirectX& directx, engine::shell::TFrm_Main& window);

// Frees them in their fixed order, the sound system last; each global is left none. Accepts
// objects that were never created. Always true.
bool Free_Game_Objects();

// Clears the per-game contents before a new campaign or a load; with Full also the campaign's
// storage and prices, the game options and the camera.
void Reset_Game_Objects(bool full);
