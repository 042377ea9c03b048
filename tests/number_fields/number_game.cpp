#include "number_game.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/sys/text.h"
#include "screens.h"
#include "support/art_manifest.h"
#include "support/temp_folder.h"
#include "support/test_folders.h"
#include "trial_game.h"

namespace number_fields {

namespace fs = std::filesystem;
using scenario_test::Scenario_Script;

namespace {

// Two Wasp-free ships beside the start (the player starts at 1500, 1350): a drone to shoot at
// and a raider that hunts the player.
constexpr const char* Farside_Ships =
    "Obj Name := Farside Drone\nDisplayed Name := Drone\nType := Ship\nPosition := absolute coordinates\n"
    "Offset Name := none\nOffset Radius := 0\nStarting X := 1460\nStarting Y := 1380\nStarting Z := 0\n"
    "Other Description := \nEnemy Class Name := Trial Drone\n\n"
    "Obj Name := Farside Raider\nDisplayed Name := Raider\nType := Ship\nPosition := absolute coordinates\n"
    "Offset Name := none\nOffset Radius := 0\nStarting X := 1250\nStarting Y := 1200\nStarting Z := 0\n"
    "Other Description := \nEnemy Class Name := Vaskar Raider\n\n*END*";

// Two mines into the hold, run from the console.
constexpr const char* Mines_Event =
    "Event Name := Number Mines\nEvent Group ID := 2\nEvent Enabled := Yes\nEvent Permanent := No\n"
    "Event Triggered Only On Map := \nTrigger Conditionals := and\nNumber of Triggers := 1\n"
    "Trigger 1 Type := Player Enters System\nTrigger 1 Param 1 := Nowhere\nNumber of Results := 1\n"
    "Result 1 Type := Add Player Cargo\nResult 1 Param 1 := Thorn Mine Layer\nResult 1 Param 2 := 2\n"
    "Result 1 Param 3 := 0\n\n*END*";

// The space yard's first shelf cell, the ship's mount 2 and the close button, as the game
// scenario finds them.
constexpr int32_t Shelf_X = 48 + 20, Shelf_Y = 316 + 20;
constexpr int32_t Mount_2_X = 172 + 65 + 20, Mount_2_Y = 34 + 20 + 20;
constexpr int32_t Yard_Close_X = 833 + 66, Yard_Close_Y = 694 + 19;

const scenario_test::Screens& The_Screens() {
    static const scenario_test::Screens screens(
        test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt"));
    return screens;
}

}  // namespace

fs::path Install_Number_Campaign(const test_support::Game_Run& run) {
    const fs::path trial = scenario_test::Install_Trial_Campaign(run);
    scenario_test::Edit_Campaign_File(trial / "Map_Farside.txt", "*END*", Farside_Ships);
    scenario_test::Edit_Campaign_File(trial / "Events.txt", "*END*", Mines_Event);
    scenario_test::Edit_Campaign_File(trial / "StartingShips.txt", "Num Starting Configuration Slots := 12",
                                      "Num Starting Configuration Slots := 13");
    scenario_test::Edit_Campaign_File(trial / "StartingShips.txt", "Config Slot 12 Location := Inner Hull\n",
                                      "Config Slot 12 Location := Inner Hull\n"
                                      "Config Slot 13 Component Class Name := Thorn Mine Layer\n"
                                      "Config Slot 13 Location := Inner Hull\n");
    return trial;
}

Scenario_Script Short_Game_Script() {
    const scenario_test::Screens& screens = The_Screens();
    Scenario_Script s;
    s.Step("whatever is shown, the game goes on");
    s.Command("keep going");
    scenario_test::Start_Trial_Game(s, screens, "Tally", "Ivo Brann");
    s.Command("print credits");
    s.Command("print ship class");

    s.Step("mines into the hold; fire at the drone, lay a mine");
    s.Key("`");
    s.Type("triggerevent number mines");
    s.Key("`");
    s.Frames(2);
    s.Command("print cargo count Thorn Mine Layer");
    s.Target("Farside Drone");
    for (int i = 0; i < 3; ++i) {
        s.Key("1");  // "Fire Weapon Bank 1"
        s.Frames(10);
    }
    s.Command("print target hull");
    s.Key("M");  // "Lay Mine"
    s.Frames(5);
    s.Command("print cargo count Thorn Mine Layer");
    s.Play(4000);
    s.Command("print credits");

    s.Step("land at the planet");
    s.Target("Farside Hold");
    s.Command("print target distance");
    s.Key("\\");  // "Full Speed"
    s.Command("step 40000 until control Shuttle Button = enabled");
    s.Command("print position");
    screens.Click_On(s, "flight", 694, 172);  // "Shuttle Over"
    s.Frames(5);
    s.Command("print dialogs");

    s.Step("space yard: buy, fit, read the report");
    screens.Click_On(s, "planet", 68, 382);  // "Farside Yard"
    s.Frames(2);
    screens.Click_On(s, "planet", 151, 518);  // "Go To Area"
    s.Frames(5);
    s.Click(Shelf_X, Shelf_Y);
    s.Frames(3);
    s.Click(Mount_2_X, Mount_2_Y);
    s.Frames(3);
    s.Command("move " + std::to_string(Mount_2_X) + " " + std::to_string(Mount_2_Y + 2));
    s.Frames(5);  // the report box of the fitted weapon
    s.Command("print mount 2");
    s.Command("print credits");
    s.Click(Yard_Close_X, Yard_Close_Y);
    s.Frames(5);

    s.Step("job centre: take a job");
    screens.Click_On(s, "planet", 68, 412);
    s.Frames(2);
    screens.Click_On(s, "planet", 151, 518);
    s.Frames(5);
    screens.Click_On(s, "job board", 583, 126);
    s.Frames(2);
    screens.Click_On(s, "job board", 444, 514);
    s.Frames(3);
    screens.Click_On(s, "job board", 586, 514);
    s.Frames(3);
    s.Command("print jobs");
    s.Command("print credits");

    s.Step("take off, fly a little");
    screens.Click_On(s, "planet", 582, 518);
    s.Frames(3);
    s.Play(3000);

    // The game menu's button at Menu_Y opens Screen, where slot 3 is picked.
    const auto slot_3 = [&](const char* screen, int32_t menu_y) {
        s.Key("Escape");
        s.Frames(3);
        screens.Click_On(s, "game menu", 133, menu_y);
        s.Frames(3);
        screens.Click_On(s, screen, 52, 86 + 2 * 38);
        s.Frames(2);
    };
    s.Step(Save_Step);
    slot_3("save", 97);
    screens.Click_On(s, "save", 218, 86 + 2 * 38);
    s.Type("Numbers");
    screens.Click_On(s, "save", 156, 472);
    s.Frames(10);
    // A save or a load not done leaves its screen open, or a message over it.
    s.Wait("dialogs = none", 100);
    s.Step(Load_Step);
    slot_3("load", 56);
    screens.Click_On(s, "load", 156, 472);
    s.Frames(20);
    s.Wait("dialogs = none", 100);
    s.Command("print ship class");
    s.Command("print dialogs");
    s.Command("print jobs");

    s.Step("play on in the game loaded");
    s.Play(2000);
    s.Frames(5);
    s.Command("print credits");
    s.Command("print ship class");
    s.Quit();
    return s;
}

Game_Outcome Read_Outcome(const Scenario_Script& script, int exit_code, const std::string& out,
                          const std::string& errors, const std::string& log) {
    Game_Outcome outcome;
    outcome.exit_code = exit_code;
    outcome.errors = errors;
    outcome.exception = exit_code == 3 || log.find("*** Exception ***") != std::string::npos;
    std::istringstream lines(out);
    bool in_shown = false;
    for (std::string line; std::getline(lines, line);) {
        // What one turn showed: each box or list on a line of its own, a list's lines indented.
        const bool box = line.starts_with("an error list ") || line.starts_with("a message box ");
        if (in_shown && (box || line.starts_with("  "))) {
            outcome.shown.push_back(line.starts_with("  ") ? line.substr(2) : line);
            continue;
        }
        in_shown = false;
        if (line.starts_with("script: shown: ")) {
            in_shown = true;
            outcome.shown.push_back(line.substr(15));
        } else if (line.starts_with("credits = ")) {
            // "none" without a game.
            if (const auto credits = platform::Parse_Int64(line.substr(10))) outcome.credits.push_back(*credits);
        } else if (line.starts_with("ship class = ")) {
            outcome.ships.push_back(line.substr(13));
        } else if (line.starts_with("script: line ") && line.ends_with(" (going on)")) {
            const int32_t number = std::atoi(line.c_str() + 13);
            const size_t from = line.find(": ", 13), to = line.size() - std::string_view(" (going on)").size();
            outcome.failed.push_back({script.Step_At(number), line.substr(from + 2, to - from - 2)});
        }
    }
    return outcome;
}

Game_Outcome Play_Short_Game(test_support::Game_Run& run) {
    const Scenario_Script script = Short_Game_Script();
    const int exit_code = run.Run(script.Text(), "--seed 7");
    return Read_Outcome(script, exit_code, run.folder.Read("out.txt"), run.Errors(), run.Log());
}

namespace {

constexpr std::string_view Stopped_Creation = "Campaign creation stopped";
constexpr std::string_view Ship_Stop = "Campaign creation stopped at the starting ship";

// The keys of a starting ship that leave it unusable when read as 0 (it could never move, or carry
// no component): the game stops the campaign's creation for them as its file gives them; the ship as
// made, its layout and components fitted, is judged by its own stop.
constexpr std::string_view Unusable_At_None[] = {"Base Maximum Speed", "Base Hull Tonnage"};

bool Shown_Title(const std::string& line) {
    return line.starts_with("an error list") || line.starts_with("a message box");
}

// The names of Key as the lines write them, in lower case: the key itself and each place's.
std::vector<std::string> Key_Names(const Number_Key& key) {
    std::vector<std::string> names;
    if (!key.key.empty()) names.push_back(platform::Lower_Case(key.key));
    for (const Key_Place& p : key.places)
        if (std::find(names.begin(), names.end(), platform::Lower_Case(p.key)) == names.end())
            names.push_back(platform::Lower_Case(p.key));
    return names;
}

// Whether Line names Key: quoted ("Could not find field "<key>"") or as a number's field
// ("... for <key> in record ...").
bool Names_Key(const std::string& line, const std::vector<std::string>& names) {
    const std::string lower = platform::Lower_Case(line);
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return lower.find("\"" + name + "\"") != std::string::npos ||
               lower.find(" for " + name + " in record ") != std::string::npos;
    });
}

// A file's heading within a list of several files: "In "<path>":".
bool Is_File_Heading(const std::string& line) { return line.starts_with("In \"") && line.ends_with("\":"); }

// Whether a line of an error list refuses something: not a number read as another, not a count of
// lines left out, not a file's heading in a list of several files.
bool Refuses(const std::string& line) {
    return line.find("; read as ") == std::string::npos && !line.starts_with("Negative ") &&
           !line.starts_with("... and ") && !Is_File_Heading(line);
}

// Whether the list or the heading Title is of File.
bool Lists_File(const std::string& title, const std::string& file) {
    return !file.empty() &&
           platform::Lower_Case(title).find("/" + platform::Lower_Case(file) + "\"") != std::string::npos;
}

// Whether Line, in the list or under the heading Title, is a numbered field not found that Key's
// count asks for ("Could not find field "Race 5 Name" in record 1." for "Number Of Races").
bool Misses_A_Counted_Field(const std::string& line, const std::string& title, const Number_Key& key) {
    constexpr std::string_view missing = "Could not find field \"", in_record = "\" in record ";
    if (!line.starts_with(missing) || !line.ends_with(".")) return false;
    const size_t end = line.find(in_record, missing.size());
    if (end == std::string::npos) return false;
    const std::string field = Key_Pattern(line.substr(missing.size(), end - missing.size()));
    const size_t record_at = end + in_record.size();
    const std::string record = line.substr(record_at, line.size() - 1 - record_at);
    return std::any_of(key.counted.begin(), key.counted.end(), [&](const Counted_Field& c) {
        return c.record == record && Key_Pattern(c.field) == field && field.find('#') != std::string::npos &&
               Lists_File(title, c.file);
    });
}

// What the campaign's creation says in words of its own when a value leaves it no campaign to build,
// and the keys whose values those words answer for.
struct Creation_Words {
    std::string_view words;
    std::string_view keys[3];
};
constexpr Creation_Words Creation_Refusals[] = {
    {"Cannot find campaign starting position.",
     {"Starting Map Number", "Starting Map Entrance ID", "Number of Entrances"}},
    {"Error Entrance Not Found ", {"Map Conn # Entrance ID", "Map Conn # Dest Entrance ID", "Number of Entrances"}},
};

// Whether Line is the creation's own words for a value of Key.
bool Answers_In_Own_Words(const std::string& line, const Number_Key& key) {
    return std::any_of(std::begin(Creation_Refusals), std::end(Creation_Refusals), [&](const Creation_Words& c) {
        return line.starts_with(c.words) && std::any_of(std::begin(c.keys), std::end(c.keys), [&](std::string_view k) {
                   return platform::Same_Text(k, key.key);
               });
    });
}

// Whether a line of an error list refuses something and names Key: the game's word on a file it
// cannot play with the value written there. A count past the fields its record holds is named by the
// first numbered field it asks for that its record lacks (in its file's list, or under that file's
// heading in a list of several files); the creation names some values in words of its own. A value
// read as another refuses nothing, whatever else its list refuses. A stop of the creation is judged
// on its own.
bool Lists_A_Refusal_Naming(const std::vector<std::string>& shown, const Number_Key& key) {
    const std::vector<std::string> names = Key_Names(key);
    bool in_list = false;
    std::string title;  // the list's title, or the heading of the file the lines stand under
    for (const std::string& line : shown) {
        if (Shown_Title(line)) {
            in_list = line.starts_with("an error list");
            title = line;
            continue;
        }
        if (!in_list || line.find(Stopped_Creation) != std::string::npos) continue;
        if (Is_File_Heading(line)) {
            title = line;
            continue;
        }
        if (Refuses(line) && (Names_Key(line, names) || Misses_A_Counted_Field(line, title, key) ||
                              Answers_In_Own_Words(line, key)))
            return true;
    }
    return false;
}

// The record a creation stop names for Key ("its "<key>" in record <record> is ..."), as the lists
// write it; empty when the stop names another key.
std::string Stopped_Record(const std::string& stop, const std::string& key) {
    const std::string its = "its \"" + key + "\" in record ";
    const size_t from = stop.find(its);
    const size_t to = from == std::string::npos ? from : stop.find(" is ", from + its.size());
    return to == std::string::npos ? std::string() : stop.substr(from + its.size(), to - from - its.size());
}

// The value Key was read as in Record: as a list names it ("... for <key> in record <record>; read
// as <value>.", a negative one read as 0), else as Value was written.
std::optional<double> Value_Read(const std::vector<std::string>& shown, const std::string& key,
                                 const std::string& record, const Number_Value& value) {
    const std::string field = platform::Lower_Case(" for " + key + " in record " + record);
    for (const std::string& line : shown) {
        const std::string lower = platform::Lower_Case(line);
        const size_t at = lower.find(field);
        if (at == std::string::npos) continue;
        const std::string_view rest = std::string_view(lower).substr(at + field.size());
        if (rest.starts_with("; read as ") && rest.ends_with("."))
            return platform::Parse_Double(rest.substr(10, rest.size() - 11));
        if (lower.starts_with("negative ") && rest == ".") return 0.0;
    }
    return platform::Parse_Double(value.text);
}

// Whether Line is the game's stop at a starting ship that Value, written into Key, left unusable.
bool Stops_For_Unusable_Ship(const std::string& line, const std::vector<std::string>& shown, const Number_Key& key,
                             const Number_Value& value) {
    const auto unusable = std::find_if(std::begin(Unusable_At_None), std::end(Unusable_At_None),
                                       [&](std::string_view name) { return platform::Same_Text(key.key, name); });
    if (line.find(Ship_Stop) == std::string::npos || unusable == std::end(Unusable_At_None)) return false;
    const std::string name(*unusable), record = Stopped_Record(line, name);
    if (record.empty()) return false;
    const std::optional<double> read = Value_Read(shown, name, record, value);
    return read && *read <= 0;
}

// The ends of the stop at a starting ship that, as made (its layout and components fitted), has no
// mount or no speed.
constexpr std::string_view Made_Ship_Ends[] = {", so the ship would have no mount and could carry no component.",
                                               ", so the ship as fitted could never move."};

// Whether Line is the game's stop at a starting ship that, as made, has no mount or no speed, for a
// cause that names Key or a file the value was written into (the lead names the ships' file always).
bool Stops_For_Unusable_Made_Ship(const std::string& line, const Number_Key& key) {
    if (!line.starts_with(Ship_Stop) || std::none_of(std::begin(Made_Ship_Ends), std::end(Made_Ship_Ends),
                                                     [&](std::string_view end) { return line.ends_with(end); }))
        return false;
    const size_t lead = line.find("\": ", line.find("\" of \""));
    if (lead == std::string::npos) return false;
    const std::string cause = line.substr(lead + 3);
    return Names_Key(cause, Key_Names(key)) || Lists_File(cause, key.file) ||
           std::any_of(key.places.begin(), key.places.end(),
                       [&](const Key_Place& p) { return Lists_File(cause, p.file); });
}

}  // namespace

