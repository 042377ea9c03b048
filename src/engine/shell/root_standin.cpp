/*
 * Queues the title music when built. On each timer tick it advances the music by the milliseconds
 * since the previous tick.
 */
#include "engine/shell/root_standin.h"

#include "engine/shell/game_objects.h"
#include "engine/sound/sound_front_end.h"
#include "foundation/path_settings.h"
#include "platform/sys/clock.h"

namespace engine::shell {

TRoot_Standin::TRoot_Standin() : last_tick_(platform::Tick_Count_Ms()) {
    if (TSound_Front_End* sound = Sound_Front_End()) sound->Queue_Play_Music(TPath_Settings::Title_Music);
}

void TRoot_Standin::TimerFired() {
    const uint64_t now = platform::Tick_Count_Ms();
    // The step is capped at 60000 ms before it is narrowed to int32_t, so a long gap between ticks
    // passes at most that much.
    const auto elapsed = int32_t(now - last_tick_ > 60000 ? 60000 : now - last_tick_);
    last_tick_ = now;
    if (TSound_Front_End* sound = Sound_Front_End()) sound->Music_Tick(elapsed);
}

}  // namespace engine::shell
