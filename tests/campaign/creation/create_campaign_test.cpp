/*
 * Tests campaign creation from end to end on a three-system campaign, "Trio", that is written as
 * text into a Save_World program folder. Campaign_Data and System_Map build CampaignData.txt and
 * the map files, and Trio lets a case change the start, one connection, or the asteroid and nebula
 * file names. Creation_Run owns the world and a recording progress; its Write_ helpers copy
 * fixture files and patch single keys. Create then runs CreateCampaign_Create_Campaign. Each test
 * creates Campaigns/Trio before writing anything. It then checks the CurrGame folder, the progress
 * positions, the error-list dialog, the reloaded Campaign.dat, or the player ship made afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "../saves/save_world.h"
#include "campaign/character/character.h"
#include "campaign/creation/create_campaign.h"
#include "campaign/game_objects.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_file.h"
#include "platform/sys/safe_files.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"
#include "support/test_folders.h"

namespace {

using save_test::Recording_Progress;
using save_test::Save_World;
namespace fs = std::filesystem;

// What a variant of the three-system campaign changes.
struct Trio {
    // Maps are numbered by their order in Campaign_Data (Alpha 1, Beta 2, Gamma 3), so by default
    // play starts at Beta's entrance 2.
    std::string start_map = "2";
    std::string start_entrance = "2";
    std::string beta_to_gamma_type = "One Way Only";
    std::string gamma_arrives_at = "1";  // the entrance of Gamma that Beta's second connection leads to
    // Asteroid and nebula file names for each detail level; a case sets one of them to Missing.txt
    // to test the stellar detail option.
    std::string asteroids_low = "Asteroids.txt", asteroids_high = "Asteroids.txt";
    std::string nebulae_low = "Nebulae.txt", nebulae_high = "Nebulae.txt";
};

std::string Campaign_Data(const Trio& t) {
    // A description line, then *BEGIN* and two filler lines, then the "Key := value" lines, and
    // finally one block per map separated by blank lines, closed by *END*.
    std::string text = "Three systems for the creation tests.\n*BEGIN*\nskipped\nskipped\n";
    // The stellar entries point into t's strings, and t outlives the loop below that copies them
    // into text.
    const char* const files[][2] = {
        {"Name", "Trio"}, {"Description", "three"}, {"Intro Text Name", "Intro"}, {"Conclusion Text Name", "End"},
        {"Character Data Set Identifier", "Trio"}, {"AI Script", "None.txt"},
        {"Character Stats Filename", "None.txt"}, {"Components Filename", "Components.txt"},
        {"Display Text Filename", "None.txt"}, {"Missions Filename", "None.txt"},
        {"Communications Filename", "None.txt"}, {"Events Filename", "None.txt"}, {"Sites Filename", "None.txt"},
        {"Stores Filename", "None.txt"}, {"Jobs Filename", "None.txt"}, {"Sound Effects Filename", "None.txt"},
        {"Quadrant Map Filename", "None.txt"}, {"Starting Player Ships Filename", "Ships.txt"},
        {"Purchase Ships Player Filename", "Ships.txt"}, {"Purchase Ships Enemy Filename", "Ships.txt"},
        {"Component Configuration Slots Player Filename", "Slots.txt"},
        {"Component Configuration Slots Enemy Filename", "Slots.txt"},
        {"Master Space Objects XFile Filename", "XFiles.txt"}, {"Preset XFiles Filename", "XFiles.txt"},
        {"Stellar Object Type Asteroids Low Detail Filename", t.asteroids_low.c_str()},
        {"Stellar Object Type Asteroids High Detail Filename", t.asteroids_high.c_str()},
        {"Stellar Object Type Nebulae Low Detail Filename", t.nebulae_low.c_str()},
        {"Stellar Object Type Nebulae High Detail Filename", t.nebulae_high.c_str()},
        {"Bitmap Effects Filename", "BitmapEffects.txt"},
        {"Master Enemies Filename", "Enemies.txt"}, {"Master Enemy Groups Filename", "None.txt"},
        {"Master Enemy Appearance Filename", "None.txt"}, {"Master Enemy Random Comps Carried Filename", "RandComps.txt"},
        {"Map Size Width", "1000"}, {"Map Size Height", "1000"}, {"Map Square Size", "10"},
        {"Map Scaling Factor", "1"}, {"Weapon Scaling Factor", "1"}, {"Job Time Scaling Factor", "1"},
        {"Starting Player Race", "Krell"}, {"Number Of Races", "0"},
        {"Random Speech Check Time Interval (ms)", "0"}, {"Number Of Specific Speech Files", "0"},
        {"Number Of Restricted Sites", "0"}, {"Target Type Ship Defense Offset", "0"},
        {"Target Type Base Defense Offset", "0"}, {"Target Type Satellite Defense Offset", "0"},
        {"Target Type Fighter Defense Offset", "0"}, {"Target Type Torpedo Defense Offset", "0"},
        {"Target Type Ship Attack Offset", "0"}, {"Target Type Base Attack Offset", "0"},
        {"Target Type Satellite Attack Offset", "0"}, {"Target Type Fighter Attack Offset", "0"},
        {"Title Music Filename", "t.wav"}, {"Death Music Filename", "d.wav"},
        {"Base Ambient Lighting Percent For All Space Objects", "5"},
        {"Ambient Lighting Percent Increase For All Ships", "35"},
    };
    for (const auto& [key, value] : files) text += std::string(key) + " := " + value + "\n";
    text += "Starting Map Number := " + t.start_map + "\nStarting Map Entrance ID := " + t.start_entrance + "\n\n";
    // Name, and per connection: entrance, destination map, destination entrance, type.
    struct Connection {
        const char *entrance, *map, *arrives;
        std::string type;
    };
    // Each connection gives its entrance, the number of the destination map and the entrance
    // there. Beta's second connection goes to map 3, Gamma, at the entrance and type that the Trio
    // sets.
    const std::pair<const char*, std::vector<Connection>> maps[] = {
        {"Alpha", {{"1", "2", "1", "Two Way - Always"}}},
        {"Beta", {{"1", "1", "1", "Two Way - Always"}, {"2", "3", t.gamma_arrives_at.c_str(), t.beta_to_gamma_type}}},
        {"Gamma", {{"1", "2", "2", "Two Way - Always"}}},
    };
    int id = 0;
    for (const auto& [name, connections] : maps) {
        // Each map block names its file Map_<name>.txt, which is the file Write_Campaign writes
        // with System_Map.
        text += "Map ID := " + std::to_string(++id) + "\nMap Name := " + name + "\nMap Display Name := " + name +
                " System\nMap Map Filename := Map_" + name + ".txt\nMap System Type := Core\n" +
                "Map Enemy Appearance Group := None\nMap Music Filename := m.wav\nMap Number of Connections := " +
                std::to_string(connections.size()) + "\n";
        int c = 0;
        for (const Connection& k : connections) {
            // Connection keys are numbered from 1 within each map, as "Map Conn 1", "Map Conn 2".
            const std::string p = "Map Conn " + std::to_string(++c);
            text += p + " Entrance ID := " + k.entrance + "\n" + p + " Destination Map Number := " + k.map + "\n" + p +
                    " Dest Entrance ID := " + k.arrives + "\n" + p + " Connection Type := " + k.type + "\n";
        }
        text += "\n";
    }
    return text + "*END*\n";
}

// A planet and two warp points, the entrances 1 and 2 beside the gates.
std::string System_Map(const std::string& name) {
    // Each system holds one planet and two warp points, three objects in all. An entrance lies at
    // its gate plus the offset: Gate One at (100, 300) gives entrance 1 at (110, 300), and Gate
    // Two at (800, 300) gives entrance 2 at (800, 290).
    std::string text = "System " + name + ".\n*BEGIN*\nskipped\nskipped\nName := " + name +
                       "\nSystem Physical Type := Yellow Dwarf\nStar Ambient Color := 10,20,30\n"
                       "Star Diffuse Color := 255,255,255\nStar Specular Color := 1\n"
                       "Job System Portrait Filename := p.bmp\nSkybox Left Bitmap := l.bmp\n"
                       "Skybox Right Bitmap := r.bmp\nSkybox Top Bitmap := t.bmp\nSkybox Bottom Bitmap := b.bmp\n"
                       "Skybox Front Bitmap := f.bmp\nSkybox Back Bitmap := k.bmp\nNumber of Entrances := 2\n"
                       "Entrance 1 Obj Name := Gate One\nEntrance 1 Offset X := 10\nEntrance 1 Offset Y := 0\n"
                       "Entrance 1 Offset Z := 0\nEntrance 2 Obj Name := Gate Two\nEntrance 2 Offset X := 0\n"
                       "Entrance 2 Offset Y := -10\nEntrance 2 Offset Z := 0\n\n"
                       "Obj Name := Home\nDisplayed Name := Home\nType := Planet\nPosition := Absolute Coordinates\n"
                       "Offset Name := none\nOffset Radius := 0\nStarting X := 500\nStarting Y := 500\n"
                       "Starting Z := 0\nSpace Object XFile Name := Planet Mesh\nColony Type := Capital\n"
                       "Population := 1\nLanding Site Name := Home Port\nLanding Distance := 50\n"
                       "Landscape Bitmap Filename := h.bmp\n\n";
    for (const auto& [gate, x] : {std::pair{"Gate One", "100"}, std::pair{"Gate Two", "800"}})
        text += std::string("Obj Name := ") + gate + "\nDisplayed Name := " + gate +
                "\nType := Warp Point\nPosition := Absolute Coordinates\nOffset Name := none\nOffset Radius := 0\n"
                "Starting X := " + x + "\nStarting Y := 300\nStarting Z := 0\nCloud Filename := c.bmp\n"
                "Warp Point Center Filename := w.bmp\n\n";
    return text + "*END*\n";
}

// A program folder holding the campaign "Trio", and one creation of it.
struct Creation_Run {
    void Write_Campaign(const Trio& t) {
        // copy_file needs Campaigns/Trio to exist already, which is why every test creates that
        // folder first. overwrite_existing lets a later write replace files an earlier one copied.
        for (const char* file : {"XFiles.txt", "Components.txt", "Enemies.txt", "Ships.txt", "Slots.txt",
                                 "RandComps.txt", "Asteroids.txt", "Nebulae.txt"})
            fs::copy_file(test_support::Fixture_Path(std::string("building/") + file),
                          w.Real(std::string("Campaigns/Trio/") + file), fs::copy_options::overwrite_existing);
        // BitmapEffects.txt is taken from the shipped HalvardReach content rather than from the
        // test fixtures.
        fs::copy_file(test_support::Content_Dir() / "Campaigns/HalvardReach/BitmapEffects.txt",
                      w.Real("Campaigns/Trio/BitmapEffects.txt"), fs::copy_options::overwrite_existing);
        w.folder.Write("Campaigns/Trio/CampaignData.txt", Campaign_Data(t));
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            w.folder.Write(std::string("Campaigns/Trio/Map_") + name + ".txt", System_Map(name));
    }

    // Rewrites the value of Key (its first line) in the campaign written.
    void Write_Key(const std::string& key, const std::string& written) {
        std::string text = w.folder.Read("Campaigns/Trio/CampaignData.txt");
        // The leading "\n" matches the key only at the start of a line, and only its first
        // occurrence, so map keys change for Alpha alone. When the key is absent, npos + 1 wraps
        // to 0, which the next line catches.
        const size_t at = text.find("\n" + key + " := ") + 1;
        // ASSERT_ in a void function returns from Write_Key only; the caller goes on, and the test
        // is already marked failed.
        ASSERT_NE(at, 0u) << key;
        // Replaces the old key and value up to the end of that line, and leaves the newline in
        // place.
        text.replace(at, text.find('\n', at) - at, key + " := " + written);
        w.folder.Write("Campaigns/Trio/CampaignData.txt", text);
    }

    // The campaign with a captain's file and an engine that drives the starting hull: the player's
    // ship can be made.
    void Write_Campaign_With_Captain() {
        Write_Campaign(Trio{});
        fs::copy_file(test_support::Fixture_Path("e2e/TrialRun/CharacterClass.txt"),
                      w.Real("Campaigns/Trio/Captain.txt"), fs::copy_options::overwrite_existing);
        Write_Key("Character Stats Filename", "Captain.txt");
        std::string components = w.folder.Read("Campaigns/Trio/Components.txt");
        const std::string none = "Number of Effects := 0";
        // The search starts at the Ion Engine's class name, so only that component's first "Number
        // of Effects := 0" after it is changed, into one propulsion effect.
        const size_t at = components.find(none, components.find("Class Name := Ion Engine"));
        ASSERT_NE(at, std::string::npos);
        components.replace(at, none.size(), "Number of Effects := 1\nEffect 1 Type := Propulsion Base\n"
                                            "Effect 1 Base Amount := 1\nEffect 1 Amount Per Level := 0");
        w.folder.Write("Campaigns/Trio/Components.txt", components);
    }

    // The player's ship made in the campaign created, as a new game makes it after the creation.
    Object_ID Create_Player_Ship(std::vector<std::string>& errors) {
        TCampaign campaign;
        // Reads Campaign.dat from the CurrGame folder that the creation wrote. On failure it
        // returns 0, so a caller sees the same result as a ship that was not made.
        if (!Load_Campaign(w.Game_Path("CurrGame\\"), "Campaign.dat", campaign)) {
            ADD_FAILURE() << "Campaign.dat";
            return 0;
        }
        // The ship step appends its stop lines to errors, which the callers then search alongside
        // the dialog lines.
        return CreateCampaign_Create_Player_Ship(campaign, "Starter Hull", "Kite", "Ada Kell", 500, 500, 0, nullptr,
                                                 &w.main_window, errors);
    }

    bool Create(const Trio& t) {
        Write_Campaign(t);
        return CreateCampaign_Create_Campaign("Trio", 3, &progress, &w.main_window, nullptr);
    }

    // The error list shown at the end ({} when none was).
    std::vector<std::string> Error_List() const {
        // Only an error-list dialog with the Trio creation title counts. Other dialogs are
        // ignored, and if none matches the list is empty.
        for (const auto& shown : w.dialogs.shown)
            if (shown.error_list && shown.text == "Errors creating campaign: Trio") return shown.lines;
        return {};
    }

    TCampaign Created() const {
        TCampaign read;
        // EXPECT rather than ASSERT, so a failed read still returns a default TCampaign for the
        // caller to inspect.
        EXPECT_TRUE(Load_Campaign(w.Game_Path("CurrGame\\"), "Campaign.dat", read));
        return read;
    }

    Save_World w;
    Recording_Progress progress;
};

TEST(Creation, EverySystemIsWrittenAndTheCampaignJoinsThemUp) {
    Creation_Run run;
    Save_World& w = run.w;
    const Recording_Progress& progress = run.progress;
    fs::create_directories(w.Real("Campaigns/Trio"));
    // A file from an earlier game; the count of four files below shows that creation removed it.
    w.folder.Write("CurrGame/old.map", "the game left behind");
    ASSERT_TRUE(run.Create(Trio{})) << run.w.Shown();

    // The positions the creation reported, in order, ending at 100.
    EXPECT_EQ(progress.Positions, (std::vector<int32_t>{0, 10, 36, 63, 90, 90, 100}));
    EXPECT_EQ(progress.Captions.front(), "Campaign creation in progress...");
    EXPECT_NE(std::find(progress.Captions.begin(), progress.Captions.end(), "Map 3 creation in progress..."),
              progress.Captions.end());
    const auto files = w.Files("CurrGame");
    EXPECT_EQ(files.size(), 4u);
    // The campaign file is listed in lower case, next to one .map file per map number.
    for (const char* name : {"1.map", "2.map", "3.map", "campaign.dat"}) EXPECT_TRUE(files.contains(name)) << name;
    EXPECT_TRUE(run.Error_List().empty());

    TMap_Contents map;
    Read_Map_File(w.Game_Path("CurrGame\\2.map"), nullptr, map);
    // The map was just created, so its time is still 0.
    EXPECT_EQ(map.Map_Time, 0);  // a new map: the first entry repopulates it
    // One planet and two warp points, as System_Map writes them.
    EXPECT_EQ(map.Objects.Count(), 3);

    const TCampaign c = run.Created();
    ASSERT_EQ(c.Map_Count(), 3);
    EXPECT_EQ(c.Name, "Trio");
    // Start at Beta's second entrance: Gate Two at (800, 300) moved by (0, -10).
    EXPECT_EQ(c.Start_Location, (TCampaign_Location{2, "Beta", "Beta System", 800, 290, 0}));
    EXPECT_EQ(c.Current_Location(), c.Start_Location);
    const TCampaign_Map_Connection& beta_to_gamma = c.Maps[1].Connections[1];
    // The "One Way Only" type of the default Trio is stored as 4.
    EXPECT_EQ(beta_to_gamma.Connection_Type, 4);
    EXPECT_EQ(std::tuple(beta_to_gamma.Source_X, beta_to_gamma.Source_Y), std::tuple(800.0, 290.0));
    // The destination is Gamma's entrance 1: Gate One at (100, 300) plus the offset (10, 0).
    EXPECT_EQ(std::tuple(beta_to_gamma.Destination_X, beta_to_gamma.Destination_Y), std::tuple(110.0, 300.0));
    // Alpha's connection leads to Beta, generated after it.
    EXPECT_EQ(std::tuple(c.Maps[0].Connections[0].Destination_X, c.Maps[0].Connections[0].Destination_Y),
              std::tuple(110.0, 300.0));
    // System_Map gives only the planet a landing site, so Beta has one site.
    EXPECT_EQ(c.Maps[1].Sites.size(), 1u);
    EXPECT_GT(c.Preset_List->Count(), 0);
}

// Every progress position draws a frame of the live lists: the first must not draw the objects of
// the game left behind, whose presets and classes the campaign being made no longer has.
TEST(Creation, TheGameLeftIsClearedBeforeTheFirstProgressFrame) {
    // At every position it also records how many space objects and ship components the global
    // lists hold at that moment.
    struct Counting_Progress : Recording_Progress {
        std::vector<int32_t> objects, components;
        void Set_Position(int32_t percent) override {
            Recording_Progress::Set_Position(percent);
            objects.push_back(Space_Object_List->Count());
            components.push_back(Ship_Component_List->Count());
        }
    };
    Creation_Run run;  // its running game has a ship carrying components, and a planet
    ASSERT_GT(Space_Object_List->Count(), 0);
    ASSERT_GT(Ship_Component_List->Count(), 0);
    fs::create_directories(run.w.Real("Campaigns/Trio"));
    Counting_Progress progress;
    run.Write_Campaign(Trio{});
    ASSERT_TRUE(CreateCampaign_Create_Campaign("Trio", 3, &progress, &run.w.main_window, nullptr)) << run.w.Shown();
    ASSERT_FALSE(progress.objects.empty());
    // Even the first sample sees empty lists, so the game left behind was cleared before any frame
    // was drawn.
    EXPECT_EQ(progress.objects.front(), 0);
    EXPECT_EQ(progress.components.front(), 0);
}

TEST(Creation, AFaultFailsCreationAndWritesNoCampaignFile) {
    struct Case {
        const char* name;
        Trio trio;
        const char* failing_map;  // a map file whose write fails; nullptr: none
        std::string error;        // the start of an error line the list shows
    };
    // Designated initialisers change one field of the Trio and leave the rest at their defaults.
    // Map 9 does not exist among three, and entrance 5 does not exist where every system has two.
    const Case cases[] = {
        {"missing start entrance", {.start_entrance = "7"}, nullptr, "Cannot find campaign starting position."},
        {"start map outside the campaign", {.start_map = "9"}, nullptr, "Cannot find campaign starting position."},
        {"missing destination entrance", {.gamma_arrives_at = "5"}, nullptr,
         "Error Entrance Not Found  - For Map 3: Map 2 Connection 2 has destination entrance 5."},
        {"map file not written", {}, "2.map", "Unable to save map \""},
    };
    for (const Case& c : cases) {
        Creation_Run run;
        fs::create_directories(run.w.Real("Campaigns/Trio"));
        // Throws only on the write step for a path ending in the named map. The hook is scoped, so
        // each case ends without it.
        platform::Scoped_File_Fault_Hook fault([&](std::string_view step, const std::string& path) {
            if (c.failing_map && step == "write" && path.ends_with(c.failing_map)) throw std::runtime_error("injected");
        });
        EXPECT_FALSE(run.Create(c.trio)) << c.name;
        // A failed creation leaves no campaign.dat behind, even when the maps were written.
        EXPECT_FALSE(run.w.Files("CurrGame").contains("campaign.dat")) << c.name;
        const auto lines = run.Error_List();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(c.error); }))
            << c.name << ": " << testing::PrintToString(lines);
        // The progress still reaches 100 when creation fails.
        EXPECT_EQ(run.progress.Positions.back(), 100) << c.name;
    }
}

TEST(Creation, AComponentFileMissingEmptyOrCutIsNamedInTheList) {
    std::ifstream file(test_support::Fixture_Path("building/Components.txt"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(text.size(), 100u);
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nullopt: no file
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"cut before its first record", text.substr(0, text.find("*BEGIN*") - 3)},
        {"cut inside its first record", text.substr(0, text.find("Tonnage Space Taken"))},
    };
    for (const Case& c : cases) {
        Creation_Run run;
        fs::create_directories(run.w.Real("Campaigns/Trio"));
        run.Write_Campaign(Trio{});
        // A case with text writes that text over Components.txt, and nullopt deletes the file
        // instead.
        if (c.text) run.w.folder.Write("Campaigns/Trio/Components.txt", *c.text);
        else fs::remove(run.w.Real("Campaigns/Trio/Components.txt"));
        EXPECT_FALSE(CreateCampaign_Create_Campaign("Trio", 3, &run.progress, &run.w.main_window, nullptr)) << c.name;
        const auto lines = run.Error_List();
        const auto names_file = [](const std::string& line) { return line.find("Components.txt") != std::string::npos; };
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), names_file))
            << c.name << ": " << testing::PrintToString(lines);
    }
}

// Whether Line names the campaign's folder "Trio", or a folder in it, as a file: a path through it
// ends in a separator, quoted or not.
bool Names_The_Folder_As_A_File(const std::string& line) {
    // Scans every occurrence of "Trio/" or "Trio\". The path runs to the next quote or the end of
    // the line. If its last character is a separator, the line names a folder:
    // "Campaigns/Trio/Dir/" does, while "\"Campaigns/Trio/x.txt\" ..." does not.
    for (const char* folder : {"Trio/", "Trio\\"})
        for (size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at + 1)) {
            // end is at least five characters past at, so end - 1 always stays inside the line.
            const size_t end = std::min(line.find('"', at), line.size());
            if (line[end - 1] == '/' || line[end - 1] == '\\') return true;
        }
    return false;
}

// Every line the dialogs showed, then Errors.
std::vector<std::string> All_Lines(const Save_World& w, const std::vector<std::string>& errors = {}) {
    std::vector<std::string> lines;
    for (const auto& shown : w.dialogs.shown) lines.insert(lines.end(), shown.lines.begin(), shown.lines.end());
    lines.insert(lines.end(), errors.begin(), errors.end());
    return lines;
}

// A content file whose name the campaign data gives as leading out of its folder, empty or naming a
// folder is read as none and named once, on the campaign data's list: no loader then takes the
// campaign's folder (or a folder in it) for the file and names it again. (A file the campaign names
// and lacks is named by its loader, above.)
TEST(Creation, AContentFileReadAsNoneIsNamedOnceAndTheFolderNeverAsAFile) {
    // The ".." sends the name out of the campaign's folder.
    const std::string out = "..\\Shared\\x.txt";
    const struct {
        const char* key;
        std::string written;
        // Whether creation is expected to succeed with this file read as none.
        bool created;  // the creation can do without it
    } cases[] = {
        {"Components Filename", out, false},
        {"Master Enemies Filename", out, false},
        {"Master Space Objects XFile Filename", out, false},
        {"Purchase Ships Enemy Filename", out, false},
        {"Component Configuration Slots Enemy Filename", out, false},
        {"Master Enemy Random Comps Carried Filename", out, false},
        {"Stellar Object Type Asteroids High Detail Filename", out, false},
        {"Stellar Object Type Nebulae High Detail Filename", out, false},
        {"Bitmap Effects Filename", out, true},
        {"Preset XFiles Filename", out, true},
        {"Missions Filename", out, true},
        {"Events Filename", out, true},
        {"Quadrant Map Filename", out, true},
        {"Map Map Filename", out, false},
        {"Components Filename", "\\", false},
        {"Events Filename", "/", true},
        {"Components Filename", "", false},
        {"Events Filename", "", true},
        {"Map Map Filename", "", false},
        {"Components Filename", "Components\\", false},
        {"Master Enemies Filename", "Data/Enemies/", false},
        {"Component Configuration Slots Enemy Filename", "Slots\\", false},
        {"Bitmap Effects Filename", "Effects\\", true},
        {"Preset XFiles Filename", "Dir/", true},
        {"Events Filename", "Dir/", true},
        {"Map Map Filename", "Maps\\", false},
        // Other files the campaign data names: one naming a folder is named, and the creation goes on.
        {"Title Music Filename", "Music\\", true},
        {"Death Music Filename", "Music/", true},
        {"Map Music Filename", "Music\\", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " := " + c.written);
        Creation_Run run;
        fs::create_directories(run.w.Real("Campaigns/Trio"));
        run.Write_Campaign(Trio{});
        run.Write_Key(c.key, c.written);
        EXPECT_EQ(CreateCampaign_Create_Campaign("Trio", 3, &run.progress, &run.w.main_window, nullptr), c.created);
        // What the line says: a rooted name ("\") leads out, whatever it ends in.
        const bool leads_out = c.written.starts_with("..") || c.written == "\\" || c.written == "/";
        // An empty value produces "No file named for <key> in record ..." ending in "."; any other
        // value is quoted, followed by " for <key> in record " and one of the two reasons below.
        const std::string naming = c.written.empty() ? "No file named for " + std::string(c.key) + " in record "
                                   : "\"" + c.written + "\" for " + c.key + " in record ";
        const std::string says = c.written.empty() ? "."
                                 : leads_out       ? " leads out of its folder; read as none."
                                                   : " names a folder, not a file.";
        // named must find the exact message once, keyed shows that no other line mentions the key,
        // and folder must stay 0.
        int named = 0, keyed = 0, folder = 0;
        for (const std::string& line : All_Lines(run.w)) {
            named += line.find(naming) != std::string::npos && line.ends_with(says);
            keyed += line.find(c.key) != std::string::npos;
            folder += Names_The_Folder_As_A_File(line);
        }
        // Shown() prints the dialogs, so a failure shows every line.
        EXPECT_EQ(named, 1) << run.w.Shown();
        EXPECT_EQ(keyed, 1) << run.w.Shown();
        EXPECT_EQ(folder, 0) << run.w.Shown();
    }
}

// A file the player's character and ship are made of, read as none (leading out, empty, naming a
// folder), stops the creation: no ship, or no new game at all, and a line names its key; the
// campaign's folder, or a folder in it, is never named as the file. A captain's file the campaign
// names and lacks stops it too, naming the file.
TEST(Creation, AFileThePlayersShipNeedsReadAsNoneStopsTheCreation) {
    const char* const keys[] = {"Character Stats Filename", "Starting Player Ships Filename",
                                "Master Space Objects XFile Filename", "Components Filename",
                                "Component Configuration Slots Player Filename"};
    struct Case {
        std::string key, written;
        std::string named;  // what a line names
    };
    std::vector<Case> cases;
    // Five keys times five bad values give 25 cases, each expected to name its key. The case added
    // after them names the missing file instead.
    for (const char* key : keys)
        for (const char* written : {"..\\Shared\\x.txt", "", "Dir\\", "Dir/", "\\"})
            cases.push_back({key, written, key});
    cases.push_back({"Character Stats Filename", "Missing.txt", "Missing.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " := " + c.written);
        Creation_Run run;
        fs::create_directories(run.w.Real("Campaigns/Trio"));
        run.Write_Campaign_With_Captain();
        run.Write_Key(c.key, c.written);
        std::vector<std::string> errors;
        Object_ID id = 0;
        // The ship is attempted only after a creation that succeeded. Either a failed creation or
        // a failed ship leaves id at 0.
        const bool created = CreateCampaign_Create_Campaign("Trio", 3, &run.progress, &run.w.main_window, nullptr);
        if (created) id = run.Create_Player_Ship(errors);
        EXPECT_EQ(id, 0) << run.w.Shown() << testing::PrintToString(errors);
        const std::vector<std::string> lines = All_Lines(run.w, errors);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(c.named) != std::string::npos; }))
            << testing::PrintToString(lines);
        EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), Names_The_Folder_As_A_File))
            << testing::PrintToString(lines);
        // The ship step's stop is one line naming the key once.
        if (created) {
            std::vector<std::string> naming;
            std::copy_if(errors.begin(), errors.end(), std::back_inserter(naming),
                         [&](const std::string& line) { return line.find(c.named) != std::string::npos; });
            // Exactly one ship-step error mentions the named text.
            EXPECT_EQ(naming.size(), 1u) << testing::PrintToString(errors);
            for (const std::string& line : naming)
                EXPECT_EQ(line.find(c.named, line.find(c.named) + 1), std::string::npos) << line;
        }
    }
}

// The same campaign with its captain's file makes the player's ship, the captain named as typed
// with the class's starting credits.
TEST(Creation, ThePlayersShipIsMadeWithTheCaptainTyped) {
    Creation_Run run;
    fs::create_directories(run.w.Real("Campaigns/Trio"));
    run.Write_Campaign_With_Captain();
    ASSERT_TRUE(CreateCampaign_Create_Campaign("Trio", 3, &run.progress, &run.w.main_window, nullptr))
        << run.w.Shown();
    std::vector<std::string> errors;
    EXPECT_NE(run.Create_Player_Ship(errors), 0);
    EXPECT_EQ(errors, std::vector<std::string>{}) << run.w.Shown();
    // After the ship is made, the captain is reached through Current_Character.
    const TCharacter* captain = Current_Character();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->Name, "Ada Kell");
    EXPECT_EQ(captain->Credits, 5000);
    EXPECT_GT(captain->Experience_Table.Count(), 0);
}

TEST(Creation, TheStellarDetailOptionChoosesTheAsteroidAndNebulaFiles) {
    // Only the files of the chosen detail exist: creation finds them, or fails without them.
    struct Case {
        bool high;
        Trio trio;
        bool created;
    };
    // A case names a missing file only at the detail level it does not use: high detail ignores
    // the low files and low detail ignores the high files, and a missing file at the chosen level
    // fails the creation.
    const Case cases[] = {
        {true, {.asteroids_low = "Missing.txt", .nebulae_low = "Missing.txt"}, true},
        {true, {.asteroids_high = "Missing.txt"}, false},
        {true, {.nebulae_high = "Missing.txt"}, false},
        {false, {.asteroids_high = "Missing.txt", .nebulae_high = "Missing.txt"}, true},
        {false, {.asteroids_low = "Missing.txt"}, false},
        {false, {.nebulae_low = "Missing.txt"}, false},
    };
    for (const Case& c : cases) {
        Creation_Run run;
        fs::create_directories(run.w.Real("Campaigns/Trio"));
        // Set before Create, since the creation reads this machine option to choose between the
        // high and low detail files.
        run.w.machine.Stellar_Detail_High = c.high;
        EXPECT_EQ(run.Create(c.trio), c.created) << c.high << " " << testing::PrintToString(run.Error_List());
    }
}

TEST(Creation, AConnectionTypeInAnotherCaseMatchesNone) {
    Creation_Run run;
    fs::create_directories(run.w.Real("Campaigns/Trio"));
    // The type is matched with case, so "one way only" matches no known type and is stored as 0,
    // yet creation still succeeds.
    ASSERT_TRUE(run.Create({.beta_to_gamma_type = "one way only"})) << testing::PrintToString(run.Error_List());
    EXPECT_EQ(run.Created().Maps[1].Connections[1].Connection_Type, 0);
}

}  // namespace
