// The two demo campaigns played to their end through the scripted mode, by the player's input as
// a careful newcomer plays them, at Average difficulty in the Harrier Gunship at time rate 2X:
//
// - Halvard Reach from a new game: the Admiralty's briefing on Meridian, silks bought there and
//   delivered to Dustfall, the rumours of the teahouse, the run through Verrin to the hidden
//   Nadir, the Warden's cruiser destroyed and the sealed data core picked up from its wreck, the
//   smuggled spice dropped, home through Verrin and Corra with a job taken at Dustfall, fought in
//   Halvard and paid, the core returned to Meridian; a lift-off that passes the Admiralty Office
//   by is told that Commander Marrow waits there, and no next campaign is offered until the
//   campaign's conclusion is read there; "Campaign Completed" and the Brink Expanse started with
//   the same captain and ship, whose one mission is then played to its end with every supply of
//   Farside Hold's store aboard, the three Crew Pods among them used through the item row;
// - Halvard Reach again with two scoutings and a freight run to Brink taken at Meridian, the
//   freight's crates (the third job's cargo) kept through the silks' delivery at Dustfall and
//   delivered at Brinkhold, where the Kelvoid warning is told and a courier is shadowed for its
//   Gate Board; then on to Tamsk, whose giant's ring is told of on arrival;
// - the Brink Expanse from a new game of its own: the warning about Kelvoid spit read on landing
//   at Farside Hold, the Verge's broodmother destroyed by a captain who heeded it (a Scrubber
//   Array, a Mind Ward, a Crew Pod), then home to Farside Hold, where the Gate Authority shows the
//   campaign's conclusion.
//
// Ships are steered as a player steers them: the camera that looks at the target from behind the
// ship (F8), a click ahead of the ship to head for the target, or to one side to pass an obstacle
// first (a "dogleg": head off the line by a fixed angle until the target lies a given angle off
// the bow, then straight at it). Enemies are fought by aiming with the target off the bow, where
// the torpedo and one broadside gun bear, and firing every bank. Every stage starts the random
// source again (seed), so that a change in one stage does not move what the later ones meet;
// flights run undrawn (step). The stardates of the stages go to the test's output.
//
// The pictures of the texts a newcomer reads go to e2e_results/ beside the test results; a failed
// run names its stage and what was seen, and leaves its last picture and logs there too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "support/game_run.h"
#include "support/script_lines.h"
#include "support/test_folders.h"

