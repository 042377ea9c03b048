/*
 * Builds one saved game and then tries it again and again with a single number changed. The
 * constructor copies the staged program into a temporary folder, then starts, plays, saves and
 * reloads a game in slot 1, collecting the fields read during that load. Try copies slot 1 into
 * slot 2 with one value rewritten, loads it, plays it, and sorts the result by the game state, the
 * credits, the ship's position and a save and reload in slot 3. Work_Apart gives a process its own
 * slots and current game under Exe_Directory, which Try reads. Outcome_Line turns one result into
 * a single line of text.
 */
#include "save_trials.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <sstream>

#include "foundation/program_strings.h"
#include "support/game_process.h"

namespace save_sweep {

namespace fs = std::filesystem;

namespace {

// Try writes the folders slot01 and slot02 directly, so these numbers must match those folder
// names.
constexpr int32_t Base_Slot = 1, Trial_Slot = 2, Resave_Slot = 3;

std::string Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Value_Text(double value) {
    // NaN and the infinities are spelled out here so that report lines do not depend on how the
    // stream prints them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

TSave_Trials::TSave_Trials(const fs::path& staged) {
    const fs::path program = folder_.Path() / "game";
    test_support::Copy_Program_Folder(staged, program);
    player_ = std::make_unique<TSave_Player>(program.string());
    // A game a few seconds on: the system's ships have moved and its clock has run.
    if (!player_->New_Game("HalvardReach", "Harrier Gunship", trouble_)) return;
    player_->Play(2000);
    player_->Skirmish();
    if (!player_->Save(Base_Slot)) {
        trouble_ = "the base game was not saved: " + player_->Take_Shown();
        return;
    }
    // Only the load below is watched, so the recorded fields are the ones that loading the base
    // game reads.
    TField_Recorder recorder(Player_Ship_ID);
    {
        const Scoped_Save_Read_Watch watch(recorder);
        if (!player_->Load(Base_Slot)) {
            trouble_ = "the base game does not load: " + player_->Take_Shown();
            return;
        }
    }
    // The maps of the other systems are read only to be checked; the system in play is read last.
    std::vector<std::string> maps;
    for (const TField& f : recorder.Fields())
        if (f.File.ends_with(".map") && (maps.empty() || maps.back() != f.File)) maps.push_back(f.File);
    if (!maps.empty()) maps.pop_back();
    fields_ = recorder.Fields(maps);
    // Clears the messages shown while the base game was made, so the first trial's text holds only
    // its own.
    player_->Take_Shown();
}

TSave_Trials::~TSave_Trials() = default;

void TSave_Trials::Work_Apart(const std::string& name) {
    const fs::path shared = folder_.Path() / "game", own = folder_.Path() / name;
    // A trial before may have had the same process number.
    fs::remove_all(own);
    fs::create_directories(own / "Savegames");
    for (const auto& entry : fs::directory_iterator(shared))
        if (entry.path().filename() != "CurrGame" && entry.path().filename() != "Savegames")
            fs::create_directory_symlink(entry.path(), own / entry.path().filename());
    // Only the base slot is copied; the slots that trials write stay in this process's own folder.
    fs::copy(shared / "Savegames" / "slot01", own / "Savegames" / "slot01");
    fs::create_directories(own / "CurrGame");
    Exe_Directory = own.string() + "/";
}

TOutcome TSave_Trials::Try(const TField& field, double value) {
    const fs::path base = fs::path(Exe_Directory) / "Savegames" / "slot01";
    const fs::path trial = fs::path(Exe_Directory) / "Savegames" / "slot02";
    // Removes the previous trial's slot so that it holds only the copy of the base game.
    fs::remove_all(trial);
    fs::copy(base, trial);
    // Only the file that holds the field is rewritten; every other file in slot 2 stays an
    // unchanged copy of slot 1.
    std::ofstream(trial / field.File, std::ios::binary | std::ios::trunc)
        << With_Number(Read_File(base / field.File), field.Position, field.Kind, value);

    TOutcome outcome;
    // The state is taken before the load, so a refused load can be checked for side effects.
    const std::string before = player_->State();
    if (!player_->Load(Trial_Slot)) {
        outcome.What = TOutcome::Refused;
        outcome.Text = player_->Take_Shown();
        if (player_->State() != before) {
            outcome.What = TOutcome::Fault;
            outcome.Text = "a refused load changed the game: " + outcome.Text;
        }
        return outcome;
    }
    const int32_t credits = player_->Credits();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool has_ship = player_->Player_Position(x0, y0);
    try {
        player_->Play(Play_Ms);
    } catch (const std::exception& e) {
        outcome.What = TOutcome::Fault;
        outcome.Text = std::string("exception in play: ") + e.what();
        return outcome;
    }
    const bool ship_after = player_->Player_Position(x1, y1);
    // A ship missing before or after play also counts as stuck, as does a position that is exactly
    // the same.
    outcome.Stuck = !has_ship || !ship_after || (x1 == x0 && y1 == y0);
    const std::string shown = player_->Take_Shown();
    // The checks run in order and the first that holds decides, so rising credits are reported
    // even if the ship was also lost.
    if (player_->Credits() > credits) {
        outcome.What = TOutcome::Fault;
        outcome.Text = "credits rose from " + std::to_string(credits) + " to " + std::to_string(player_->Credits());
    } else if (has_ship && !ship_after) {
        // The player's ship was lost in play: the game is over there, and no save of it may be made.
        if (player_->Save(Resave_Slot)) {
            outcome.What = TOutcome::Fault;
            outcome.Text = "the game was saved without the player's ship";
        } else {
            outcome.Text = "the player's ship was lost, and its save refused: " + player_->Take_Shown();
        }
    } else if (!player_->Save(Resave_Slot)) {
        // Whatever play made of the values, the game saves only what it can load again.
        outcome.What = TOutcome::Fault;
        outcome.Text = "after play, the game was not saved: " + player_->Take_Shown();
    } else if (!player_->Load(Resave_Slot)) {
        outcome.What = TOutcome::Fault;
        outcome.Text = "saved after play, the game does not load: " + player_->Take_Shown();
    } else {
        outcome.Text = shown;
    }
    return outcome;
}

std::string Outcome_Line(const TField& field, double value, const TOutcome& outcome) {
    static const char* const names[] = {"played", "refused", "FAULT"};
    std::string line = field.Name + " (" + Kind_Name(field.Kind) + ", saved " + Value_Text(field.Value) + ") = " +
                       Value_Text(value);
    // A DWord is read as its 32 bits.
    if (field.Kind == TSave_Number_Kind::DWord && value < 0) line += " (" + Value_Text(value + 4294967296.0) + ")";
    line += std::string(": ") + names[outcome.What];
    if (outcome.Stuck) line += ", ship stuck";
    std::string text = outcome.Text;
    for (char& c : text)
        if (c == '\n') c = ' ';
    // Newlines are flattened and the text is cut to 300 characters, so each outcome stays on one
    // line.
    if (!text.empty()) line += ": " + text.substr(0, 300);
    return line;
}

}  // namespace save_sweep
