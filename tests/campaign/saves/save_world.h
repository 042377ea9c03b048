#pragma once
// A running game in a temporary program folder, for the saved-game tests: a filled campaign, a
// named captain, a player's ship carrying three components and a planet in its second system, and
// the map file of its first system (its one planet) in the current-game folder; the campaign
// records the planets of both.

#include <string>

#include "program_world.h"
#include "support/running_game_state.h"

namespace save_test {

class Save_World : public Program_World {
public:
    Save_World();

    // What a save keeps of the running game (test_support::Running_Game_State).
    std::string State() const { return test_support::Running_Game_State(); }
};

}  // namespace save_test
