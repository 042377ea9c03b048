/*
 * Free functions that forward each sound call to the Sound_System singleton, so callers need not
 * check whether it exists; without it the two play calls return handle 0 and the rest do nothing.
 */
#include "foundation/services/sound_services.h"

#include "foundation/game_singletons.h"

int32_t Play_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z, double vx,
                               double vy, double vz) {
    // 0 is the handle the sound interface reserves for "nothing plays", so callers can treat a
    // missing sound system like a sound that did not start.
    return Sound_System ? Sound_System->Play_Sound_At_Position(name, mode, x, y, z, vx, vy, vz) : 0;
}

int32_t Play_Looping_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z,
                                       double vx, double vy, double vz) {
    return Sound_System ? Sound_System->Play_Looping_Sound_At_Position(name, mode, x, y, z, vx, vy, vz) : 0;
}

void Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) {
    if (Sound_System) Sound_System->Update_Looping_Sound_Position(handle, x, y, z);
}

void Release_Looping_Sound(int32_t handle) {
    if (Sound_System) Sound_System->Release_Looping_Sound(handle);
}

void Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy, double vz) {
    if (Sound_System) Sound_System->Update_Sound_Position(handle, x, y, z, vx, vy, vz);
}

void Stop_Sound(int32_t handle) {
    if (Sound_System) Sound_System->Stop_Sound(handle);
}

void Play_UI_Sound(std::string_view name) {
    if (Sound_System) Sound_System->Play_UI_Sound(name);
}