namespace {

namespace fs = std::filesystem;

// The clicks that turn the ship off the line to its target in the F8 camera, by the angle they
// give (degrees): to starboard as written, to port mirrored about the screen's middle.
struct Turn_Click {
    int angle, x, y;
};
constexpr Turn_Click Turn_Clicks[] = {{14, 612, 200}, {28, 612, 300}, {42, 600, 340}, {47, 712, 300}, {62, 700, 340},
                                      {65, 912, 300}, {69, 1000, 300}, {79, 1000, 340}, {84, 1000, 360}};
constexpr int Screen_Middle_X = 512;
// The point ahead of the ship that heads it straight at its target, and the one that keeps the
// target 42 degrees off the bow.
constexpr int Ahead_X = 512, Ahead_Y = 300, Off_Bow_X = 600, Off_Bow_Y = 340;
// A dialog of 700 x 594 (the planet, the job board, a mission text) is centred: its corner.
constexpr int Dialog_X = 162, Dialog_Y = 87;
// The message box's lower button ("Close", or "Cancel" under "OK") and its upper one ("OK").
constexpr int Message_Lower_Y = 487, Message_Upper_Y = 443;
// The longest flight across a system at 2X, and the longest a stage waits for a message.
constexpr int Flight_Ms = 150000, Message_Ms = 15000;

// A dogleg: off the line to starboard ('R') or port ('L') by one of the turn clicks' angles,
// straight at the target once it lies Switch degrees off the bow; or straight at it at once.
struct Course {
    char side = 0;
    int angle = 0, switch_at = 0;
};
constexpr Course Straight{};
Course Starboard(int angle, int switch_at) { return {'R', angle, switch_at}; }
Course Port(int angle, int switch_at) { return {'L', angle, switch_at}; }

// The HUD's row of items for use under the console: the centre of icon N (1..10).
constexpr int Item_Row_Y = 740;
constexpr int Item_X(int n) { return 327 + 41 * (n - 1); }
// A click on the Crew Pod at icon Icon after volley Volley of a fight, after which Left pods are
// in the hold.
struct Pod_Click {
    int volley, icon, left;
};

// The script, built stage by stage; each stage starts with a note line that names it.
class Playthrough {
public:
    void Stage(const std::string& name) {
        Line("# " + name);
        stages_.push_back({lines_, name});
        Mark(name);
    }
    // The stardate now goes to the output, under Label.
    void Mark(const std::string& label) {
        Line("print stardate");
        marks_.push_back(label);
    }
    void Line(const std::string& line) {
        text_ += line + "\n";
        ++lines_;
    }
    void Lines(const std::string& lines) {
        for (char c : lines) lines_ += c == '\n';
        text_ += lines;
    }
    void Frames(int n) { Line("frames " + std::to_string(n)); }
    void Click(int x, int y, int frames = 3) {
        Lines(test_support::Script_Click(x, y));
        Frames(frames);
    }
    // A click on a dialog of 700 x 594, from its corner.
    void Dialog_Click(int dx, int dy, int frames = 3) { Click(Dialog_X + dx, Dialog_Y + dy, frames); }
    void Key(const std::string& name, int frames = 2) {
        Lines(test_support::Script_Key(name));
        if (frames > 0) Frames(frames);
    }
    void Expect(const std::string& condition) { Line("expect " + condition); }
    void Wait(const std::string& condition, int frames) { Line("wait " + condition + " max " + std::to_string(frames)); }
    void Play(int ms) { Line("step " + std::to_string(ms)); }
    void Play_Until(const std::string& condition, int ms) {
        Line("step " + std::to_string(ms) + " until " + condition);
    }
    void Seed(int n) { Line("seed " + std::to_string(n)); }
    void Target(const std::string& name) { Line("target " + name); }
    // A picture of the screen as it stands, the mouse moved off the texts first: kept with the
    // run's results for whoever reads its texts.
    void Shot(const std::string& name) {
        Line("move 1020 4");
        Frames(2);
        Line("shot " + name + ".bmp");
        shots_.push_back(name + ".bmp");
    }
    const std::vector<std::string>& Shots() const { return shots_; }

    // From the launcher's "Play" through a new game of the campaign listed at List_Y, at Average,
    // in the first starting ship with random names, to its introduction.
    void New_Game(int list_y) {
        Frames(2);
        Click(148, 217, 5);  // the launcher's "Play"
        Key("Escape", 60);   // the intro skipped, the menu faded in
        Click(512, 469, 5);  // "New Game"
        Click(260, list_y);
        Click(600, 533, 5);  // "OK"
        Click(512, 341, 5);  // "Average"
        Click(260, 175);     // the Harrier Gunship
        Click(700, 480);     // a random ship name
        Click(700, 527);     // a random captain's name
        Click(600, 600);     // "OK"
        Wait("dialogs = Dlg Mission Text", 300);
        Frames(5);
    }
    void Close_Message() { Click(Screen_Middle_X, Message_Lower_Y); }
    void Answer_OK() { Click(Screen_Middle_X, Message_Upper_Y, 5); }
    void Expect_Message() { Play_Until("dialogs = Dlg Message", Message_Ms); }

    // Heads for Name on Course at full speed until Until holds; once within 300 of it, heads
    // straight at it again (a click's aim is not exact over long distances) unless Reaim is false.
    void Fly(const std::string& name, Course course, const std::string& until, bool reaim = true) {
        Target(name);
        Key("F8");
        if (course.side == 0) {
            Click(Ahead_X, Ahead_Y, 2);
        } else {
            const Turn_Click* turn = nullptr;
            for (const Turn_Click& t : Turn_Clicks)
                if (t.angle == course.angle) turn = &t;
            EXPECT_NE(turn, nullptr) << course.angle;
            Click(course.side == 'L' ? 2 * Screen_Middle_X - turn->x : turn->x, turn->y, 2);
        }
        Play(800);  // the turn
        Key("\\");  // "Full Speed"
        if (course.side != 0) {
            Play_Until("target bearing >= " + std::to_string(course.switch_at), Flight_Ms);
            Click(Ahead_X, Ahead_Y, 2);
        }
        if (reaim) {
            Play_Until("target distance < 300", Flight_Ms);
            Click(Ahead_X, Ahead_Y, 2);
        }
        Play_Until(until, Flight_Ms);
        Mark("  at " + name);
    }
    void Fly_To_Land(const std::string& planet, Course course = Straight) {
        Fly(planet, course, "control Shuttle Button = enabled");
    }
    // Stops, starts the random source again, lands.
    void Land(int seed) {
        Key("Backspace");  // "Zero Speed"
        Seed(seed);
        Key("S", 8);  // "Shuttle Over"
        Expect("dialogs has Dlg Planet");
    }
    void Take_Off() { Dialog_Click(582, 518); }
    // The planet dialog's section in row Row of column Column, entered.
    void Go_To_Area(int column, int row, int seed = -1) {
        Dialog_Click(column == 1 ? 68 : 359, 382 + 30 * (row - 1), 2);
        if (seed >= 0) Seed(seed);
        Dialog_Click(151, 518, 5);
    }
    // Ticks the board's rows (ascending, from 1) and accepts them.
    void Accept_Jobs(const std::vector<int>& rows) {
        int shown = 1;
        for (int row : rows) {
            for (; shown < row; ++shown) Dialog_Click(635, 461, 2);  // the list one row down
            Dialog_Click(583, 126, 2);
        }
        Dialog_Click(444, 514);
    }

