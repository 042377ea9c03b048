#pragma once
// What a script reads of the running game: a small set of named queries over the live
// singletons and the control tree, each answered as one line of text. An answer is "none" when
// the thing asked about does not exist (no campaign yet, an empty mount, no dialog open, no
// control tree in this program).
//
//   dialogs            the open dialogs, comma-separated, the topmost last: the screens, the
//                      boxes they open over themselves, the credits (script_tree_view.h)
//   control NAME       "enabled", "disabled" or "hidden"
//   credits            the captain's credits
//   map, system        the current map's number and displayed name
//   target             the name of the player's target; its displayed name when it has no map
//                      name (a ship the game made)
//   target distance    from the player's ship to its target's centre
//   target bearing     how far the target lies off the ship's bow, in degrees: 0 dead ahead,
//                      180 astern, the same to either side
//   target hull        the target ship's hull points (none for anything but a ship)
//   ship class, ship name, captain
//   position           the player's ship's x y z
//   mount N, cargo N   the component in mount N (1..mounts) or cargo position N (1..108) of the
//                      player's ship: "<class name> level <level>"
//   mount damage N     the damage points of the component in mount N, two decimals
//   cargo count CLASS  how many cargo positions hold a component of that class, any level
//   hand               the component the mouse carries, the same way
//   jobs               the number of jobs in progress
//   stardate           as the HUD shows it
//   difficulty         the game's difficulty, 1 (Easy) .. 4 (Expert)

#include <cstdint>
#include <string>
#include <vector>

namespace engine::shell {

class TScript_Tree_View;

class TGame_Query {
public:
    // Tree: the control tree's view; none answers "none" to the queries over it.
    explicit TGame_Query(const TScript_Tree_View* tree) : tree_(tree) {}

    // Checks the words of a query (its name, then its arguments): an empty text when they name
    // one, else what is wrong.
    static std::string Check(const std::vector<std::string>& words);
    // The answer to a query Check accepted.
    std::string Answer(const std::vector<std::string>& words) const;
    // Every answer that describes the game's state, one "query = answer" line each: the queries
    // without arguments but the target's readouts, every mount, and the cargo positions that hold
    // something.
    std::string State() const;

private:
    const TScript_Tree_View* tree_;
};

}  // namespace engine::shell
