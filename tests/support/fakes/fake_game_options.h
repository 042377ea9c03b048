#pragma once
// Game options for tests: the real arithmetic of the base, recording player-status calls.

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

    void Record_Player_Status(TCharacter_Services& character, Object_ID ship_id) override {
        Status_Calls.push_back({&character, ship_id});
    }
};

}  // namespace test_fakes