    // One volley at the target, 500 ms apart: aimed with it off the bow (every bank fired) or
    // straight at it (the first three).
    void Volley(bool off_bow) {
        Click(off_bow ? Off_Bow_X : Ahead_X, off_bow ? Off_Bow_Y : Ahead_Y, 1);
        for (const char* bank : {"1", "2", "3", "4"})
            if (off_bow || *bank != '4') Key(bank, 0);
        Play(500);
    }
    // Volleys at the nearest enemy ("Target Nearest Enemy"), or at the nearest ship of a name,
    // with a click on the item row's icon of each Crew Pod click after its volley.
    void Fight_Nearest(int volleys, bool off_bow = true) {
        for (int i = 0; i < volleys; ++i) {
            Key("T", 1);
            Volley(off_bow);
        }
    }
    void Fight(const std::string& name, int volleys, bool off_bow = true, const std::vector<Pod_Click>& pods = {}) {
        for (int i = 0; i < volleys; ++i) {
            Target(name);
            Volley(off_bow);
            for (const Pod_Click& pod : pods)
                if (pod.volley == i) {
                    Click(Item_X(pod.icon), Item_Row_Y, 1);
                    Expect("cargo count Crew Pod = " + std::to_string(pod.left));
                }
        }
    }
    // Flies through a cargo pod, which puts it in the hold.
    void Pick_Up(const std::string& name) {
        Target(name);
        Key("F8", 1);
        Click(Ahead_X, Ahead_Y, 2);
        Play(600);
        Key("\\", 1);
        Play_Until("target = none", 30000);
        Key("Backspace", 1);
    }

    const std::string& Text() const { return text_; }
    // The run's output with each stardate under its label.
    std::string Stardates(const std::string& output) const {
        std::string text;
        size_t mark = 0, start = 0;
        for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = output.substr(start, end - start);
            if (line.starts_with("stardate = ") && mark < marks_.size()) text += line.substr(11) + "  " + marks_[mark++] + "\n";
        }
        return text;
    }
    // The stage the script's line Line (from 1) belongs to.
    std::string Stage_At(int line) const {
        std::string name = "(before the first stage)";
        for (const auto& [first, stage] : stages_)
            if (first < line) name = stage;
        return name;
    }

private:
    std::string text_;
    int lines_ = 0;
    std::vector<std::pair<int, std::string>> stages_;
    std::vector<std::string> marks_;
    std::vector<std::string> shots_;
};

// The campaign list of "New Game", alphabetical: Brink Expanse, then Halvard Reach.
constexpr int Brink_Expanse_Row_Y = 248, Halvard_Reach_Row_Y = 270;
// The space dock: the categories' rows, the shelf's cells (three a row), the cargo bay's cells
// (six a row), the ship's two empty system mounts and "Close".
constexpr int Category_X = 70, Category_Y = 86, Category_Row = 12;
int Shelf_X(int n) { return 70 + 41 * ((n - 1) % 3); }
int Shelf_Y(int n) { return 337 + 41 * ((n - 1) / 3); }
int Cargo_X(int n) { return 743 + 41 * ((n - 1) % 6); }
int Cargo_Y(int n) { return 460 + 41 * ((n - 1) / 6); }
constexpr int System_Mount_1_X = 213, System_Mount_2_X = 258, System_Mount_Y = 270;
constexpr int Dock_Close_X = 899, Dock_Close_Y = 713;