std::vector<Game_Fault> Judge_Faults(const Game_Outcome& outcome, const Number_Key& key, const Number_Value& value) {
    std::vector<Game_Fault> faults;
    const auto fault = [&](const char* kind, const std::string& seen) { faults.push_back({kind, seen}); };
    if (outcome.exception) fault("exception", "an exception reached the game");
    if (outcome.exit_code != 0 && outcome.exit_code != 3)
        fault("exit code", "the program ended with " + std::to_string(outcome.exit_code));
    if (outcome.errors.find("Sanitizer") != std::string::npos ||
        outcome.errors.find("runtime error") != std::string::npos)
        fault("sanitizer", "a sanitizer reported");
    // The credits are no sign of a game (0 at the start menu), nor the system's number (kept by a
    // creation that failed); the player's ship is.
    const auto running = [](const std::string& ship) { return ship != "none" && !ship.empty(); };
    // A value that leaves the starting ship unusable stops the campaign's creation naming the key (or,
    // for the ship as made, the key or its file): what follows from that (no game, no landing, no
    // save) is the game's answer, not a fault. A stop for a ship that works is none.
    const auto answers = [&](const std::string& line) {
        return Stops_For_Unusable_Ship(line, outcome.shown, key, value) || Stops_For_Unusable_Made_Ship(line, key);
    };
    const bool stopped_for_key = std::any_of(outcome.shown.begin(), outcome.shown.end(), answers);
    const bool started = !outcome.ships.empty() && running(outcome.ships.front());
    // A game that did not start after a list that refuses something and names the key written is
    // the game's answer to a file it cannot play, as is all that follows from it.
    const bool refused_with_a_word = !started && !stopped_for_key && Lists_A_Refusal_Naming(outcome.shown, key);
    if (stopped_for_key) {
        if (started) fault("no stop", "a game ran all the same");
    } else if (!started && !refused_with_a_word) {
        // What the game said of it, if anything.
        std::string said = "nothing said";
        for (const std::string& line : outcome.shown)
            if (said.starts_with("nothing") &&
                (line.starts_with("an error list \"Errors creating") || line.starts_with("a message box")))
                said = line;
        fault("never started", said);
    } else if (started && !running(outcome.ships.back())) {
        fault("no game at the end", "ship class = " + outcome.ships.back());
    }
    const bool answered = stopped_for_key || refused_with_a_word;
    for (const Failed_Check& check : answered ? std::vector<Failed_Check>{} : outcome.failed) {
        const char* kind = check.step == Save_Step   ? "save failed"
                           : check.step == Load_Step ? "load failed"
                                                     : "failed check";
        fault(kind, check.step + ": " + check.seen);
    }
    // A line shown twice under the same title (which names the file): two files may hold the key.
    std::set<std::pair<std::string, std::string>> seen;
    std::string title;
    int32_t twice = 0;
    for (const std::string& line : outcome.shown) {
        if (line.find(Stopped_Creation) != std::string::npos && !answers(line)) fault("creation stopped", line);
        if (line.starts_with("Unable to load data file")) fault("data file refused", line);
        // A load, a save or a copy of a game's files the game could not do.
        if (line.starts_with("a message box \"") && line.find(": Unable to ") != std::string::npos)
            fault(line.find(": Unable to load") != std::string::npos   ? "unable to load"
                  : line.find(": Unable to save") != std::string::npos ? "unable to save"
                                                                        : "unable to",
                  line);
        if (Shown_Title(line)) {
            title = line;
            continue;
        }
        if (!seen.insert({title, line}).second && twice++ == 0) fault("shown twice", line);
    }
    if (twice > 1) fault("shown twice", std::to_string(twice) + " lines shown twice");
    // The credits the game started with are the most there may be.
    for (const int64_t credits : outcome.credits)
        if (credits > outcome.credits.front()) fault("credits rose", "to " + std::to_string(credits));
    const int32_t naming = Lines_Naming(outcome.shown, key);
    if (naming > int32_t(key.places.size()))
        fault("named too often",
              std::to_string(naming) + " lines name it, for " + std::to_string(key.places.size()) + " places");
    if (value.named && naming == 0) fault("never named", "no line names it");
    return faults;
}

