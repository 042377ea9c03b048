#pragma once
// The sound front end as the simulation calls it. The sound system derives from TSound_Services;
// the free functions below forward to the Sound_System singleton and do nothing (returning 0)
// without one.

#include <cstdint>
#include <string>
#include <string_view>

class TSound_Services {
public:
    virtual ~TSound_Services() = default;

    // Handles are effect number x 1000 + instance; 0 means nothing plays.
    virtual int32_t Play_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z,
                                           double vx, double vy, double vz) = 0;
    virtual int32_t Play_Looping_Sound_At_Position(std::string_view name, int32_t mode, double x, double y,
                                                   double z, double vx, double vy, double vz) = 0;
    virtual void Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) = 0;
    virtual void Release_Looping_Sound(int32_t handle) = 0;
    virtual void Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy,
                                       double vz) = 0;
    virtual void Stop_Sound(int32_t handle) = 0;
    virtual void Play_UI_Sound(std::string_view name) = 0;

    // The campaign's sound effects, (re)loaded when a game is started or loaded.
    virtual void Load_All_Sound_Effects() {}
    // Music: fade to and play that file / fade out and stop.
    virtual void Queue_Play_Music(const std::string& file_name) {}
    virtual void Queue_Stop_Music() {}
    // The stored sound and music volume levels take effect.
    virtual void Apply_Sound_Volumes() {}
};

int32_t Play_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z, double vx = 0,
                               double vy = 0, double vz = 0);
int32_t Play_Looping_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z,
                                       double vx = 0, double vy = 0, double vz = 0);
void Update_Looping_Sound_Position(int32_t handle, double x, double y, double z);
void Release_Looping_Sound(int32_t handle);
void Update_Sound_Position(int32_t handle, double x, double y, double z, double vx = 0, double vy = 0,
                           double vz = 0);
void Stop_Sound(int32_t handle);
void Play_UI_Sound(std::string_view name);