// The shelf cells of a store's category bought, each into its cargo cell.
using Purchases = std::vector<std::pair<int, int>>;
void Buy(Playthrough& p, const Purchases& purchases) {
    for (const auto& [shelf, cell] : purchases) {
        p.Click(Shelf_X(shelf), Shelf_Y(shelf), 2);
        p.Expect("hand != none");
        p.Click(Cargo_X(cell), Cargo_Y(cell), 2);
        p.Expect("hand = none");
    }
}

// At the Brinkhold Store, as the warning on landing at Farside Hold advises: its supplies (the
// Crew Pods are the fifth to seventh) into the hold, a Scrubber Array and a Mind Ward into the two
// empty system mounts; then the dock is closed.
void Outfit_For_The_Verge(Playthrough& p, const Purchases& supplies, int frames_before_closing = 0) {
    Buy(p, supplies);
    p.Click(Category_X, Category_Y + Category_Row);  // "Systems"
    p.Click(Shelf_X(1), Shelf_Y(1), 2);
    p.Click(System_Mount_1_X, System_Mount_Y, 2);
    p.Click(Shelf_X(2), Shelf_Y(2), 2);
    p.Click(System_Mount_2_X, System_Mount_Y, 2);
    p.Click(600, 600);
    p.Expect("mount 14 != none");
    p.Expect("mount 15 != none");
    if (frames_before_closing > 0) p.Frames(frames_before_closing);
    p.Click(Dock_Close_X, Dock_Close_Y, 5);
}

// From Farside Hold (To_Warp rounds it) to the Verge, its warning read, and on to the swarm about
// the nest: the broodmother fought first, then whatever is nearest.
struct Nest_Plan {
    Course to_warp;
    int seed = 0;
    bool reaim = true, off_bow = true;
    std::vector<Pod_Click> crew_pods;
};
void Clear_The_Nest(Playthrough& p, const Nest_Plan& plan) {
    p.Fly("Warp To Verge", plan.to_warp, "map = 2");
    p.Seed(plan.seed);
    p.Frames(2);
    p.Expect("dialogs = none");  // the warning was read at Farside Hold
    p.Fly("Verge Swarm", Starboard(47, 94), "target distance < 280", plan.reaim);  // round the star
    p.Key("Backspace", 1);
    p.Fight("Kelvoid Broodmother", 40, plan.off_bow, plan.crew_pods);
    p.Fight_Nearest(40, plan.off_bow);
}

// A campaign's conclusion in the mission text section in row Row of the planet's first column:
// the text's first page shows the Brink gate (System_Brink.bmp), whose planet fills this pixel;
// with no text queued the page is empty there.
void Read_The_Conclusion(Playthrough& p, int row, const std::string& name) {
    p.Go_To_Area(1, row);
    p.Expect("dialogs has Dlg Planet Mission Text");
    p.Shot(name);
    p.Expect("pixel 340 300 185 164 82 40");
    p.Dialog_Click(586, 514);
}

// From the cleared nest back to Farside Hold, where landing completes the mission and the Gate
// Authority (second section) holds the conclusion.
void Return_To_Farside(Playthrough& p, int seed) {
    p.Expect_Message();  // "Nest Cleared"
    p.Mark("  nest cleared");
    p.Shot("nest-cleared");
    p.Close_Message();
    p.Seed(seed);
    p.Fly("Warp To Farside", Starboard(47, 94), "map = 1");  // round the Verge's star
    p.Seed(seed + 1);
    p.Fly_To_Land("Farside Hold", Starboard(14, 23));  // round Farside's star
    p.Land(seed + 2);
    p.Frames(2);
    p.Expect("dialogs has Dlg Message");  // "Homecoming"
    p.Close_Message();
    Read_The_Conclusion(p, 2, "conclusion-brink");
    p.Take_Off();
    p.Mark("  home at Farside Hold");
}

// Cargo cells and what they hold, as the script's "cargo N" answers it.
using Cargo_Cells = std::vector<std::pair<int, std::string>>;
constexpr int Cargo_Cells_Shown = 36;  // the inventory's six rows

// The cells of a run's printed "cargo N = ..." lines whose item is of the class.
Cargo_Cells Cells_Holding(const std::string& output, const std::string& class_name) {
    Cargo_Cells cells;
    const std::string prefix = "cargo ";
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        const size_t equals = line.find(" = ");
        if (!line.starts_with(prefix) || equals == std::string::npos) continue;
        const std::string item = line.substr(equals + 3);
        if (item.starts_with(class_name + " level ")) cells.emplace_back(std::atoi(line.c_str() + prefix.size()), item);
    }
    return cells;
}

