#pragma once
// A real saved game whose numbers are tried one by one: a new game of a demo campaign is started
// in a copy of the staged program folder, played a little and saved in slot 1; a load of it names
// its numeric fields (save_fields.h). A trial writes slot 2 as slot 1 with one number changed,
// loads it and plays a few seconds: the load is refused and changes nothing, or the game plays
// on; no exception reaches the game, the credits never rise, and the game saved after play
// loads. (A refused load leaves the game byte for byte as it was, a game whose save loaded.)

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "save_fields.h"
#include "save_play.h"
#include "support/temp_folder.h"

namespace save_sweep {

struct TOutcome {
    enum Kind { Played, Refused, Fault } What = Played;
    std::string Text;  // what was shown, or the fault
    bool Stuck = false;  // played, but the player's ship did not move
};

class TSave_Trials {
public:
    static constexpr int32_t Play_Ms = 3000;

    // Staged is the staged program folder (with its demo campaigns).
    explicit TSave_Trials(const std::filesystem::path& staged);
    ~TSave_Trials();

    // Empty when the base game was made and read; else why not.
    const std::string& Trouble() const { return trouble_; }
    const std::vector<TField>& Fields() const { return fields_; }
    TOutcome Try(const TField& field, double value);
    // From now on the game of this process runs in a program folder of its own (the current game
    // and the save slots apart, the rest shared), so that processes forked from one can try at once.
    void Work_Apart(const std::string& name);

private:
    test_support::Temp_Folder folder_;
    std::unique_ptr<TSave_Player> player_;
    std::vector<TField> fields_;
    std::string trouble_;
};

std::string Outcome_Line(const TField& field, double value, const TOutcome& outcome);

}  // namespace save_sweep
