#pragma once
// A game running in a program folder of its own, with the real renderer on a display without a
// screen: a saved game is loaded as loading a slot does and played as the frame loop plays it (the
// game clock, the objects, the player's ship flying on) with a HUD draw at the end. For the tests
// and the sweep of a save's numbers and for the saved-game fuzz target; no test framework.

#include <cstdint>
#include <memory>
#include <string>

namespace save_sweep {

class TSave_Player {
public:
    // Program is the folder the game runs in (its Campaigns/, and Images/ and Fonts/ when there
    // are any); the singletons point at this game while it lives.
    explicit TSave_Player(const std::string& program);
    ~TSave_Player();
    TSave_Player(const TSave_Player&) = delete;
    TSave_Player& operator=(const TSave_Player&) = delete;

    // A new game of the campaign in Program's Campaigns/Folder with a ship of its starting class
    // Ship_Class, as the start menu makes one. False (with the reason) when it could not be made.
    bool New_Game(const std::string& folder, const std::string& ship_class, std::string& why);
    // A fight beside the player's ship, made by the game's own weapons, hits and deaths: the
    // first other ship that can be hit is destroyed beside it, and the player's ship fires a weapon
    // of each kind at the next and lays a mine; so the system holds torpedoes, beams, bolts, a
    // mine, shield hits, explosions, a ring and cargo pods.
    void Skirmish();
    // The running game saved into slot Slot as the save dialog does.
    bool Save(int32_t slot);
    // The game of slot Slot loaded as the load dialog does; false when it was refused.
    bool Load(int32_t slot);
    // The game in Folder (a game path, "...\\") loaded in place, as a continued game is.
    bool Load_Folder(const std::string& folder);
    // Back to an empty game of the campaign in Campaigns/Folder, with nothing shown or recorded:
    // each fuzz input starts alike.
    void Reset(const std::string& folder);
    // Ms of play in steps of 20 ms with the player's ship at full speed toward Ahead (its position
    // plus (0, 2000)), then one HUD draw. What play throws reaches the caller.
    void Play(int32_t ms);

    // What a save keeps of the running game, as bytes (test_support::Running_Game_State).
    std::string State() const;
    int32_t Credits() const;
    // The player's ship's position; false when there is no player's ship.
    bool Player_Position(double& x, double& y) const;
    // The texts of the boxes and lists shown since the last call, one a line.
    std::string Take_Shown();

    struct TWorld;

private:
    std::unique_ptr<TWorld> world_;
};

}  // namespace save_sweep