// From the Warden's wreck in Nadir to Brink, where the freight taken at Meridian is delivered and
// Brinkhold's Gate Board offers the job of shadowing the Amber Courier, which lies off Brinkhold:
// taken, flown and paid; then on to Tamsk, whose warning is read on arrival.
void Shadow_The_Courier(Playthrough& p) {
    p.Stage("Brink: the freight delivered, a courier shadowed for a client of Brinkhold's Gate Board");
    p.Seed(703);
    p.Fly("Warp To Brink", Starboard(42, 60), "map = 8");  // round Nadir's star
    p.Seed(801);
    p.Expect_Message();  // "Arrived In System": "Scout Brink" paid
    p.Close_Message();
    p.Expect("jobs = 1");
    p.Expect("credits = 6589");  // its 438
    p.Fly_To_Land("Brinkhold");
    p.Land(802);
    p.Expect("credits = 7396");  // the freight's 807
    p.Expect("jobs = 0");
    p.Expect("cargo count Machine Parts = 0");
    p.Expect("dialogs has Dlg Message");  // "Kelvoid Spit", told where its cure is sold
    p.Shot("kelvoid-spit-brinkhold");
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs has Dlg Message");  // "Cargo Delivered", told with the pay
    p.Shot("cargo-delivered");
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs has Dlg Message");  // "Commendation": three jobs done
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs = Dlg Planet");
    p.Go_To_Area(1, 3);  // "Gate Board"
    p.Expect("dialogs has Dlg Jobs");
    p.Accept_Jobs({1});  // "Shadow The Courier": within range of the Amber Courier
    p.Expect("jobs = 1");
    p.Click(Screen_Middle_X, Message_Lower_Y);
    p.Dialog_Click(586, 514);
    p.Take_Off();
    p.Seed(803);
    p.Fly("Brink Courier", Port(28, 40), "jobs = 0", false);  // round Brinkhold, until within range
    p.Key("Backspace", 1);
    p.Mark("  courier scanned");
    p.Expect("dialogs = Dlg Message");  // "Target Scanned"
    p.Close_Message();
    p.Expect("credits = 8326");  // the job's 930

    p.Stage("Tamsk: what the ring of Tamsk Major does, told on arrival");
    p.Seed(804);
    p.Fly("Warp To Tamsk", Straight, "map = 5");
    p.Expect_Message();  // "Tamsk Major"
    p.Shot("tamsk-major");
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs = none");  // the Kelvoid warning was read at Brinkhold
    p.Line("quit");
}

// How far a run of Halvard Reach goes: home to Corra, where it prints the hold (a probe); with
// three jobs of Meridian's board aboard, from the Warden's wreck to Brink, where the freight is
// paid and it shadows the Amber Courier for Brinkhold's Gate Board, and on to Tamsk; or home to
// "Campaign Completed" and on through the Brink Expanse.
enum class Halvard_Run { Probe, Courier, Whole };

