// The whole game, end to end, by the player's input only: from the launcher through a new game
// of the run's own campaign (tests/fixtures/e2e/TrialRun), a landing, a component bought and
// fitted at the space yard and another moved into the cargo bay, a job taken and done in the next
// system, a save into slot 3 and "Quit Game"; then a second start of the program, a load of slot 3
// (after trying an empty slot), a flight into the battery, the death screen and the high scores.
// Every screen is checked as it opens (the dialogs open, pixels of its picture); the state read
// after the load equals the state read before the save.
//
// A failed run names its step and what was seen, and leaves its pictures and logs in
// e2e_results/ beside the test results.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/image/decoded_image.h"
#include "support/test_folders.h"
#include "trial_game.h"

namespace {

namespace fs = std::filesystem;
using namespace scenario_test;

constexpr int32_t Save_Slot_Row = 3;  // the slot saved into and loaded from
constexpr const char* Save_Title = "Trial Save";

// The space yard (the whole screen): the corner of the ship's mount boxes and of the store's
// first shelf cell, and the close button; a box is 41 x 41 and shows its component's picture one
// pixel in from its corner.
constexpr int32_t Mount_Origin_X = 172, Mount_Origin_Y = 34;
constexpr int32_t Shelf_X = 48, Shelf_Y = 316;
constexpr int32_t Yard_Close_X = 833 + 66, Yard_Close_Y = 694 + 19;
// The mount the run fits: mount 2 of the starting ship's layout ("Weapon (Light) Starboard", at
// 65, 20 in the trial campaign's "Corvette Layout"), left empty by its starting ship; and the
// picture of what it fits, the component "Needle Bolt Cannon".
constexpr int32_t Fitted_Mount = 2, Fitted_Mount_X = 65, Fitted_Mount_Y = 20;
constexpr int32_t Fitted_Picture = 47;
// The mount emptied into the cargo bay, so that the saved game carries cargo: mount 18 ("Armor
// Aft", at 265, 110), its "Light Armor Plate" put into the first cell of cargo bay 1.
constexpr int32_t Stowed_Mount = 18, Stowed_Mount_X = 265, Stowed_Mount_Y = 110;
constexpr const char* Stowed_Component = "Light Armor Plate level 1";
constexpr int32_t Cargo_X = 722, Cargo_Y = 440;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "query = answer" lines of a state dump.
std::map<std::string, std::string> Read_State(const fs::path& path) {
    std::map<std::string, std::string> state;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find(" = ");
        if (eq != std::string::npos) state[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return state;
}

double Distance(const std::string& a, const std::string& b) {
    double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
    std::istringstream(a) >> ax >> ay >> az;
    std::istringstream(b) >> bx >> by >> bz;
    return std::hypot(ax - bx, ay - by, az - bz);
}

// The game program on a copy of the staged folder whose one campaign is the run's own.
class Game_Scenario : public ::testing::Test {
protected:
    Game_Scenario()
        : run(test_support::Game_Dir()),
          screens(test_support::Art_Manifest::Read(test_support::Game_Dir() / "Images" / "manifest.txt")) {
        Install_Trial_Campaign(run);
    }

    // The start menu's button N (1 "New Game" .. 6 "Quit"): 196 x 39, the first 24 below the
    // panel's top, one every 43.
    void Start_Menu_Button(Scenario_Script& s, int32_t n) {
        int32_t x = 0, y = 0;
        screens.At("start menu", 0, 24 + (n - 1) * 43 + 19, x, y);
        s.Click(Screen_Width / 2, y);
    }

    // From the launcher's "Play" to the start menu, its intro cut short by a key.
    void Launch(Scenario_Script& s) {
        s.Step("launcher: Play");
        s.Frames(2);
        s.Click(148, 198 + 19);
        s.Frames(5);
        s.Key("Escape");
        s.Frames(3);
        s.Step("start menu");
        screens.Check(s, "start menu");
    }

    // The first start: a new game, the space yard, a job done in the next system, a save, "Quit Game".
    Scenario_Script New_Game_To_Save() {
        Scenario_Script first;
        Launch(first);
        Start_Menu_Button(first, 1);
        first.Frames(5);
        first.Step("campaign choice");
        screens.Check(first, "campaign choice");
        screens.Click_On(first, "campaign choice", 86, 78);
        first.Frames(2);
        screens.Click_On(first, "campaign choice", 436, 364);
        first.Frames(5);
        first.Step("difficulty");
        screens.Check(first, "difficulty");
        screens.Click_On(first, "difficulty", 123, 113);
        first.Frames(5);
        first.Step("starting ship with both names typed");
        screens.Check(first, "starting ship");
        screens.Click_On(first, "starting ship", 118, 96);
        first.Frames(2);
        screens.Click_On(first, "starting ship", 386, 393);
        first.Type("Iron Wake");
        screens.Click_On(first, "starting ship", 386, 438);
        first.Type("Mara Voss");
        first.Frames(2);
        first.Shot("01-starting-ship.bmp");
        screens.Click_On(first, "starting ship", 441, 514);
        first.Wait("dialogs = Dlg Mission Text", 300);
        first.Frames(5);
        first.Step("introduction");
        screens.Check(first, "introduction");
        first.Expect("ship class = Harrier Gunship");
        first.Expect("ship name = Iron Wake");
        first.Expect("captain = Mara Voss");
        first.Expect("map = 1");
        first.Expect("credits = 5000");
        first.Shot("02-introduction.bmp");
        screens.Click_On(first, "introduction", 586, 514);
        first.Frames(3);

        first.Step("flight to the planet");
        screens.Check(first, "flight");
        first.Key("I");  // "Next Target (Any)": the planet is all there is near
        first.Frames(2);
        first.Expect("target = Farside Hold");
        first.Key("\\");  // "Full Speed"
        first.Wait("control Shuttle Button = enabled", 600);
        first.Shot("03-shuttle-over.bmp");
        screens.Click_On(first, "flight", 694, 172);  // "Shuttle Over"
        first.Frames(5);
        first.Step("planet");
        screens.Check(first, "planet");
        first.Shot("04-planet.bmp");

        first.Step("space yard: buy a component and fit it into a mount");
        Enter_Farside_Yard(first, screens);
        first.Expect("mount " + std::to_string(Fitted_Mount) + " = none");
        first.Click(Shelf_X + 20, Shelf_Y + 20);
        first.Frames(3);
        first.Expect("hand = Needle Bolt Cannon level 1");
        first.Expect("credits = 4300");
        const int32_t box_x = Mount_Origin_X + Fitted_Mount_X, box_y = Mount_Origin_Y + Fitted_Mount_Y;
        first.Click(box_x + 20, box_y + 20);
        first.Frames(2);
        first.Click(600, 600);  // the mouse off the box, whose report would cover it
        first.Frames(3);
        first.Expect("hand = none");
        first.Expect("mount " + std::to_string(Fitted_Mount) + " = Needle Bolt Cannon level 1");
        const test_support::Art_File* sheet = screens.Manifest().File("Components/Components.bmp");
        const test_support::Art_Probe* picture =
            screens.Manifest().Probe("Components/Components.bmp", "picture." + std::to_string(Fitted_Picture));
        EXPECT_TRUE(sheet && picture) << "the manifest lacks the component pictures";
        if (sheet && picture)
            first.Expect_Pixel(box_x + 1 + picture->x % sheet->cell_width, box_y + 1 + picture->y % sheet->cell_height,
                               picture->colour, 8);
        first.Click(Mount_Origin_X + Stowed_Mount_X + 20, Mount_Origin_Y + Stowed_Mount_Y + 20);
        first.Frames(2);
        first.Expect(std::string("hand = ") + Stowed_Component);
        first.Click(Cargo_X + 20, Cargo_Y + 20);
        first.Frames(2);
        first.Expect("hand = none");
        first.Expect("mount " + std::to_string(Stowed_Mount) + " = none");
        first.Expect(std::string("cargo 1 = ") + Stowed_Component);
        first.Expect("credits = 4300");
        first.Shot("05-space-yard.bmp");
        first.Click(Yard_Close_X, Yard_Close_Y);
        first.Frames(5);
        screens.Check(first, "planet");

        first.Step("job centre: tick and accept the job");
        screens.Click_On(first, "planet", 68, 412);
        first.Frames(2);
        screens.Click_On(first, "planet", 151, 518);
        first.Frames(5);
        screens.Check(first, "job board");
        screens.Click_On(first, "job board", 583, 126);
        first.Frames(2);
        first.Shot("06-job-board.bmp");
        screens.Click_On(first, "job board", 444, 514);
        first.Frames(3);
        first.Expect("jobs = 1");
        screens.Click_On(first, "job board", 586, 514);
        first.Frames(3);
        screens.Check(first, "planet");

        first.Step("take off and fly into the warp point");
        screens.Click_On(first, "planet", 582, 518);
        first.Frames(3);
        screens.Check(first, "flight");
        first.Key("\\");
        first.Wait("map = 2", 1500);
        first.Key("Backspace");  // "Zero Speed"
        first.Frames(30);
        first.Expect("system = Verge");
        first.Shot("07-verge.bmp");

        first.Step("target the drone and fire until it dies");
        first.Key("T");  // "Target Nearest Enemy"
        first.Frames(2);
        first.Expect("target = Verge Drone");
        for (int i = 0; i < 12; ++i) {
            first.Key("1");  // "Fire Weapon Bank 1"
            first.Frames(25);
        }
        first.Wait("jobs = 0", 300);
        first.Step("the job is completed");
        first.Expect("credits = 5300");
        screens.Check(first, "message");
        first.Shot("08-job-done.bmp");
        screens.Click_On(first, "message", 123, 257);
        first.Frames(3);

        first.Step("save into slot 3 with a typed title");
        first.Key("Escape");
        first.Frames(3);
        screens.Check(first, "game menu");
        screens.Click_On(first, "game menu", 133, 97);
        first.Frames(3);
        screens.Check(first, "save");
        const int32_t slot_y = 86 + (Save_Slot_Row - 1) * 38;
        screens.Click_On(first, "save", 52, slot_y);
        first.Frames(2);
        screens.Click_On(first, "save", 218, slot_y);
        first.Type(Save_Title);
        first.Frames(2);
        first.Shot("09-save.bmp");
        screens.Click_On(first, "save", 156, 472);
        first.Frames(10);
        first.Expect("dialogs = none");
        first.Dump("before.txt");

        first.Step("Quit Game ends the program");
        first.Key("Escape");
        first.Frames(3);
        screens.Click_On(first, "game menu", 133, 302);
        // The program ends here; a run that goes on fails the wait.
        first.Wait("dialogs = the program has ended", 200);
        return first;
    }

    // The restart: the load (an empty slot first), a death, the high scores.
    Scenario_Script Load_To_High_Scores() {
        Scenario_Script second;
        Launch(second);
        second.Expect("control Main Control Button 2 = enabled");  // "Resume Game": a saved slot is known
        Start_Menu_Button(second, 3);
        second.Frames(5);
        second.Step("load: an empty slot touches nothing");
        screens.Check(second, "load");
        screens.Click_On(second, "load", 52, 86);
        second.Frames(2);
        screens.Click_On(second, "load", 156, 472);
        second.Frames(3);
        screens.Check(second, "empty slot");
        screens.Click_On(second, "empty slot", 123, 257);
        second.Frames(3);
        screens.Check(second, "load");
        second.Expect("map = none");
        second.Step("load slot 3");
        screens.Click_On(second, "load", 52, 86 + (Save_Slot_Row - 1) * 38);
        second.Frames(2);
        screens.Click_On(second, "load", 156, 472);
        second.Frames(20);
        screens.Check(second, "flight");
        second.Dump("after.txt");
        second.Shot("10-loaded.bmp");

        second.Step("fly into the battery and die");
        second.Key("\\");
        second.Wait("dialogs = Dlg Dead", 3000);
        second.Frames(2);
        screens.Check(second, "death");
        second.Shot("11-death.bmp");
        screens.Click_On(second, "death", 582, 514);
        second.Frames(5);
        screens.Check(second, "start menu");

        second.Step("high scores");
        Start_Menu_Button(second, 4);
        second.Frames(5);
        screens.Check(second, "high scores");
        second.Shot("12-high-scores.bmp");
        second.Quit();
        return second;
    }

    test_support::Game_Run run;
    Screens screens;
};

TEST_F(Game_Scenario, From_The_Launcher_Through_A_Job_A_Save_A_Load_And_A_Death_To_The_High_Scores) {
    ASSERT_EQ(screens.Manifest().error, "");
    ASSERT_TRUE(Play_Scenario(run, New_Game_To_Save(), "first-start"));
    ASSERT_TRUE(Play_Scenario(run, Load_To_High_Scores(), "restart"));

    // The state after the load is the state before the save.
    auto before = Read_State(run.folder.Path() / "before.txt"), after = Read_State(run.folder.Path() / "after.txt");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before["cargo 1"], Stowed_Component) << "the saved game carries no cargo to compare";
    EXPECT_LE(Distance(before["position"], after["position"]), 1.0) << before["position"] << " / " << after["position"];
    before.erase("position"), after.erase("position");
    EXPECT_EQ(before, after);

    // Lit text in row 1 of the high scores.
    const auto shot = platform::image::Load_Image_File((run.folder.Path() / "12-high-scores.bmp").string());
    ASSERT_TRUE(shot.ok) << shot.error;
    int32_t x0 = 0, y0 = 0;
    screens.At("high scores", 81, 72, x0, y0);
    int32_t lit = 0;
    for (int32_t y = y0; y < y0 + 28; ++y)
        for (int32_t x = x0; x < x0 + 240; ++x) {
            const uint32_t p = shot.image.Pixel(uint32_t(x), uint32_t(y));
            lit += (p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0;
        }
    EXPECT_GT(lit, 50) << "row 1 of the high scores shows no text";
}

}  // namespace
