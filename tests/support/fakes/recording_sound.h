#pragma once
// A sound sink for tests: records every call in order and hands out handles 1001, 1002, ...

#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/sound_services.h"

namespace test_fakes {

class Recording_Sound : public TSound_Services {
public:
    struct Call {
        std::string Kind;  // "Play", "Play_Looping", "Update_Looping", "Release_Looping", "Update", "Stop", "UI"
        std::string Name;
        int32_t Handle = 0;  // the handle handed out or passed in
        int32_t Mode = 0;
        double X = 0, Y = 0, Z = 0, VX = 0, VY = 0, VZ = 0;
    };
    std::vector<Call> Calls;
    int32_t Next_Handle = 1001;

    // The calls of one kind.
    std::vector<Call> Of_Kind(const std::string& kind) const;

    int32_t Play_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z, double vx,
                                   double vy, double vz) override;
    int32_t Play_Looping_Sound_At_Position(std::string_view name, int32_t mode, double x, double y, double z,
                                           double vx, double vy, double vz) override;
    void Update_Looping_Sound_Position(int32_t handle, double x, double y, double z) override;
    void Release_Looping_Sound(int32_t handle) override;
    void Update_Sound_Position(int32_t handle, double x, double y, double z, double vx, double vy,
                               double vz) override;
    void Stop_Sound(int32_t handle) override;
    void Play_UI_Sound(std::string_view name) override;
    // Recorded as "Load_All_Sound_Effects", "Queue_Play_Music" (with the file) and "Queue_Stop_Music".
    void Load_All_Sound_Effects() override { Calls.push_back({"Load_All_Sound_Effects", ""}); }
    void Queue_Play_Music(const std::string& file_name) override { Calls.push_back({"Queue_Play_Music", file_name}); }
    void Queue_Stop_Music() override { Calls.push_back({"Queue_Stop_Music", ""}); }
    // Recorded as "Apply_Sound_Volumes".
    void Apply_Sound_Volumes() override { Calls.push_back({"Apply_Sound_Volumes", ""}); }
};

}  // namespace test_fakes