// Halvard Reach from a new game. The wrecks of Nadir leave pods where the fights' chances put them,
// and flights pick some up: the whole run jettisons the Psi Spice a probe found in Spice_Cells.
Playthrough Halvard_Reach_To_The_Brink(Halvard_Run run, const Cargo_Cells& spice_cells = {}) {
    Playthrough p;
    p.New_Game(Halvard_Reach_Row_Y);
    p.Expect("system = Halvard");
    p.Key("Escape", 5);  // the introduction closed
    p.Stage("Halvard: the Admiralty's briefing on Meridian, silks bought for Corra");
    p.Seed(101);
    p.Expect_Message();  // "The Halvard Reach"
    p.Close_Message();
    p.Key("=", 1);  // "Time Rate" 2X
    p.Fly_To_Land("Meridian");
    p.Land(101);
    p.Expect("cargo 1 = Energy Core level 1");  // the Admiralty's gift, given as the ship lands
    p.Go_To_Area(1, 2, 1);                      // "Meridian Spacedock"
    p.Click(Category_X, Category_Y + 3 * Category_Row);  // "Goods"
    p.Click(Shelf_X(4), Shelf_Y(4));
    p.Expect("hand = Myrrhan Silks level 1");
    p.Click(Cargo_X(3), Cargo_Y(3));
    p.Expect("cargo 3 = Myrrhan Silks level 1");
    p.Click(Dock_Close_X, Dock_Close_Y, 5);
    if (run == Halvard_Run::Courier) {
        p.Go_To_Area(1, 3);  // "Union Job Board"
        p.Expect("dialogs has Dlg Jobs");
        p.Accept_Jobs({4, 6});  // "Scout Corra" and "Scout Brink": jobs 1 and 2
        p.Expect("jobs = 2");
        p.Accept_Jobs({1});  // "Freight run to Brink": job 3, three crates of parts loaded here
        p.Expect("jobs = 3");
        p.Expect("dialogs has Dlg Message");  // "Cargo Loaded"
        p.Close_Message();
        p.Expect("cargo count Machine Parts = 3");
        p.Dialog_Click(586, 514);
    }
    p.Take_Off();
    p.Seed(103);

    p.Stage("Corra: the silks delivered at Dustfall, the rumours of the Warden heard");
    p.Fly("Warp To Corra", Starboard(65, 74), "map = 2");  // round Meridian and the belt's rocks
    p.Seed(201);
    const bool freight = run == Halvard_Run::Courier;
    if (freight) {
        p.Expect_Message();  // "Arrived In System": "Scout Corra" paid
        p.Close_Message();
        p.Expect("jobs = 2");
    }
    // The silks' price paid, the early visit to Corra rewarded (and the scouting's 355).
    p.Expect(freight ? "credits = 5351" : "credits = 4996");
    p.Fly_To_Land("Dustfall");
    p.Land(202);
    p.Expect(freight ? "credits = 6151" : "credits = 5796");  // "Silks Delivered": 800
    p.Expect("cargo count Myrrhan Silks = 0");  // taken for the delivery
    p.Expect("dialogs has Dlg Message");         // "Silks Delivered", told with the pay
    p.Shot("silks-delivered");
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs = Dlg Planet");
    if (run == Halvard_Run::Courier) p.Expect("cargo count Machine Parts = 3");  // the third job's crates kept
    p.Go_To_Area(1, 4);          // "Teahouse Rumours"
    p.Expect("dialogs has Dlg Planet Mission Text");
    p.Dialog_Click(586, 514);
    p.Take_Off();
    p.Seed(203);

    p.Stage("Verrin: straight through to the Nadir lane the rumours named");
    p.Fly("Warp To Verrin", Starboard(84, 88), "map = 4");  // round Dustfall
    p.Seed(401);
    p.Fly("Warp To Nadir", Port(14, 33), "map = 7");  // wide of the gun at Verrin's centre
    p.Seed(701);

    p.Stage("Nadir: the Warden's cruiser destroyed, the data core picked up from the wreck");
    p.Fly("Warden Cruiser", Straight, "target distance < 1000", false);
    p.Key("Backspace", 1);
    p.Fight_Nearest(100);
    p.Fight("Warden Cruiser", 80);
    p.Expect("dialogs = Dlg Message");  // "The Warden Falls"
    p.Close_Message();
    p.Seed(702);
    p.Pick_Up("Sealed Data Core");
    p.Expect("cargo count Sealed Data Core = 1");
    if (run == Halvard_Run::Courier) {
        Shadow_The_Courier(p);
        return p;
    }

    p.Stage("Home through liberated Verrin and Corra; a job taken at Dustfall");
    p.Fly("Warp From Verrin", Straight, "map = 4");
    p.Seed(411);
    p.Fly("Warp To Corra", Port(14, 23), "map = 2");  // round Verrin's star
    if (run == Halvard_Run::Probe) {  // what the flights and fights since Meridian left in the hold
        for (int n = 1; n <= Cargo_Cells_Shown; ++n) p.Line("print cargo " + std::to_string(n));
        p.Line("quit");
        return p;
    }
    // Psi Spice from the wrecks of Nadir is contraband the Union's patrols fire on: jettisoned.
    p.Key("B", 5);  // "Inventory"
    for (const auto& [cell, item] : spice_cells) {
        p.Expect("cargo " + std::to_string(cell) + " = " + item);
        p.Click(Cargo_X(cell), Cargo_Y(cell), 2);
        p.Click(100, 100, 2);  // "Jettison"
    }
    p.Expect("cargo count Psi Spice = 0");
    p.Click(Dock_Close_X, Dock_Close_Y, 5);
    p.Seed(211);
    p.Fly_To_Land("Dustfall");
    p.Land(212);
    p.Go_To_Area(1, 3);  // "Caravan Board"
    p.Expect("dialogs has Dlg Jobs");
    p.Expect("jobs = 0");
    p.Accept_Jobs({3});  // "Clear Halvard": destroy every raider of the Grey Knives in Halvard
    p.Expect("jobs = 1");
    p.Click(Screen_Middle_X, Message_Lower_Y);
    p.Dialog_Click(586, 514);
    p.Take_Off();
    p.Seed(213);

    p.Stage("Halvard: the job fought and paid, the core returned to Meridian");
    p.Fly("Warp To Halvard", Port(84, 98), "map = 1");  // round Dustfall
    p.Seed(111);
    p.Fly("Vaskar Raider", Straight, "target distance < 350", false);
    p.Key("Backspace", 1);
    p.Fight_Nearest(120);
    p.Expect("jobs = 0");
    p.Expect("credits = 8643");  // the job's 2847
    p.Mark("  job paid");
    p.Expect("dialogs = Dlg Message");
    p.Close_Message();
    p.Fly_To_Land("Meridian");
    p.Land(121);
    p.Expect("credits = 13643");  // "Core Returned": 5000
    p.Expect("cargo count Sealed Data Core = 0");
    p.Close_Message();  // "The Core Is Home"
    p.Frames(2);
    p.Close_Message();  // "Growing Purse"
    p.Take_Off();        // the Admiralty Office passed by: the conclusion unread
    p.Expect_Message();  // "Marrow Waits", and no offer of the next campaign
    p.Expect("control Button 2 = hidden");  // a message's "OK", shown for a question
    p.Shot("marrow-waits");
    p.Close_Message();
    p.Frames(2);
    p.Expect("dialogs = none");
    p.Expect("control Shuttle Button = enabled");
    p.Land(122);
    p.Go_To_Area(1, 2, 123);  // "Meridian Dock": two supplies for the Brink
    p.Click(Category_X, Category_Y + 5 * Category_Row);  // "Supplies"
    Buy(p, {{1, 3}, {2, 4}});  // an Armor Plating Kit and a Hull Patch Kit
    p.Click(Dock_Close_X, Dock_Close_Y, 5);
    Read_The_Conclusion(p, 4, "conclusion-halvard");  // "Admiralty Office"
    p.Take_Off();
    p.Expect_Message();
    p.Frames(2);
    p.Expect("dialogs = Dlg Message");  // "Campaign Completed": the next campaign?
    p.Expect("control Button 2 = enabled");
    p.Seed(124);
    p.Answer_OK();

    p.Stage("The Brink Expanse, with the same captain and ship");
    p.Wait("dialogs = Dlg Mission Text", 400);
    p.Frames(5);
    p.Expect("system = Farside");
    p.Expect("credits = 13307");  // less the kits of Meridian
    p.Dialog_Click(586, 514, 5);
    p.Expect("dialogs = none");
    p.Seed(1001);
    p.Expect_Message();  // "Beyond The Brink"
    p.Close_Message();
    p.Fight_Nearest(30);  // a drone at the gate
    p.Fly_To_Land("Farside Hold", Starboard(14, 23));  // round Farside's star
    p.Land(1002);
    p.Frames(2);
    p.Expect("dialogs has Dlg Message");  // "Kelvoid Spit", before the store
    p.Shot("kelvoid-spit-farside");
    p.Close_Message();
    p.Go_To_Area(1, 2);  // "Gate Authority"
    p.Expect("dialogs has Dlg Planet Mission Text");
    p.Frames(2);
    p.Dialog_Click(586, 514);
    p.Go_To_Area(1, 1, 1003);  // "Brinkhold Store"
    // Every supply: the two Energy Cores of the Admiralty, the two kits of Meridian and these four
    // come before the three Crew Pods, the last of them eleventh of the items for use.
    Outfit_For_The_Verge(p, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}, {7, 11}}, 2);
    p.Take_Off();
    p.Seed(1004);

    p.Stage("The Verge: the nest cleared");
    p.Expect("cargo count Crew Pod = 3");
    p.Shot("item-row");
    p.Expect("pixel " + std::to_string(Item_X(10)) + " 745 128 242 140 40");  // the second pod, last in the row
    // To the warp round Farside Hold, and far enough off the line before turning for it to pass
    // Farside's star. The pod in the row's last place used, the third moves into it and is used in
    // turn; then the first.
    Clear_The_Nest(p, {.to_warp = Port(62, 80), .seed = 1011, .reaim = false,
                       .crew_pods = {{10, 10, 2}, {15, 10, 1}, {20, 9, 0}}});
    p.Expect("credits = 11502");  // "Nest Cleared": 2000
    Return_To_Farside(p, 1021);
    p.Line("quit");
    return p;
}

