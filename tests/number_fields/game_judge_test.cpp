// The number game's judge (number_game.h) on runs that went wrong: a game that never started, a
// load that showed "Unable to load", a save or a load the game did not do, a wait that failed, a
// game gone by the end, a refused data file in the second list of one showing; and a run that held.
// A stop of the creation, or a refusal, excuses a game that never started only when it answers for
// the value the run wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "number_game.h"
#include "platform/sys/text.h"
#include "support/test_folders.h"

namespace number_fields {
namespace {

using scenario_test::Scenario_Script;

std::vector<std::string> Kinds(const std::vector<Game_Fault>& faults) {
    std::vector<std::string> kinds;
    for (const Game_Fault& f : faults) kinds.push_back(f.kind);
    return kinds;
}

// A line of the short game's script within Step.
int32_t Line_In(const Scenario_Script& script, const std::string& step) {
    const auto lines = int32_t(std::count(script.Text().begin(), script.Text().end(), '\n'));
    for (int32_t line = 1; line <= lines; ++line)
        if (script.Step_At(line) == step) return line + 1;
    ADD_FAILURE() << "the short game has no step \"" << step << "\"";
    return 0;
}

// A check that failed in Step, as the program writes it after "keep going".
std::string Failed(const Scenario_Script& script, const std::string& step, const std::string& what) {
    return "script: line " + std::to_string(Line_In(script, step)) + ": " + what + " (going on)\n";
}

// What a run prints when no game starts: the start menu stays after the new game's dialogs.
std::string No_Game(const Scenario_Script& script) {
    return Failed(script, "launcher and a new game",
                  "waited 300 frames for dialogs = Dlg Mission Text; saw \"Dlg Start Menu\"") +
           "credits = 0\nship class = none\ncredits = 0\nship class = none\n";
}

// The creation's stop at the starting ship for Key, as the game words it.
std::string Creation_Stop(const std::string& key, const std::string& because = "could never move") {
    return "script: shown: an error list \"Errors creating campaign:\"\n  Campaign creation stopped at the starting "
           "ship \"Harrier Gunship\" of \"/k/StartingShips.txt\": its \"" +
           key + "\" in record \"Harrier Gunship\" is 0, so the ship " + because + ".\n";
}

// What a run printed, with Value written into Key, and the kinds of fault the judge finds in it.
struct Judged_Run {
    const char* name;
    std::string out;
    std::vector<std::string> kinds;
    std::string key = "";
    std::string value = "";
    std::string file = "";  // the file the key was written into
    std::vector<Counted_Field> counted = {};  // the numbered fields a count asks for
};

void Expect_Judged(const std::vector<Judged_Run>& runs) {
    for (const Judged_Run& run : runs) {
        SCOPED_TRACE(run.name);
        Number_Key tried;
        tried.key = run.key;
        tried.file = run.file;
        tried.counted = run.counted;
        const std::vector<Game_Fault> faults =
            Judge_Faults(Read_Outcome(Short_Game_Script(), 0, run.out, "", ""), tried, Number_Value{run.value, false});
        EXPECT_EQ(Kinds(faults), run.kinds) << Fault_Text(faults);
    }
}

// What the short game prints when it holds: the credits and the player's ship's class at the
// start, after the load and at the end.
std::string Printed(const std::string& after_start, const std::string& after_save,
                    const std::string& at_end = "Harrier Gunship") {
    return "credits = 5000\nship class = Harrier Gunship\n" + after_start +
           "cargo count Thorn Mine Layer = 2\ncredits = 5000\n" + after_save +
           "ship class = Harrier Gunship\ndialogs = none\njobs = 1\ncredits = 5000\nship class = " + at_end + "\n";
}

TEST(Number_Game_Judge, Each_Run_That_Went_Wrong_Is_Judged_A_Fault_Of_Its_Kind) {
    const Scenario_Script script = Short_Game_Script();
    const auto failed = [&](const std::string& step, const std::string& what) { return Failed(script, step, what); };
    const std::string not_closed = "waited 100 frames for dialogs = none; saw \"Dlg Load Save\"";
    const std::string unable =
        "script: shown: a message box \"Error: Unable to load map \"/k/Savegames/slot03/1.map\".\"\n";
    const std::string no_landing = "stepped 40000 ms for control Shuttle Button = enabled; saw \"disabled\"";
    const std::string stopped = Creation_Stop("Base Maximum Speed");
    const std::string no_game = No_Game(script);
    Expect_Judged({
        {"held", Printed("", ""), {}},
        {"the load of the own save showed Unable to load", Printed("", unable + failed(Load_Step, not_closed)),
         {"load failed", "unable to load"}},
        {"the save was not done",
         Printed("", failed(Save_Step, not_closed) + failed(Load_Step, not_closed + ", Dlg Message")),
         {"save failed", "load failed"}},
        {"the ship never reached the planet", Printed(failed("land at the planet", no_landing), ""), {"failed check"}},
        {"no game ran at the end", Printed("", "", "none"), {"no game at the end"}},
        // The system's number still answers 1 after this, with no player's ship.
        {"the campaign's creation could not read its first system",
         "script: shown: a message box \"Error: Unable to load map \"/k/CurrGame/1.map\".\"\n" + no_game,
         {"never started", "failed check", "unable to load"}},
        {"a refused data file in the second list shown at once",
         "script: shown: an error list \"Ships Data File Errors: a\"\n  Number out of range\n"
         "an error list \"Jobs Data File Errors: b\"\n  Unable to load data file: \"b\".\n" + Printed("", ""),
         {"data file refused"}},
        // An unusable starting ship stops the creation naming the key: no game follows, and none should.
        {"the creation stopped naming the key", stopped + no_game, {}, "Base Maximum Speed", "0"},
        {"the creation stopped naming another key", stopped + no_game,
         {"never started", "failed check", "creation stopped"}, "Base Hull Tonnage", "0"},
        {"a list named only numbers read as others and no game started",
         "script: shown: an error list \"Ships Data File Errors: /k/Ships.txt\"\n  Number out of range \"-1\" for "
         "\"Base Armor\" in record 2; read as 0.\n  Negative width \"-4\" for \"Width\" in record 3.\n" + no_game,
         {"never started", "failed check"}},
        {"the creation stopped naming the key, and a game ran all the same", stopped + Printed("", ""),
         {"no stop"}, "Base Maximum Speed", "0"},
    });
}

// The game stops a new campaign for a starting ship it could not play: one that could never move or
// carry anything. A stop is its answer only for such a ship, by the value the ship's file was read as
// (named on the file's list, or as written): any other stop is a fault, whatever key it names.
TEST(Number_Game_Judge, A_Creation_Stop_Is_The_Games_Answer_Only_For_A_Value_Read_As_Unusable) {
    const Scenario_Script script = Short_Game_Script();
    // The starting ships' list naming Text written into Key and what it was read as.
    const auto read_as = [](const std::string& key, const std::string& text, const std::string& read) {
        return "script: shown: an error list \"Ships Data File Errors: /k/StartingShips.txt\"\n  Number out of range "
               "\"" + text + "\" for " + key + " in record \"Harrier Gunship\"; read as " + read + ".\n";
    };
    const std::vector<std::string> stop_faults = {"never started", "failed check", "creation stopped"};
    const std::string speed = "Base Maximum Speed", tonnage = "Base Hull Tonnage";
    const std::string no_game = No_Game(script);
    Expect_Judged({
        {"a top speed of 0", Creation_Stop(speed) + no_game, {}, speed, "0"},
        {"a top speed of -1 read as 0", read_as(speed, "-1", "0") + Creation_Stop(speed) + no_game, {}, speed, "-1"},
        {"a top speed not a number, read as 0",
         "script: shown: an error list \"Ships Data File Errors: /k/StartingShips.txt\"\n  Not a number \"NaN\" for "
         "Base Maximum Speed in record \"Harrier Gunship\"; read as 0.\n" + Creation_Stop(speed) + no_game,
         {}, speed, "NaN"},
        {"a hull of 0 tonnes", Creation_Stop(tonnage, "could carry no component") + no_game, {}, tonnage, "0"},
        // A ship that works: the game had no cause to stop.
        {"a stop for a top speed read as 1000",
         read_as(speed, "1.7976931348623157e308", "1000") + Creation_Stop(speed) + no_game, stop_faults, speed,
         "1.7976931348623157e308"},
        {"a stop for a top speed of 1000 as written", Creation_Stop(speed) + no_game, stop_faults, speed, "1000"},
        {"a stop for a key that leaves a ship usable at 0", Creation_Stop("Base Armor", "could not be hit") + no_game,
         stop_faults, "Base Armor", "0"},
    });
}

// The game stops a new campaign for a starting ship that, as made (its layout and components
// fitted), has no mount or no speed, naming the cause. The stop is its answer only when the cause
// names the key written or a file it was written into; the ships' file the stop's lead names, and
// any other file, are no answer.
TEST(Number_Game_Judge, A_Stop_For_The_Ship_As_Made_Is_The_Games_Answer_Only_When_Its_Cause_Names_The_Key_Or_Its_File) {
    const Scenario_Script script = Short_Game_Script();
    const auto stop = [](const std::string& cause, const std::string& so) {
        return "script: shown: an error list \"Errors creating module:\"\n  Campaign creation stopped at the starting "
               "ship \"Harrier Gunship\" of \"/k/StartingShips.txt\": " + cause + ", so the ship " + so + ".\n";
    };
    const std::string no_mount = "would have no mount and could carry no component";
    const std::string no_speed = "as fitted could never move";
    const std::string no_slot =
        stop("its layout \"Corvette Layout\" of \"/k/SlotLayouts_Player.txt\" has no slot", no_mount);
    const std::string no_drive =
        stop("none of the components it is fitted with from \"/k/Components.txt\" gives it speed", no_speed);
    const std::string no_part =
        stop("its \"Num Starting Configuration Slots\" in record \"Harrier Gunship\" is 0", no_speed);
    const std::vector<std::string> stop_faults = {"never started", "failed check", "creation stopped"};
    const std::string no_game = No_Game(script);
    Expect_Judged({
        {"no slot, the layouts' file written", no_slot + no_game, {}, "Number Of Slots", "-1",
         "SlotLayouts_Player.txt"},
        {"no speed, the components' file written", no_drive + no_game, {}, "Effect # Base Amount", "0",
         "Components.txt"},
        {"no speed, the key named", no_part + no_game, {}, "Num Starting Configuration Slots", "0",
         "StartingShips.txt"},
        {"no speed, another file written", no_drive + no_game, stop_faults, "Starting X", "0", "Map_Farside.txt"},
        {"no speed, only the lead's file written", no_drive + no_game, stop_faults, "Base Armor", "0",
         "StartingShips.txt"},
        {"no slot, and a game ran all the same", no_slot + Printed("", ""), {"no stop"}, "Number Of Slots", "0",
         "SlotLayouts_Player.txt"},
    });
}

// A game that never started after an error list is the game's answer only when a line of that list
// both refuses something and names the key the run wrote: its value, or for a count a numbered field
// that count asks for, not found. A value read as another refuses nothing, and a list about other
// fields alone says nothing of it.
TEST(Number_Game_Judge, A_Refusal_Is_The_Games_Answer_Only_When_Its_List_Names_The_Key) {
    const Scenario_Script script = Short_Game_Script();
    const std::string entrances =
        "script: shown: an error list \"Map Class Data File Errors: /k/Map_Farside.txt\"\n  Number out of range "
        "\"65535\" for Number of Entrances in record 1; read as 50.\n  Could not find field \"Entrance 3 Obj Name\" "
        "in record 1.\n";
    const std::string races = "script: shown: an error list \"Map Class Data File Errors: /k/CampaignData.txt\"\n  "
                              "Could not find field \"Race 5 Name\" in record 1.\n";
    const std::string creation = "script: shown: an error list \"Errors creating campaign: Trial Run\"\n";
    const std::string creation_effects =
        creation + "  In \"/k/Enemies.txt\":\n  Could not find field \"Race Name\" in record \"Drone\".\n" +
        "  In \"/k/Components.txt\":\n  Could not find field \"Effect 2 Type\" in record \"Light Armor Plate\".\n";
    const std::string start = creation + "  Cannot find campaign starting position.\n";
    const std::string entrance =
        creation + "  Error Entrance Not Found - For Map 1: Connection 1 has entrance 65535.\n";
    const std::vector<std::string> never = {"never started", "failed check"};
    const std::string no_game = No_Game(script);
    // The numbered fields of the counts the rows write.
    const std::vector<Counted_Field> entrance_fields = {{"Map_Farside.txt", "Entrance # Obj Name", "1"}};
    const std::vector<Counted_Field> race_fields = {{"CampaignData.txt", "Race # Name", "1"},
                                                    {"CampaignData.txt", "Race # Allies List", "1"}};
    const std::vector<Counted_Field> effect_fields = {{"Components.txt", "Effect # Type", "\"Light Armor Plate\""}};
    Expect_Judged({
        {"a count read as its bound, and the first field it asks for not found", entrances + no_game, {},
         "Number of Entrances", "65535", "Map_Farside.txt", entrance_fields},
        // A value read as another refuses nothing: a field not found beside it is another fault.
        {"the key named as read, beside another field not found",
         "script: shown: an error list \"Ships Data File Errors: /k/StartingShips.txt\"\n  Number out of range \"-1\" "
         "for Base Armor in record \"Harrier Gunship\"; read as 0.\n  Could not find field \"Engine Sound\" in record "
         "\"Harrier Gunship\".\n" + no_game,
         never, "Base Armor", "-1", "StartingShips.txt"},
        {"a count read as its bound, beside a field not found that it does not ask for", entrances + no_game, never,
         "Number of Entrances", "65535", "Map_Farside.txt", {{"Map_Farside.txt", "Entrance # Offset X", "1"}}},
        {"the key is named in no list", races + no_game, never, "Number Of Races", "65535"},
        // A count past the fields its record holds: the list names the first one it asks for.
        {"a count's first field not found, in the count's file", races + no_game, {}, "Number Of Races", "65535",
         "CampaignData.txt", race_fields},
        {"a count's file, but a field not found that no count asks for",
         "script: shown: an error list \"Campaign Data File Errors: /k/CampaignData.txt\"\n  Could not find field "
         "\"Race Name\" in record 1.\n" + no_game,
         never, "Number Of Races", "65535", "CampaignData.txt", race_fields},
        {"a count's file, but another count's numbered field not found",
         "script: shown: an error list \"Campaign Data File Errors: /k/CampaignData.txt\"\n  Could not find field "
         "\"Specific Speech 3 Filename\" in record 1.\n" + no_game,
         never, "Number Of Races", "65535", "CampaignData.txt", race_fields},
        {"a numbered field not found in another file than the count's", races + no_game, never, "Number Of Races",
         "65535", "Sites.txt", {{"Sites.txt", "Race # Name", "1"}}},
        {"a numbered field not found, for a key that counts nothing", races + no_game, never, "Map Size Width",
         "65535", "CampaignData.txt"},
        // The creation's list of several files: the count's file is the one under whose heading it stands.
        {"a count's first field not found, under its file's heading", creation_effects + no_game, {},
         "Number of Effects", "65535", "Components.txt", effect_fields},
        {"a numbered field not found under another file's heading", creation_effects + no_game, never,
         "Number of Effects", "65535", "Enemies.txt", {{"Enemies.txt", "Effect # Type", "\"Light Armor Plate\""}}},
        {"a count's numbered field not found in a record it is not asked in", creation_effects + no_game, never,
         "Number of Effects", "65535", "Components.txt", {{"Components.txt", "Effect # Type", "\"Pulse Laser\""}}},
        // The creation's own words for a start or an entrance it cannot find.
        {"no starting position, for the starting map", start + no_game, {}, "Starting Map Number", "0"},
        {"no starting position, for the starting entrance", start + no_game, {}, "Starting Map Entrance ID", "-1"},
        {"no starting position, for another key", start + no_game, never, "Map Size Width", "-1"},
        {"an entrance not found, for a connection's entrance", entrance + no_game, {}, "Map Conn # Entrance ID",
         "65535"},
        {"an entrance not found, for a system's entrances", entrance + no_game, {}, "Number of Entrances", "0"},
        {"an entrance not found, for another key", entrance + no_game, never, "Map Size Width", "-1"},
        {"the list is about another key", entrances + no_game, never, "Map Size Width", "-1"},
        // Named on a list that refuses nothing, while the refusal is another file's.
        {"the key is named on another list",
         "script: shown: an error list \"Ships Data File Errors: /k/StartingShips.txt\"\n  Number out of range \"-1\" "
         "for Base Armor in record \"Harrier Gunship\"; read as 0.\n" + races + no_game,
         never, "Base Armor", "-1"},
    });
}

// The numbered fields a count asks for are found through its loader, record by record: those of
// its own entries, not another count's.
TEST(Number_Game_Judge, The_Numbered_Fields_Of_A_Count_Are_Those_Its_Loader_Asks_For) {
    const std::filesystem::path trial = test_support::Fixture_Path("e2e/TrialRun");
    std::vector<Number_Key> keys;
    for (Number_Key& key : Enumerate_Number_Keys(trial))
        if (key.file == "CampaignData.txt") keys.push_back(std::move(key));
    Find_Counted_Fields(trial, keys);
    const auto fields_of = [&](const std::string& name) {
        std::vector<std::string> fields;
        for (const Number_Key& key : keys)
            if (key.key == name)
                for (const Counted_Field& c : key.counted) fields.push_back(c.file + " " + c.field + " @" + c.record);
        return fields;
    };
    const std::vector<std::string> races = fields_of("Number Of Races");
    for (const char* field : {"race # name", "race # ship names filename", "race # random speech filename"})
        EXPECT_NE(std::find(races.begin(), races.end(), std::string("CampaignData.txt ") + field + " @1"), races.end())
            << field << ": " << testing::PrintToString(races);
    for (const std::string& field : races) EXPECT_TRUE(field.starts_with("CampaignData.txt race # ")) << field;
    // A system's connections, in each system's record of its own.
    const std::vector<std::string> connections = fields_of("Map Number of Connections");
    for (const char* record : {"@2", "@3"})
        EXPECT_NE(std::find(connections.begin(), connections.end(),
                            std::string("CampaignData.txt map conn # dest entrance id ") + record),
                  connections.end())
            << testing::PrintToString(connections);
    EXPECT_EQ(fields_of("Map Size Width"), std::vector<std::string>{});
}

// The keys the short game writes carry the numbered fields their loaders ask for, merged over the
// files that ask for one key: without them the judge would call a count's refusal a fault.
TEST(Number_Game_Judge, The_Game_Keys_Carry_Each_Counts_Numbered_Fields_From_Every_File) {
    const struct {
        const char* key;
        const char* field;  // file, field and record as Counted_Field names them
    } cases[] = {
        {"Number Of Races", "CampaignData.txt race # name @1"},
        {"Map Number of Connections", "CampaignData.txt map conn # dest entrance id @2"},
        {"Number of Effects", "Components.txt effect # type @\"Light Armor Plate\""},
        {"Number of Effects", "Enemies.txt effect # type @"},
    };
    const std::vector<Number_Key> keys = Game_Keys();
    for (const auto& c : cases) {
        std::vector<std::string> fields;
        for (const Number_Key& key : keys)
            if (platform::Same_Text(key.key, c.key))
                for (const Counted_Field& f : key.counted) fields.push_back(f.file + " " + f.field + " @" + f.record);
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                                [&](const std::string& field) { return field.starts_with(c.field); }))
            << c.key << " lacks " << c.field << ": " << testing::PrintToString(fields);
    }
}

// At the start menu, before any game, the credits answer 0: a run that never starts a game prints
// them as a game would.
TEST(Number_Game_Judge, A_Script_Whose_Game_Never_Starts_Is_A_Fault) {
    Scenario_Script s;
    s.Command("keep going");
    s.Frames(2);
    s.Click(148, 198 + 19);  // "Play"
    s.Frames(5);
    s.Key("Escape");
    s.Frames(3);
    for (int i = 0; i < 5; ++i) {
        s.Command("print credits");
        s.Command("print ship class");
        s.Frames(2);
    }
    s.Quit();
    test_support::Game_Run run(test_support::Game_Dir());
    const int exit_code = run.Run(s.Text(), "--seed 7");
    const std::string out = run.folder.Read("out.txt");
    const Game_Outcome outcome = Read_Outcome(s, exit_code, out, run.Errors(), run.Log());
    EXPECT_EQ(outcome.credits, std::vector<int64_t>(5, 0)) << out;
    EXPECT_EQ(Kinds(Judge_Faults(outcome, Number_Key{}, Number_Value{})), std::vector<std::string>{"never started"})
        << out;
}

}  // namespace
}  // namespace number_fields
