#pragma once
// Game options for tests: the real arithmetic of the base, recording player-status calls.

#include <array>
#include <string>
#include <vector>

#include "foundation/services/game_options_services.h"

namespace test_fakes {

class Fake_Game_Options : public TGame_Options_Services {
public:
    struct Status_Call {
        TCharacter_Services* Character = nullptr;
        Object_ID Ship_ID = 0;
    };
    std::vector<Status_Call> Status_Calls;
    uint8_t Radar_Mode = 1;
    uint8_t Readout_Orientation = 1;
    std::array<bool, 15> Console_Switches{};       // 1..14; 7 is the base's Show_Everything
    std::array<bool, 6> System_Map_Switches{};     // 1..5
    std::string Stardate = "2437.00";

    void Record_Player_Status(TCharacter_Services& character, Object_ID ship_id) override {
        Status_Calls.push_back({&character, ship_id});
    }
    uint8_t Get_Radar_Mode() const override { return Radar_Mode; }
    uint8_t Get_Readout_Orientation() const override { return Readout_Orientation; }
    bool Console_Switch(int number) const override {
        if (number == 7) return Show_Everything;
        return number >= 1 && number <= 14 && Console_Switches[size_t(number)];
    }
    bool System_Map_Switch(int number) const override {
        return number >= 1 && number <= 5 && System_Map_Switches[size_t(number)];
    }
    std::string Stardate_Text() const override { return Stardate; }
};

}  // namespace test_fakes