// The Brink Expanse from a new game of its own.
Playthrough Brink_Expanse() {
    Playthrough p;
    p.New_Game(Brink_Expanse_Row_Y);
    p.Expect("system = Farside");
    p.Key("Escape", 5);
    p.Stage("Farside: outfitted at Farside Hold against the Kelvoid spit");
    p.Seed(11);
    p.Expect_Message();  // "Beyond The Brink"
    p.Close_Message();
    p.Key("=", 1);
    p.Fly_To_Land("Farside Hold");
    p.Land(12);
    p.Frames(2);
    p.Expect("dialogs has Dlg Message");  // "Kelvoid Spit", before the store
    p.Close_Message();
    p.Go_To_Area(1, 1);  // "Brinkhold Store"
    Outfit_For_The_Verge(p, {{5, 1}});
    p.Take_Off();
    p.Seed(13);

    p.Stage("The Verge: the broodmother destroyed, the nest cleared");
    p.Expect("credits = 2452");
    Clear_The_Nest(p, {.to_warp = Starboard(65, 69), .seed = 21, .off_bow = false, .crew_pods = {{10, 1, 0}}});
    p.Expect("credits = 4452");  // "Nest Cleared": 2000
    Return_To_Farside(p, 31);
    p.Line("quit");
    return p;
}

