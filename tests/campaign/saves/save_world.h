#pragma once
// A running game in a temporary program folder, for the saved-game tests: a filled campaign, a
// named captain, a player's ship carrying three components and a planet. State() is everything
// of the running game that a save keeps, as bytes.

#include <string>

#include "program_world.h"

namespace save_test {

class Save_World : public Program_World {
public:
    Save_World();

    // What a save keeps of the running game: the campaign, options, character, camera, the player
    // ship's ID, the objects and the components, and the campaign folder's name.
    std::string State() const;
};

}  // namespace save_test
