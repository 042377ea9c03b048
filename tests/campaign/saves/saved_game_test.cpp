/*
 * Tests the saved-game slots end to end in a Save_World: saving the running game into
 * Savegames/slotNN, loading it back, and the autosave slot. Most tests first save a good game,
 * then spoil the game in play, a file of the slot or a step of the file layer, and check what a
 * failed save or load leaves behind. After a failure there must be exactly one error, naming the
 * file inside the slot and the reason. The slot's files, the CurrGame folder, the running State()
 * and the machine's Last_Saved_Game_Slot must all be as they were. The helpers below write
 * doctored slot files: a game.id from scratch, a map with one field changed, a map with an object
 * added or holding only given planets, and a campaign file with a change undone straight after, so
 * that the game in play stays the one saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

#include "campaign/jobs/specific_job.h"
#include "campaign/presets/campaign_presets.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_paths.h"
#include "campaign/saves/save_slots.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/safe_files.h"
#include "save_world.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/warp_point.h"
#include "support/permissions_checked.h"

namespace {

using save_test::Recording_Progress;
using save_test::Save_World;
namespace fs = std::filesystem;

// Thrown by the fault hook where the program is to stop in the middle of a save. Unlike the
// std::runtime_error of the other cases, the test expects it to pass out of Save_Game_To_Slot
// instead of becoming a message.
struct Simulated_Stop {};

// Slot 7 has no folder before the save, so the save has to create it from the whole current-game
// folder.
TEST(SaveSlots, SavingIntoANewSlotCreatesItWithEveryFileOfTheCurrentGame) {
    Save_World w;
    // Overwrites the first system's map with bytes no map writer produces, so the slot can only
    // match if CurrGame is copied byte for byte rather than rewritten.
    w.folder.Write("CurrGame/1.map", "the first system, visited before");
    Recording_Progress progress;

    ASSERT_TRUE(Save_Game_To_Slot(7, "Before the jump", &progress));

    // Files maps each relative name to its bytes, so comparing two such maps checks both the set
    // of names and every file's contents.
    const auto slot = w.Files("Savegames/slot07");
    EXPECT_EQ(slot, w.Files("CurrGame"));
    for (const char* name : {"game.id", "campaign.dat", "1.map", "2.map"}) EXPECT_TRUE(slot.contains(name)) << name;
    EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot07\\")), "Before the jump");
    // The neighbouring slot was never written, and Read_Game_Id gives an empty text for a slot
    // without a game.id.
    EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot08\\")), "");
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 7);
    EXPECT_EQ(progress.Captions, (std::vector<std::string>{"Preparing to Save Game...", "Saving Header Information...",
                                                           "Saving Campaign...", "Saving Map..."}));
    // There are five positions for four captions: the final 100 comes after "Saving Map..."
    // without a caption of its own.
    EXPECT_EQ(progress.Positions, (std::vector<int32_t>{0, 10, 20, 30, 100}));
    EXPECT_TRUE(w.Errors().empty());
}

TEST(SaveSlots, LoadingASlotBringsBackTheGameAsItWasSaved) {
    Save_World w;
    ASSERT_TRUE(Save_Game_To_Slot(1, "Mine", nullptr));
    // Taken right after the save, so it is exactly what slot 1 holds.
    const std::string saved = w.State();

    // Play on: money, time, camera, campaign, a component lost, the ship renamed.
    w.captain.Credits = 99;
    // Each change below touches a different part of State(): time, camera, campaign, the component
    // list and the object list.
    w.game_options.Game_Time += 40;
    w.display.Camera_Mode = 2;
    w.live.Name = "Changed";
    w.Ship().Ship_Name = w.Ship().Captain_Name = "Changed";
    w.components.Remove(2);
    // Object 1 is the planet of the system in play, so its removal must be undone by the load.
    w.list.Remove_By_ID(1);
    w.list.Purge_Removed();
    // Both call lists are emptied so that, after the load, they hold only the calls the load
    // itself made.
    w.sound.Calls.clear();
    w.display.Calls.clear();
    // Without a difference here, the equality after the load would prove nothing.
    ASSERT_NE(w.State(), saved);

    Recording_Progress progress;
    ASSERT_TRUE(Load_Game_From_Slot(1, &progress, nullptr, &w.main_window)) << testing::PrintToString(w.Errors());

    EXPECT_EQ(w.State(), saved);
    // Loading replaces the working folder with the slot's files, so both sides hold the same names
    // and bytes.
    EXPECT_EQ(w.Files("CurrGame"), w.Files("Savegames/slot01"));
    // The ship's own record keeps no names: they come back from the player's status.
    EXPECT_EQ(w.Ship().Ship_Name, "Wayfarer");
    EXPECT_EQ(w.Ship().Captain_Name, "Ada Kell");
    // The loaded campaign points at the working folder CurrGame, not at the slot it came from.
    EXPECT_EQ(w.live.Campaign_Folder, w.Game_Path("CurrGame\\"));
    // The display is asked for these calls in this order: the camera record first, then the old
    // graphics are dropped before the campaign's graphics are loaded.
    EXPECT_EQ(w.display.Calls,
              (std::vector<std::string>{"Load_Camera_Record", "Update_Ambient_Light", "Remove_All_Loaded_Graphics",
                                        "Reload_Bitmaps_For_Campaign", "Load_Campaign_Map_Graphics",
                                        "Load_XFile_Texture_Graphics", "Load_Bitmap_Effect_Graphics"}));
    // At least three sound calls are needed, so that the first (stop music), the one effects load
    // and the last (play music) can be three different calls.
    ASSERT_GE(w.sound.Calls.size(), 3u);
    EXPECT_EQ(w.sound.Calls.front().Kind, "Queue_Stop_Music");
    EXPECT_EQ(w.sound.Of_Kind("Load_All_Sound_Effects").size(), 1u);
    EXPECT_EQ(w.sound.Calls.back().Kind, "Queue_Play_Music");
    // Eleven progress steps for a load, against five for a save.
    EXPECT_EQ(progress.Positions, (std::vector<int32_t>{0, 10, 20, 30, 40, 50, 60, 70, 75, 80, 100}));
    EXPECT_EQ(progress.Captions.front(), "Preparing to Load Game...");
    EXPECT_GE(progress.Messages_Processed, 3);
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 1);  // loading does not change it
}

// The save is made to fail at each of its file steps in turn; none may damage the good copy
// already in slot 3.
TEST(SaveSlots, AFailedSaveKeepsTheOldSlotAndTheLastSlot) {
    struct Case {
        const char* name;
        const char* step;  // the step of the file layer that fails
        const char* path_part;
        const char* shown;  // the path the message names, below the program folder: in the slot chosen
        bool stop = false;  // the program stops there instead
    };
    // These cases follow the order of a save: the three files, the copy into a slot03.part folder,
    // then putting slot03 in place. In the last case the program stops at that put-in-place step
    // instead of reporting an error.
    const Case cases[] = {
        {"game.id", "write", "game.id", "Savegames/slot03/game.id"},
        {"campaign file", "write", "campaign.dat", "Savegames/slot03/campaign.dat"},
        {"map file", "write", "2.map", "Savegames/slot03/2.map"},
        {"copy into the slot", "write", "slot03.part", "Savegames/slot03/"},
        {"final rename", "put in place", "slot03", "Savegames/slot03/"},
        {"stop between the two renames", "put in place", "slot03", nullptr, true},
    };
    for (const Case& c : cases) {
        Save_World w;
        // A good save comes first, so each case has an old slot for the failed save to keep.
        ASSERT_TRUE(Save_Game_To_Slot(3, "Good", nullptr)) << c.name;
        const auto good = w.Files("Savegames/slot03");
        // Both values are set after the good save, so that any change a failed save made to them
        // would show.
        w.machine.Last_Saved_Game_Slot = 5;
        w.captain.Credits = 5;

        // The hook is called with each file step and its path. It throws only at the case's step
        // and only when the path holds the case's part; for example, ("write", "2.map") lets
        // game.id and campaign.dat be written and fails on the map.
        platform::Scoped_File_Fault_Hook fault([&](std::string_view step, const std::string& path) {
            if (step != c.step || path.find(c.path_part) == std::string::npos) return;
            if (c.stop) throw Simulated_Stop{};
            throw std::runtime_error("injected");
        });
        if (c.stop) {
            EXPECT_THROW(Save_Game_To_Slot(3, "Bad", nullptr), Simulated_Stop) << c.name;
            // Once the stop happens at putting the slot in place, no slot03 folder exists at all;
            // Repair_Saved_Games, run as the program would at its next start, must bring back the
            // good slot and leave no .part or .old folder.
            EXPECT_FALSE(fs::exists(w.Real("Savegames/slot03"))) << c.name;
            Repair_Saved_Games();  // the next start
        } else {
            EXPECT_FALSE(Save_Game_To_Slot(3, "Bad", nullptr)) << c.name;
            ASSERT_EQ(w.Errors().size(), 1u) << c.name;
            // The message quotes the full path of the file inside the chosen slot, Exe_Directory
            // followed by the case's shown path, whatever folder the failing step actually wrote
            // to.
            EXPECT_NE(w.Errors()[0].find("\"" + Exe_Directory + c.shown + "\""), std::string::npos)
                << c.name << ": " << w.Errors()[0];
        }
        // The checks below hold for both kinds of case: the error message and the stop followed by
        // repair.
        EXPECT_EQ(w.Files("Savegames/slot03"), good) << c.name;
        EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot03\\")), "Good") << c.name;
        EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 5) << c.name;
        // Neither the folder being built nor a folder set aside may outlive a failed save.
        EXPECT_FALSE(fs::exists(w.Real("Savegames/slot03.part"))) << c.name;
        EXPECT_FALSE(fs::exists(w.Real("Savegames/slot03.old"))) << c.name;
    }
}

// A game the readers would refuse is never written: the save stops with one message naming the
// value and its file, every file of the slot and of the current game stays, and the slot's game
// still loads whole.
TEST(SaveSlots, AValueTheReaderRefusesStopsTheSaveAndTheSlotKeepsItsGame) {
    // Infinities and NaN are values the readers refuse, as are the negative price, the missing
    // ship and the zero top speed below.
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(Save_World&, bool)> spoil;  // true: the value no save holds; false: as it was
        const char* message;                           // the start of the one error shown
        const char* ending;                            // its end: the file, then the value
    };
    // Each case spoils one value, saved into the map, game.id or campaign file; the message names
    // that file and the object or component the value belongs to.
    const Case cases[] = {
        {"a ship's hull",
         [](Save_World& w, bool bad) { w.Ship().Hull = bad ? Inf : 0.0; }, "Unable to save map",
         "2.map\". A real that is not a finite number (inf) cannot be saved (in object 2 \"Corvette\")."},
        {"a weapon's damage",
         [](Save_World& w, bool bad) { w.components.Get(1)->Damage_Point_Blank = bad ? -Inf : 0.0; },
         "Unable to save map",
         "2.map\". A real that is not a finite number (-inf) cannot be saved (in component 1 \"Ore\")."},
        {"a negative price",
         [](Save_World& w, bool bad) { w.components.Get(2)->Credit_Value = bad ? -5 : 0; }, "Unable to save map",
         "2.map\". A negative credit value (-5) cannot be saved (in component 2 \"Spice\")."},
        {"a captain's rating",
         [](Save_World& w, bool bad) {
             // Statistic gives a reference to the captain's rating, so the assignment changes the
             // captain that game.id saves.
             w.captain.Statistic(TCharacter_Statistic::Attack_Rating) =
                 bad ? std::numeric_limits<double>::quiet_NaN() : 0.0;
         },
         "Unable to save game file", "game.id\". A real that is not a finite number (nan) cannot be saved."},
        // The reader finds the player's ship among the system's ships.
        {"a player's ship gone from the system",
         [](Save_World&, bool bad) { Player_Ship_ID = bad ? Object_ID(999) : Object_ID(2); },
         "Unable to save game file",
         "game.id\". A game whose player's ship (ID 999) is not in the system cannot be saved."},
        // The reader refuses a player's ship that can never move.
        {"a player's ship without a top speed",
         [](Save_World& w, bool bad) { w.Ship().Max_Speed_Cap = bad ? 0.0 : 0.5; }, "Unable to save game file",
         "game.id\". A game whose player's ship can never move (its top speed is 0) cannot be saved."},
        {"a campaign's collision factor",
         [](Save_World& w, bool bad) { w.live.Collision_Source_Amount_Factor = bad ? Inf : 1.0; },
         "Unable to save campaign file",
         "campaign.dat\". A real that is not a finite number (inf) cannot be saved."},
    };
    // Each case runs in a fresh world, so one case's leftovers cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_World w;
        // The object name the map messages quote, "Corvette", is set here once more before the
        // good save.
        w.Ship().Set_Name("Corvette");
        // spoil(w, false) puts the value at one every save accepts before the good save. For
        // example, it sets Player_Ship_ID back to 2 or the top speed to 0.5, so the good save and
        // State() are taken with that value.
        c.spoil(w, false);
        ASSERT_TRUE(Save_Game_To_Slot(3, "Good", nullptr));
        const std::string good = w.State();
        const auto slot = w.Files("Savegames/slot03");
        const auto current = w.Files("CurrGame");
        // Set after the good save, so a refused save that still recorded a slot would show as a
        // change.
        w.machine.Last_Saved_Game_Slot = 5;

        c.spoil(w, true);
        // The save is refused before any file of the slot or of CurrGame is touched, as the checks
        // that follow require.
        EXPECT_FALSE(Save_Game_To_Slot(3, "Bad", nullptr));
        ASSERT_EQ(w.Errors().size(), 1u) << w.Shown();
        // The file named is the slot's, not the working folder's.
        EXPECT_TRUE(w.Errors()[0].starts_with(std::string(c.message) + " \"" + Exe_Directory + "Savegames/slot03/"))
            << w.Errors()[0];
        // The message ends with the file name, a closing quote and the reason with the value, as
        // each case's ending spells out.
        EXPECT_TRUE(w.Errors()[0].ends_with(c.ending)) << w.Errors()[0];
        EXPECT_EQ(w.Files("Savegames/slot03"), slot);
        EXPECT_EQ(w.Files("CurrGame"), current);
        EXPECT_FALSE(fs::exists(w.Real("Savegames/slot03.part")));
        EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 5);
        // The game in play is the one it was, the value aside.
        c.spoil(w, false);
        // Only the spoiled value differed from the good game, so undoing it must give back the
        // very same State().
        EXPECT_EQ(w.State(), good);

        // A changed credit total gives the load something to bring back, so the loaded slot's
        // State() can be compared with the good one.
        w.captain.Credits = 1;
        ASSERT_TRUE(Load_Game_From_Slot(3, nullptr, nullptr, &w.main_window)) << w.Shown();
        EXPECT_EQ(w.State(), good);
        EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot03\\")), "Good");
    }
}

// A game.id like the game's own, with the names, difficulty, player's ship and campaign folder given
// (a difficulty the game never writes too).
void Write_Game_Id(Save_World& w, const std::string& path, const std::string& map_name, uint8_t difficulty,
                   Object_ID ship_id = Player_Ship_ID, const std::string& campaign_folder = "Outer",
                   const std::string& campaign_file = "campaign.dat") {
    // Kept for the whole write, so that values a save of the game would refuse, such as a
    // difficulty of 9, can still be put into this file.
    const Scoped_Refused_Values_Written planted;
    Write_Save_File(path, [&](TSave_Writer& writer) {
        // Fields go in the order a game.id holds them: the game's text, the save version, the map
        // and campaign file names, the player's ship ID and the campaign folder, then the options,
        // the display record and the captain.
        Io_Write_String(writer, "Doctored");
        Io_Write_String(writer, Save_Version_Current);
        Io_Write_String(writer, map_name);
        Io_Write_String(writer, campaign_file);
        Io_Write_Word(writer, ship_id);
        Io_Write_String(writer, campaign_folder);
        TGame_Options options = w.game_options;
        // Only the difficulty differs from the game in play; the options are copied so the world's
        // own stay untouched.
        options.Difficulty = difficulty;
        options.Save(writer);
        w.display.Save_To_Stream(writer);
        w.captain.Save(writer);
    });
}

// Slot 2's map written with a field of the player's ship changed, which the game in play keeps
// as it was.
template <typename T>
void Write_Slot_Map_With(Save_World& w, T TShip::*field, T value) {
    // The field is kept, changed for the write and then put back, so only slot 2's map carries the
    // new value and State() is unchanged.
    const T kept = w.Ship().*field;
    w.Ship().*field = value;
    ASSERT_TRUE(Save_Map(w.Game_Path("Savegames\\slot02\\2.map"), false));
    w.Ship().*field = kept;
}

// The same for a field of the object of that ID.
template <typename Object, typename T>
void Write_Slot_Map_With(Save_World& w, Object_ID id, T Object::*field, T value) {
    // The reference dynamic_cast throws std::bad_cast if the object of that ID is not an Object.
    // Object may also be a base class, as with &TXFile_Object::XFile_Name.
    auto& object = dynamic_cast<Object&>(*w.list.Find_By_ID(id));
    const T kept = object.*field;
    object.*field = value;
    ASSERT_TRUE(Save_Map(w.Game_Path("Savegames\\slot02\\2.map"), false));
    object.*field = kept;
}

// A map of slot 2 (Map_File) written with Object in its system too, which the game in play lacks.
void Write_Slot_Map_Adding(Save_World& w, const char* map_file, std::unique_ptr<TSpace_Object> object) {
    // The list gives the added object the next free ID, here 3, which is the ID the messages of
    // these cases quote.
    const Object_ID id = w.list.Add(std::move(object));
    ASSERT_TRUE(Save_Map(w.Game_Path(std::string("Savegames\\slot02\\") + map_file), false));
    // Removed and purged right after the write, so the game in play lacks the object again.
    w.list.Remove_By_ID(id);
    w.list.Purge_Removed();
}

// A planet of a map of another campaign: its ID and names; an asteroid of them when Asteroid.
struct Written_Planet {
    Object_ID id;
    std::string name;
    // Defaults to the name, which is declared first: {3, "Kessa"} displays as "Kessa", while {3,
    // "Kessa", "Terra"} keeps the displayed name "Terra".
    std::string displayed_name = name;
    bool asteroid = false;
};

// Slot 2's map Map_File written as the map of a system of another campaign, holding only the
// planets given (in the order of their IDs, as a map file holds them).
void Write_Slot_Map_Of_Planets(Save_World& w, const char* map_file, const std::vector<Written_Planet>& planets) {
    // A fresh object list and component list take the place of the world's while this function
    // runs, so the map written holds only these planets and the world's own lists stay untouched.
    TSpace_Object_List objects;
    TShip_Component_List components;
    Scoped_Singleton<TSpace_Object_List> own_objects(Space_Object_List, &objects);
    Scoped_Singleton<TShip_Component_List> own_components(Ship_Component_List, &components);
    for (const Written_Planet& written : planets) {
        std::unique_ptr<TSpace_Object> planet;
        if (written.asteroid)
            planet = std::make_unique<TAsteroid>();
        else
            planet = std::make_unique<TPlanet>();
        planet->Set_Name(written.name);
        planet->Set_Displayed_Name(written.displayed_name);
        // Attach_By_ID keeps the ID given, so a planet can take ID 3, the ID the campaign records
        // for Terra.
        objects.Attach_By_ID(planet, written.id);
    }
    ASSERT_TRUE(Save_Map(w.Game_Path(std::string("Savegames\\slot02\\") + map_file), false));
}

std::unique_ptr<TSpace_Object> Planet(const std::string& name) {
    auto planet = std::make_unique<TPlanet>();
    planet->Set_Name(name);
    return planet;
}

std::unique_ptr<TSpace_Object> Nebula(const std::string& cloud) {
    auto nebula = std::make_unique<TNebulae>();
    // The name "Veil" is the one the cloud picture message quotes.
    nebula->Set_Name("Veil");
    nebula->Set_Cloud_Filename(cloud, false);
    return nebula;
}

std::unique_ptr<TSpace_Object> Warp_Point(const std::string& cloud, const std::string& centre) {
    auto warp = std::make_unique<TWarp_Point>();
    // The name "Gate" is the one the warp point messages quote.
    warp->Set_Name("Gate");
    warp->Set_Cloud_Filename(cloud, false);
    warp->Set_Center_Filename(centre, false);
    return warp;
}

// Slot 2's campaign file written with Change made to the campaign in play, and Undo after.
void Write_Slot_Campaign_With(Save_World& w, const std::function<void(TCampaign&)>& change,
                              const std::function<void(TCampaign&)>& undo) {
    // The change lives only long enough for the write; undo must restore the fixture's own values,
    // or State() would differ from the saved game.
    change(w.live);
    Write_Campaign_File(w.live, w.Game_Path("Savegames\\slot02\\campaign.dat"));
    undo(w.live);
}

// The file names of a preset: the mesh file it loads, its definition's mesh and its textures.
struct Preset_Names {
    // Both texture names default to empty, so a two-name brace list such as {"Mine.x", "Mine.x"}
    // gives a preset with no textures.
    std::string mesh_file, definition_mesh, texture = {}, transparent_texture = {};
};

// Slot 2's campaign file written with one preset, "Mine 1", of the names given.
void Write_Slot_Preset(Save_World& w, const Preset_Names& names) {
    Write_Slot_Campaign_With(
        w,
        [&](TCampaign& c) {
            TClass_XFile mine;
            mine.Name = "Mine 1";
            mine.XFile = names.mesh_file;
            mine.Override_Texture = names.texture;
            mine.Transparent_Texture = names.transparent_texture;
            // Add puts the class into the campaign's presets. Get_Class(1) is that same preset,
            // numbered 1 as "preset 1" in the messages, and its XFile is then changed on its own.
            c.Presets().Add(mine);
            c.Presets().Get_Class(1)->XFile = names.definition_mesh;  // the file stays the one loaded
        },
        [](TCampaign& c) { c.Presets().Clear(); });
}

TEST(SaveSlots, AFailedLoadChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Save_World&)> spoil;  // done to slot 2 after a good save
        const char* message;                     // the start of the error shown
        const char* file;                        // the file it names
        const char* reason = nullptr;            // what the message says after it, if anything
    };
    // Each case names the error's start, the file it ends with and, where given, the reason after
    // it. For the map of the system in play copied as another system's map, the message ends:
    // 1.map". The file was written as "2.map", not "1.map".
    const Case cases[] = {
        {"empty slot", [](Save_World& w) { fs::remove_all(w.Real("Savegames/slot02")); }, "Unable to load game file",
         "game.id"},
        {"truncated campaign file",
         [](Save_World& w) {
             // Keeping the first half of the bytes cuts the file in the middle of its data.
             const std::string bytes = w.folder.Read("Savegames/slot02/campaign.dat");
             w.folder.Write("Savegames/slot02/campaign.dat", bytes.substr(0, bytes.size() / 2));
         },
         "Unable to load campaign file", "campaign.dat"},
        {"empty campaign file", [](Save_World& w) { w.folder.Write("Savegames/slot02/campaign.dat", ""); },
         "Unable to load campaign file", "campaign.dat"},
        {"missing map", [](Save_World& w) { fs::remove(w.Real("Savegames/slot02/2.map")); }, "Unable to load map",
         "2.map"},
        {"map of another system missing", [](Save_World& w) { fs::remove(w.Real("Savegames/slot02/1.map")); },
         "Unable to load map", "1.map"},
        {"cut map of another system",
         [](Save_World& w) {
             // Save_Map writes the objects of the system in play, so the cut file is a real map of
             // the wrong system before it is halved.
             ASSERT_TRUE(Save_Map(w.Game_Path("Savegames\\slot02\\1.map"), false));
             const std::string bytes = w.folder.Read("Savegames/slot02/1.map");
             w.folder.Write("Savegames/slot02/1.map", bytes.substr(0, bytes.size() / 2));
         },
         "Unable to load map", "1.map"},
        // Every map of a slot is one game with it: the map of the system it is named for, of this game.
        {"the map of the system in play copied as another system's",
         [](Save_World& w) {
             // The bytes are those of a valid map, but of system 2, so only the check of which
             // system the file was written for can refuse it.
             w.folder.Write("Savegames/slot02/1.map", w.folder.Read("Savegames/slot02/2.map"));
         },
         "Unable to load map", "1.map", "The file was written as \"2.map\", not \"1.map\"."},
        {"the objects of the system in play written as another system's map",
         [](Save_World& w) { ASSERT_TRUE(Save_Map(w.Game_Path("Savegames\\slot02\\1.map"), false)); },
         "Unable to load map", "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"another campaign's map, its planet of the same ID",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{3, "Kessa"}}); }, "Unable to load map",
         "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"another campaign's map without planets", [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {}); },
         "Unable to load map", "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"another campaign's map with a planet more",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{3, "Terra"}, {4, "Kessa"}}); },
         "Unable to load map", "1.map", "Object 4 \"Kessa\" is a planet that system \"Tarn\" does not have."},
        {"another campaign's map with a planet more first",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{1, "Kessa"}, {3, "Terra"}}); },
         "Unable to load map", "1.map", "Object 1 \"Kessa\" is a planet that system \"Tarn\" does not have."},
        // The planet of the recorded ID differs in one thing only.
        {"another campaign's map, its object of the planet's ID and names an asteroid",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{3, "Terra", "Terra", true}}); },
         "Unable to load map", "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"another campaign's map, its planet of the same ID and displayed name named otherwise",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{3, "Kessa", "Terra"}}); },
         "Unable to load map", "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"another campaign's map, its planet of the same ID and name displayed otherwise",
         [](Save_World& w) { Write_Slot_Map_Of_Planets(w, "1.map", {{3, "Terra", "Terra Nova"}}); },
         "Unable to load map", "1.map", "Object 3 \"Terra\", a planet of system \"Tarn\", is not in the file."},
        {"the map of the system in play with a planet more",
         [](Save_World& w) { Write_Slot_Map_Adding(w, "2.map", Planet("Kessa")); }, "Unable to load map", "2.map",
         "Object 3 \"Kessa\" is a planet that system \"Vega\" does not have."},
        {"map named outside the folder",
         [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "..\\x.map", 2); },
         "Unable to load game file", "game.id", "The file name \"..\\x.map\" for the map leads out of its folder."},
        // Names of files keep their own words, which differ from a folder's.
        {"map named inside another folder",
         [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "Maps\\2.map", 2); },
         "Unable to load game file", "game.id",
         "The file name \"Maps\\2.map\" for the map is not a plain name: it holds a separator."},
        {"map named empty", [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "", 2); },
         "Unable to load game file", "game.id", "The file name for the map is empty."},
        {"map named in a folder of the slot",
         [](Save_World& w) {
             // The map really exists in the sub folder, so the refusal can only come from the name
             // holding a separator.
             fs::create_directories(w.Real("Savegames/slot02/sub"));
             fs::copy_file(w.Real("Savegames/slot02/2.map"), w.Real("Savegames/slot02/sub/1.map"));
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "sub\\1.map", 2);
         },
         "Unable to load game file", "game.id",
         "The file name \"sub\\1.map\" for the map is not a plain name: it holds a separator."},
        // The campaign file of another slot, which is there to be read.
        {"campaign file named in another slot",
         [](Save_World& w) {
             // Slot 3 is made real so that the file the name leads to exists; it is refused for
             // its name alone.
             ASSERT_TRUE(Save_Game_To_Slot(3, "Slot three", nullptr));
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "Outer",
                           "..\\slot03\\campaign.dat");
         },
         "Unable to load game file", "game.id",
         "The file name \"..\\slot03\\campaign.dat\" for the campaign file leads out of its folder."},
        // A file the campaign file names: the refusal says what it is for.
        {"campaign naming a content file outside its folder",
         [](Save_World& w) {
             // The campaign in play gets the out-of-folder name just for the write, then its own
             // name back.
             const std::string kept = w.live.Bitmap_Effects_Filename;
             w.live.Bitmap_Effects_Filename = "..\\..\\Effects.txt";
             Write_Campaign_File(w.live, w.Game_Path("Savegames\\slot02\\campaign.dat"));
             w.live.Bitmap_Effects_Filename = kept;
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\..\\Effects.txt\" for the bitmap effects file leads out of its folder."},
        {"campaign naming its last content file outside its folder",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Components_Filename = "..\\x.txt"; },
                 [](TCampaign& c) { c.Components_Filename = "Components.txt"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\x.txt\" for the components file leads out of its folder."},
        {"campaign naming a rooted specific speech file",
         [](Save_World& w) {
             // A leading backslash roots the name; it is then set back to the fixture's name.
             w.live.Specific_Speech_Files = {"\\Shared\\Harbour.txt"};
             Write_Campaign_File(w.live, w.Game_Path("Savegames\\slot02\\campaign.dat"));
             w.live.Specific_Speech_Files = {"Harbour.txt"};
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"\\Shared\\Harbour.txt\" for specific speech 1 \"Harbour Master\" leads out of its folder."},
        {"campaign naming a race's ship names on a drive",
         [](Save_World& w) {
             // A drive letter with no separator still leads out of the folder and is refused.
             w.live.Races[1].Ship_Names_File = "C:VeshiNames.txt";
             Write_Campaign_File(w.live, w.Game_Path("Savegames\\slot02\\campaign.dat"));
             w.live.Races[1].Ship_Names_File = "VeshiNames.txt";
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"C:VeshiNames.txt\" for the ship names of race \"Veshi\" leads out of its folder."},
        {"campaign naming a race's random speech outside its folder",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Races[0].Speech_File = "..\\TerranSpeech.txt"; },
                 [](TCampaign& c) { c.Races[0].Speech_File = "TerranSpeech.txt"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\TerranSpeech.txt\" for the random speech of race \"Terran\" leads out of its folder."},
        {"campaign naming a system's music rooted",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Maps[1].Music_File = "/Music/vega.ogg"; },
                 [](TCampaign& c) { c.Maps[1].Music_File.clear(); });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"/Music/vega.ogg\" for the music of system \"Vega\" leads out of its folder."},
        {"campaign naming the title music on a drive",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Title_Music_File = "C:title.ogg"; },
                 [](TCampaign& c) { c.Title_Music_File = "title.ogg"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"C:title.ogg\" for the title music leads out of its folder."},
        {"campaign naming the death music outside its folder",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Death_Music_File = "..\\death.ogg"; },
                 [](TCampaign& c) { c.Death_Music_File = "death.ogg"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\death.ogg\" for the death music leads out of its folder."},
        {"campaign folder gone", [](Save_World& w) { fs::remove_all(w.Real("Campaigns/Outer")); },
         "Unable to find campaign folder", "/Campaigns/Outer/"},
        {"player's ship naming no ship",
         [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, 999); },
         "Unable to load game file", "game.id", "No ship has the player's ship ID 999."},
        {"player's ship naming an object that is not a ship",
         [](Save_World& w) {
             const Object_ID planet = 1;  // the first object of the world
             ASSERT_NE(w.list.Find_By_ID(planet), nullptr);
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, planet);
         },
         "Unable to load game file", "game.id", "No ship has the player's ship ID 1."},
        {"campaign folder \".\"",
         [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "."); },
         "Unable to find campaign folder", "/Campaigns/./"},
        {"campaign folder without the campaign",
         [](Save_World& w) {
             // The folder exists but holds no CampaignData.txt, so it is no campaign.
             fs::create_directories(w.Real("Campaigns/Other"));
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "Other");
         },
         "Unable to find campaign folder", "/Campaigns/Other/"},
        // A campaign an earlier build let be played, in a folder a saved game cannot name (the folder
        // there, holding a campaign where the path leads).
        {"campaign folder on a drive",
         [](Save_World& w) {
             // On this file system "C:Trial" is an ordinary folder that does hold a campaign, so
             // only the name check refuses it.
             w.Make_Campaign_Folder("C:Trial");
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "C:Trial");
         },
         "Unable to load game file", "game.id",
         "The campaign folder name \"C:Trial\" leads out of its folder."},
        {"campaign folder inside another",
         [](Save_World& w) {
             // The nested folder holds a campaign, so the refusal rests on the separator in the
             // name.
             w.Make_Campaign_Folder("Sequel/Part2");
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "Sequel\\Part2");
         },
         "Unable to load game file", "game.id",
         "The campaign folder name \"Sequel\\Part2\" is not a plain name: it holds a separator."},
        {"campaign folder leading out",
         [](Save_World& w) {
             // The campaign is made one level above Campaigns, where the name leads.
             w.Make_Campaign_Folder("../Other");
             Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 2, Player_Ship_ID, "..\\Other");
         },
         "Unable to load game file", "game.id",
         "The campaign folder name \"..\\Other\" leads out of its folder."},
        {"difficulty out of range",
         [](Save_World& w) { Write_Game_Id(w, w.Game_Path("Savegames\\slot02\\game.id"), "2.map", 9); },
         "Unable to load game file", "game.id"},
        // A map or game.id of another game's slot: the player's ID names whatever ship carries that
        // number there.
        {"player's ship ID naming a ship the AI steers",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::AI_Controlled, true); }, "Unable to load game file",
         "game.id", "The ship with the player's ship ID 2 is not the player's ship \"Wayfarer\"."},
        {"player's ship ID naming a ship of another class",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Descriptive_Class_Name, std::string("Relay Station")); },
         "Unable to load game file", "game.id",
         "The ship with the player's ship ID 2 is not the player's ship \"Wayfarer\"."},
        {"player's ship that cannot move", [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Max_Speed_Cap, 0.0); },
         "Unable to load map", "2.map", "The player's ship can never move: its top speed is 0."},
        {"player's ship with a top speed below 0",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Max_Speed_Cap, -1.0); }, "Unable to load map", "2.map",
         "The player's ship can never move: its top speed is 0."},
        // A file name a map gives is looked up only inside its folder: one leading out is never opened.
        {"a planet's mesh leading out",
         [](Save_World& w) {
             // The planet in play has no name, so the message gives only its ID.
             Write_Slot_Map_With(w, 1, &TXFile_Object::XFile_Name, std::string("..\\..\\..\\X\\Star.x"));
         },
         "Unable to load map", "2.map",
         "The file name \"..\\..\\..\\X\\Star.x\" for the mesh of object 1 leads out of its folder."},
        {"the player's ship's mesh rooted",
         [](Save_World& w) {
             Write_Slot_Map_With(w, Player_Ship_ID, &TXFile_Object::XFile_Name, std::string("/X/Star.x"));
         },
         "Unable to load map", "2.map",
         "The file name \"/X/Star.x\" for the mesh of object 2 \"Corvette\" leads out of its folder."},
        {"a ship's texture on a drive",
         [](Save_World& w) {
             Write_Slot_Map_With(w, Player_Ship_ID, &TXFile_Object::Texture_Name, std::string("C:Hull.bmp"));
         },
         "Unable to load map", "2.map",
         "The file name \"C:Hull.bmp\" for the texture of object 2 \"Corvette\" leads out of its folder."},
        {"a ship's transparent texture leading out",
         [](Save_World& w) {
             Write_Slot_Map_With(w, Player_Ship_ID, &TXFile_Object::Transparent_Texture_Name,
                                 std::string("Glass\\..\\..\\Glass.bmp"));
         },
         "Unable to load map", "2.map",
         "The file name \"Glass\\..\\..\\Glass.bmp\" for the transparent texture of object 2 \"Corvette\" leads "
         "out of its folder."},
        {"a planet's landscape picture rooted",
         [](Save_World& w) {
             Write_Slot_Map_With(w, 1, &TSpace_Object::Landscape_Bitmap, std::string("\\Landscapes\\Terra.jpg"));
         },
         "Unable to load map", "2.map",
         "The file name \"\\Landscapes\\Terra.jpg\" for the landscape picture of object 1 leads out of its folder."},
        {"a ship's portrait leading out",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Portrait_Bitmap, std::string("..\\Corvette.bmp")); },
         "Unable to load map", "2.map",
         "The file name \"..\\Corvette.bmp\" for the portrait of object 2 \"Corvette\" leads out of its folder."},
        {"a ship's shield layout picture rooted",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Shield_Layout_Bitmap, std::string("/Shields.bmp")); },
         "Unable to load map", "2.map",
         "The file name \"/Shields.bmp\" for the shield layout picture of object 2 \"Corvette\" leads out of its "
         "folder."},
        {"a ship's side view portrait leading out",
         [](Save_World& w) { Write_Slot_Map_With(w, &TShip::Side_View_Portrait, std::string("..")); },
         "Unable to load map", "2.map",
         "The file name \"..\" for the side view portrait of object 2 \"Corvette\" leads out of its folder."},
        {"a nebula's cloud picture leading out",
         [](Save_World& w) { Write_Slot_Map_Adding(w, "2.map", Nebula("..\\Cloud.bmp")); }, "Unable to load map",
         "2.map",
         "The file name \"..\\Cloud.bmp\" for the cloud picture of object 3 \"Veil\" leads out of its folder."},
        {"a warp point's cloud picture rooted, in another system",
         [](Save_World& w) { Write_Slot_Map_Adding(w, "1.map", Warp_Point("/Cloud.bmp", "Centre.bmp")); },
         "Unable to load map", "1.map",
         "The file name \"/Cloud.bmp\" for the cloud picture of object 3 \"Gate\" leads out of its folder."},
        {"a warp point's centre picture on a drive",
         [](Save_World& w) { Write_Slot_Map_Adding(w, "2.map", Warp_Point("Cloud.bmp", "D:Centre.bmp")); },
         "Unable to load map", "2.map",
         "The file name \"D:Centre.bmp\" for the centre picture of object 3 \"Gate\" leads out of its folder."},
        // So is one the campaign file gives.
        {"a system's portrait leading out",
         [](Save_World& w) {
             // Undo sets the portrait back to the fixture's "tarn.bmp", so the game in play stays
             // the one saved.
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Maps[0].Portrait_File = "..\\Tarn.bmp"; },
                 [](TCampaign& c) { c.Maps[0].Portrait_File = "tarn.bmp"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\Tarn.bmp\" for the portrait of system \"Tarn\" leads out of its folder."},
        {"a system's sky box picture rooted",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w, [](TCampaign& c) { c.Maps[0].Skybox_Bitmaps[2] = "/Sky/t.bmp"; },
                 [](TCampaign& c) { c.Maps[0].Skybox_Bitmaps[2] = "t.bmp"; });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"/Sky/t.bmp\" for a sky box picture of system \"Tarn\" leads out of its folder."},
        {"a job's portrait leading out",
         [](Save_World& w) {
             Write_Slot_Campaign_With(
                 w,
                 [](TCampaign& c) {
                     // The job exists only for the write; clearing the jobs in progress afterwards
                     // leaves the campaign as it was.
                     auto job = std::make_unique<TSpecific_Job>();
                     job->Job_ID = 14;
                     job->Portrait_Kind = Job_Portrait_Kind::Ship;
                     job->Portrait_Parameter = "..\\Faces\\Broker.bmp";
                     c.Jobs_In_Progress.push_back(std::move(job));
                 },
                 [](TCampaign& c) { c.Jobs_In_Progress.clear(); });
         },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\Faces\\Broker.bmp\" for the portrait of job 14 leads out of its folder."},
        {"a preset's mesh rooted",
         [](Save_World& w) { Write_Slot_Preset(w, {"\\Meshes\\Mine.x", "\\Meshes\\Mine.x"}); },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"\\Meshes\\Mine.x\" for the mesh of preset 1 \"Mine 1\" leads out of its folder."},
        // Each name a preset keeps is checked on its own.
        {"a preset's mesh file rooted, its definition's mesh not",
         [](Save_World& w) { Write_Slot_Preset(w, {"\\Meshes\\Mine.x", "Mine.x"}); }, "Unable to load campaign file",
         "campaign.dat",
         "The file name \"\\Meshes\\Mine.x\" for the mesh of preset 1 \"Mine 1\" leads out of its folder."},
        {"a preset's definition's mesh leading out, its mesh file not",
         [](Save_World& w) { Write_Slot_Preset(w, {"Mine.x", "..\\Mine.x"}); }, "Unable to load campaign file",
         "campaign.dat", "The file name \"..\\Mine.x\" for the mesh of preset 1 \"Mine 1\" leads out of its folder."},
        {"a preset's texture leading out",
         [](Save_World& w) { Write_Slot_Preset(w, {"Mine.x", "Mine.x", "..\\Mine.bmp"}); },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"..\\Mine.bmp\" for the texture of preset 1 \"Mine 1\" leads out of its folder."},
        {"a preset's transparent texture on a drive",
         [](Save_World& w) { Write_Slot_Preset(w, {"Mine.x", "Mine.x", "", "C:Glass.bmp"}); },
         "Unable to load campaign file", "campaign.dat",
         "The file name \"C:Glass.bmp\" for the transparent texture of preset 1 \"Mine 1\" leads out of its "
         "folder."},
    };
    // Each case starts from a good save into slot 2 in a fresh world.
    for (const Case& c : cases) {
        Save_World w;
        ASSERT_TRUE(Save_Game_To_Slot(2, "Slot two", nullptr)) << c.name;
        // After the good save the game in play moves on and CurrGame's maps change: 1.map gets
        // other bytes and 2.map is rewritten from the game in play. A load that changed anything
        // at all would then show.
        w.captain.Credits = 77;
        w.display.Camera_Mode = 2;
        w.folder.Write("CurrGame/1.map", "another system");
        ASSERT_TRUE(Save_Map(w.Game_Path("CurrGame\\2.map"), false));
        c.spoil(w);
        // The snapshots are taken after the spoiling, so they hold the spoiled slot and the
        // moved-on game the load must leave alone.
        const auto current = w.Files("CurrGame");
        const auto slots = w.Files("Savegames");
        const std::string state = w.State();

        EXPECT_FALSE(Load_Game_From_Slot(2, nullptr, nullptr, &w.main_window)) << c.name;

        EXPECT_EQ(w.Files("CurrGame"), current) << c.name;
        EXPECT_EQ(w.Files("Savegames"), slots) << c.name;
        EXPECT_EQ(w.State(), state) << c.name;
        // A ship read in this world, which has no engine glow effect, says so on its own.
        std::vector<std::string> errors;
        // rfind(text, 0) looks for the text only at position 0, so errors starting with the engine
        // glow message are dropped and every other error is kept.
        for (const std::string& error : w.Errors())
            if (error.rfind("Unable to find Engine Glow Effect", 0) != 0) errors.push_back(error);
        EXPECT_EQ(errors.size(), 1u) << c.name << ": " << testing::PrintToString(errors);
        // Without exactly one error the checks of its text cannot be made.
        if (errors.size() != 1u) continue;
        EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << c.name << ": " << errors[0];
        // For example, the missing map case gives 2.map". and the copied map case gives 1.map".
        // The file was written as "2.map", not "1.map".
        const std::string ending = std::string(c.file) + "\"." + (c.reason ? std::string(" ") + c.reason : "");
        EXPECT_TRUE(errors[0].ends_with(ending)) << c.name << ": " << errors[0];
        // The music of the game in play goes on.
        EXPECT_TRUE(w.sound.Of_Kind("Queue_Play_Music").empty()) << c.name;
        EXPECT_TRUE(w.sound.Of_Kind("Queue_Stop_Music").empty()) << c.name;
    }
}

// A campaign file naming one of its content files out of its folder is refused, and the refusal
// says what that file is for: a row a file.
TEST(SaveSlots, ACampaignNamingAContentFileOutOfItsFolderIsRefusedSayingWhatTheFileIsFor) {
    // Each row pairs a content-file field of the campaign with the words the refusal uses for it.
    const struct {
        std::string TCampaign::*file;
        const char* use;
    } files[] = {
        {&TCampaign::AI_Script, "the AI script"},
        {&TCampaign::Character_Stats_Filename, "the character stats file"},
        {&TCampaign::Display_Text_Filename, "the display text file"},
        {&TCampaign::Starting_Player_Ships_Filename, "the starting player ships file"},
        {&TCampaign::Purchase_Ships_Player_Filename, "the player's purchase ships file"},
        {&TCampaign::Purchase_Ships_Enemy_Filename, "the enemies' purchase ships file"},
        {&TCampaign::Comp_Config_Slots_Player_Filename, "the player's component slots file"},
        {&TCampaign::Comp_Config_Slots_Enemy_Filename, "the enemies' component slots file"},
        {&TCampaign::Master_Space_Objects_XFile_Filename, "the space objects' meshes file"},
        {&TCampaign::Preset_XFiles_Filename, "the preset meshes file"},
        {&TCampaign::Stellar_Asteroids_Low_Detail_Filename, "the low detail asteroids file"},
        {&TCampaign::Stellar_Asteroids_High_Detail_Filename, "the high detail asteroids file"},
        {&TCampaign::Stellar_Nebulae_Low_Detail_Filename, "the low detail nebulae file"},
        {&TCampaign::Stellar_Nebulae_High_Detail_Filename, "the high detail nebulae file"},
        {&TCampaign::Bitmap_Effects_Filename, "the bitmap effects file"},
        {&TCampaign::Sound_Effects_Filename, "the sound effects file"},
        {&TCampaign::Communications_Filename, "the communications file"},
        {&TCampaign::Master_Enemies_Filename, "the enemies file"},
        {&TCampaign::Master_Enemy_Random_Comps_Carried_Filename, "the enemies' random components file"},
        {&TCampaign::Master_Enemy_Groups_Filename, "the enemy groups file"},
        {&TCampaign::Master_Enemy_Appearance_Filename, "the enemy appearances file"},
        {&TCampaign::Stores_Filename, "the stores file"},
        {&TCampaign::Jobs_Filename, "the jobs file"},
        {&TCampaign::Sites_Filename, "the sites file"},
        {&TCampaign::Components_Filename, "the components file"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.use);
        Save_World w;
        ASSERT_TRUE(Save_Game_To_Slot(2, "Slot two", nullptr));
        // The fixture's name is kept so the undo puts back exactly that value.
        const std::string kept = w.live.*f.file;
        // Only the campaign file of slot 2 carries "..\x.txt"; the game in play keeps its own
        // name.
        Write_Slot_Campaign_With(
            w, [&](TCampaign& c) { c.*f.file = "..\\x.txt"; }, [&](TCampaign& c) { c.*f.file = kept; });
        EXPECT_FALSE(Load_Game_From_Slot(2, nullptr, nullptr, &w.main_window));
        std::vector<std::string> refusals;
        // Only the campaign-file refusals are counted, so other errors the load shows do not count
        // against the one expected.
        for (const std::string& error : w.Errors())
            if (error.starts_with("Unable to load campaign file")) refusals.push_back(error);
        EXPECT_EQ(refusals.size(), 1u) << w.Shown();
        // The text is checked only when exactly one refusal was found.
        if (refusals.size() == 1u) {
            EXPECT_TRUE(refusals[0].ends_with("campaign.dat\". The file name \"..\\x.txt\" for " +
                                              std::string(f.use) + " leads out of its folder."))
                << refusals[0];
        }
    }
}

// A name that merely holds two dots stays in its folder: the game saves and loads with it, the
// autosave too.
TEST(SaveSlots, ANameWithTwoDotsInItIsAnOrdinaryName) {
    struct Case {
        const char* name;
        std::function<void(Save_World&)> give;
        // Only the campaign folder case changes the folder the load must give back.
        const char* campaign_folder = "Outer";
    };
    const Case cases[] = {
        {"a specific speech file", [](Save_World& w) { w.live.Specific_Speech_Files = {"Speech..Warden.txt"}; }},
        {"a race's ship names file", [](Save_World& w) { w.live.Races[1].Ship_Names_File = "ShipNames..Veshi.txt"; }},
        {"a system's sky box picture", [](Save_World& w) { w.live.Maps[0].Skybox_Bitmaps[0] = "Sky..Left.bmp"; }},
        {"the player's ship's mesh and portrait",
         [](Save_World& w) {
             w.Ship().XFile_Name = "Corvette..Mk2.x";
             w.Ship().Portrait_Bitmap = "Corvette..Mk2.bmp";
         }},
        {"the campaign folder",
         [](Save_World& w) {
             // The campaign is made in the dotted folder, and the game in play is pointed at it,
             // before saving.
             w.Make_Campaign_Folder("Outer..Reach");
             w.paths.Set_Campaign_Directory("Outer..Reach");
         },
         "Outer..Reach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_World w;
        c.give(w);
        ASSERT_TRUE(Save_Game_To_Slot(1, "Dotted", nullptr)) << w.Shown();
        // The autosave writes slot Autosave_Slot, so both slots carry the dotted name.
        ASSERT_TRUE(Autosave_Game("Vega Reach")) << w.Shown();
        const std::string saved = w.State();
        // Before each load the credits are changed, so each slot's load has to bring the saved
        // game back by itself.
        for (int32_t slot : {1, Autosave_Slot}) {
            w.captain.Credits = 5;
            EXPECT_TRUE(Load_Game_From_Slot(slot, nullptr, nullptr, &w.main_window)) << slot << "\n" << w.Shown();
            EXPECT_EQ(w.State(), saved) << slot;
        }
        // The load sets the campaign folder from the saved game.id, so it stays "Outer" in all
        // cases but the dotted folder case.
        EXPECT_EQ(w.paths.Get_Campaign_Directory(), c.campaign_folder);
        // A ship read in this world, which has no engine glow effect, says so on its own.
        for (const std::string& error : w.Errors())
            EXPECT_TRUE(error.starts_with("Unable to find Engine Glow Effect")) << error;
    }
}

TEST(SaveSlots, TheAutosaveGoesToSlotTenAndKeepsTheLastSlot) {
    Save_World w;
    w.machine.Last_Saved_Game_Slot = 4;
    // Autosave_Game prefixes its text with "Autosave - " in the game.id, as the next check reads.
    ASSERT_TRUE(Autosave_Game("Vega Reach"));
    EXPECT_EQ(Read_Game_Id(w.Game_Path("Savegames\\slot10\\")), "Autosave - Vega Reach");
    // Unlike Save_Game_To_Slot, the autosave leaves the last saved slot as it was.
    EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 4);
}

// A slot whose folder or game.id the game may not read is neither loaded nor saved over: a save
// would set its folder aside, where it would stay with the game it holds and no word said.
TEST(SaveSlots, ASlotThatCannotBeReadIsNeitherLoadedNorSavedOver) {
    // Each way of making the slot unreadable is tried with a one-digit slot, slot 5 and the
    // two-digit autosave slot.
    for (const test_support::Unreadable_Way& way : test_support::Unreadable_Ways)
        for (const int32_t slot : {1, 5, Autosave_Slot}) {
            const std::string number = std::to_string(slot);
            SCOPED_TRACE(std::string(way.name) + ", slot " + number);
            Save_World w;
            // The slot holds a good game before it is made unreadable, so the test can check that
            // this game is kept.
            ASSERT_TRUE(Save_Game_To_Slot(slot, "Kept", nullptr));
            w.machine.Last_Saved_Game_Slot = 3;
            w.captain.Credits = 77;
            // Slot_Below pads to two digits: 5 gives "Savegames/slot05" and Autosave_Slot gives
            // "Savegames/slot10".
            const std::string folder = w.Slot_Below(slot);
            const auto kept = w.Files(folder);
            const auto current = w.Files("CurrGame");
            const std::string state = w.State();
            {
                // The slot is unreadable only inside this block; the guard's end gives back
                // access, so the files can be compared afterwards.
                const test_support::Scoped_Unreadable unreadable(w.Real(folder), "game.id", way);
                // Some users are not stopped by file permissions when reading the slot, and the
                // test then has nothing to check.
                if (!unreadable.Stopped()) GTEST_SKIP() << "permissions do not stop this user reading the slot";
                EXPECT_FALSE(Load_Game_From_Slot(slot, nullptr, nullptr, &w.main_window));
                EXPECT_FALSE(Save_Game_To_Slot(slot, "New", nullptr));
                // The autosave goes into the same slot, so it has to be refused too.
                if (slot == Autosave_Slot) {
                    EXPECT_FALSE(Autosave_Game("Vega Reach"));
                }
            }

            // Each refused step shows one message. Slot 5 shows the unread message for the load
            // and the not-saved message for the save; the autosave slot adds a second not-saved
            // message for Autosave_Game.
            const std::string unread = "The saved game in slot " + number + " could not be read.";
            const std::string not_saved = unread + " The game is not saved over it.";
            std::vector<std::string> shown = {unread, not_saved};
            if (slot == Autosave_Slot) shown.push_back(not_saved);
            EXPECT_EQ(w.Errors(), shown);
            // A refused save moves nothing aside, so the slot keeps its files and no .old or .part
            // folder appears.
            EXPECT_TRUE(w.Files(folder) == kept);
            EXPECT_FALSE(fs::exists(w.Real(folder + ".old")));
            EXPECT_FALSE(fs::exists(w.Real(folder + ".part")));
            EXPECT_TRUE(w.Files("CurrGame") == current);
            EXPECT_TRUE(w.State() == state);
            // Neither the refused load nor the refused save changed the last saved slot.
            EXPECT_EQ(w.machine.Last_Saved_Game_Slot, 3);
        }
}

}  // namespace