std::string Fault_Text(const std::vector<Game_Fault>& faults) {
    std::string text;
    for (const Game_Fault& f : faults) text += (text.empty() ? "" : "; ") + f.kind + ": " + f.seen;
    return text;
}

std::string Judge(const Game_Outcome& outcome, const Number_Key& key, const Number_Value& value) {
    return Fault_Text(Judge_Faults(outcome, key, value));
}

std::vector<Number_Key> Game_Keys() {
    const fs::path trial = test_support::Fixture_Path("e2e/TrialRun");
    std::vector<Number_Key> by_file = Enumerate_Number_Keys(trial);
    Find_Counted_Fields(trial, by_file);
    std::vector<Number_Key> keys;
    for (const Number_Key& k : by_file) {
        Number_Key* same = nullptr;
        for (Number_Key& known : keys)
            if (platform::Same_Text(known.key, k.key) && known.type == k.type && known.bounds.Lo == k.bounds.Lo &&
                known.bounds.Hi == k.bounds.Hi)
                same = &known;
        if (!same) {
            keys.push_back(k);
            continue;
        }
        same->places.insert(same->places.end(), k.places.begin(), k.places.end());
        same->counted.insert(same->counted.end(), k.counted.begin(), k.counted.end());
    }
    return keys;
}

void Write_Value(const fs::path& folder, const Number_Key& key, const std::string& value) {
    std::set<std::string> files;
    for (const Key_Place& p : key.places) files.insert(p.file);
    for (const std::string& file : files)
        Write_Text(folder / file, With_Field(Read_Text(folder / file), file, key.places, value));
}

}  // namespace number_fields