// Plays the script on a copy of the staged program folder. The pictures of its texts go to
// e2e_results/Name; a run that did not end cleanly fails with the stage it stopped in and keeps
// its last picture and logs there too.
std::string Play(const Playthrough& script, const std::string& name) {
    test_support::Game_Run run(test_support::Game_Dir());
    const int code = run.Run(script.Text(), "--seed 7");
    const std::string output = run.folder.Read("out.txt");
    std::cout << name << ", the stardate at each stage and flight:\n" << script.Stardates(output);
    std::string fault;
    if (code != 0) fault = "the program ended with " + std::to_string(code);
    else if (run.Log().find("*** Exception ***") != std::string::npos) fault = "an exception reached the game";
    else if (run.Errors().find("Sanitizer") != std::string::npos || run.Errors().find("runtime error") != std::string::npos)
        fault = "a sanitizer reported";
    const fs::path results = fs::current_path() / "e2e_results" / name;
    fs::remove_all(results);
    fs::create_directories(results);
    for (const std::string& shot : script.Shots())
        if (fs::exists(run.folder.Path() / shot)) fs::copy_file(run.folder.Path() / shot, results / shot);
    if (fault.empty()) return output;

    std::string stage = "(before the first stage)";
    if (const size_t at = run.Errors().find("line "); at != std::string::npos)
        stage = script.Stage_At(std::atoi(run.Errors().c_str() + at + 5));
    for (const fs::path& file : {run.folder.Path() / "failure.bmp", fs::path(run.Game()) / "Log.txt",
                                 run.folder.Path() / "errors.txt", run.folder.Path() / "script.txt"})
        if (fs::exists(file)) fs::copy_file(file, results / file.filename(), fs::copy_options::overwrite_existing);
    ADD_FAILURE() << name << ": stage \"" << stage << "\": " << fault << "\n" << run.Errors() << "\nthe picture and logs in "
                  << results.string();
    return output;
}

TEST(Demo_Playthrough, Halvard_Reach_Is_Won_And_Leads_To_The_Brink_Expanse_Which_Is_Won_In_Turn) {
    // A first run home to Corra finds where the pods picked up on the way went.
    const Cargo_Cells spice =
        Cells_Holding(Play(Halvard_Reach_To_The_Brink(Halvard_Run::Probe), "halvard-reach-probe"), "Psi Spice");
    if (HasFailure()) return;
    Play(Halvard_Reach_To_The_Brink(Halvard_Run::Whole, spice), "halvard-reach");
}

TEST(Demo_Playthrough, A_Third_Jobs_Freight_Outlasts_The_Silks_And_Is_Paid_At_Brinkhold_Where_A_Courier_Is_Shadowed) {
    Play(Halvard_Reach_To_The_Brink(Halvard_Run::Courier), "halvard-reach-courier");
}

TEST(Demo_Playthrough, The_Brink_Expanse_Is_Won_From_A_New_Game) { Play(Brink_Expanse(), "brink-expanse"); }

}  // namespace
