/*
 * Appends one Call per sound request, tagged with a kind string. Both play methods return
 * Next_Handle and then increment it, so the first play gets 1001 and the next 1002. Update,
 * release and stop record the handle they are given. Of_Kind filters on that string with an exact
 * comparison.
 */
#include "support/fakes/recording_sound.h"

namespace test_fakes {

// Returns copies, so calls recorded later do not change the result.
std::vector<Recording_Sound::Call> Recording_Sound::Of_Kind(const std::string& kind) const {
    std::vector<Call> out;
    for (const auto& c : Calls)
        if (c.Kind == kind) out.push_back(c);
    return out;
}

int32_t Recording_Sound::Play_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z,
                                                double vx, double vy, double vz) {
    Calls.push_back({"Play", std::string(name), Next_Handle, mode, x, y, z, vx, vy, vz});
    return Next_Handle++;
}

int32_t Recording_Sound::Play_Looping_Sound_At_Position(std::string_view name, int32_t mode, double x, double y,
                                                        double z, double vx, double vy, double vz) {
    Calls.push_back({"Play_Looping", std::string(name), Next_Handle, mode, x, y, z, vx, vy, vz});
    return Next_Handle++;
}

void Recording_Sound::Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) {
    // The mode and velocities stay zero because a looping update carries only a position.
    Calls.push_back({"Update_Looping", "", handle, 0, x, y, z});
}

void Recording_Sound::Release_Looping_Sound(int32_t handle) { Calls.push_back({"Release_Looping", "", handle}); }

void Recording_Sound::Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy,
                                            double vz) {
    Calls.push_back({"Update", "", handle, 0, x, y, z, vx, vy, vz});
}

void Recording_Sound::Stop_Sound(int32_t handle) { Calls.push_back({"Stop", "", handle}); }

void Recording_Sound::Play_UI_Sound(std::string_view name) { Calls.push_back({"UI", std::string(name)}); }

}  // namespace test_fakes
