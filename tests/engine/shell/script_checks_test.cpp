// The script lines that read the game: how they are checked when the script is read, how a
// condition is answered from the live singletons and the control tree, and how the target command
// finds its object.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/shell/script/game_query.h"
#include "engine/shell/script/script_conditions.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_target_command.h"
#include "engine/shell/script/script_tree_view.h"
#include "foundation/game_singletons.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/planet.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "support/fakes/simulation_world.h"

namespace {

using namespace engine::shell;

TEST(Script_Checks, Lines_Are_Checked_When_The_Script_Is_Read) {
    struct Case {
        const char* line;
        const char* fault;  // a part of the error; empty when the line is good
    };
    const Case cases[] = {
        {"type Hello, World. 42!", ""},
        {"type", "wrong number"},
        {"type caf\xC3\xA9", "no key types"},
        {"type tab\tstop", ""},  // blanks of any kind part words
        {"key down Hyper", "unknown key"},  // no key of the keyboard has that name
        {"wait dialogs = Dlg Start Menu max 300", ""},
        {"wait dialogs has Dlg Planet max 1", ""},
        {"wait control Shuttle Button = enabled max 2000", ""},
        {"wait credits > 0", "max N"},
        {"wait credits > 0 max 0", "at least 1"},
        {"wait credits > lots max 5", "not a number"},
        {"wait speed = 1 max 5", "unknown query"},
        {"wait credits 0 max 5", "one of ="},
        {"wait control = enabled max 5", "needs a name"},
        {"expect mount 2 = Laser level 1", ""},
        {"expect cargo 0 = none", "at least 1"},
        {"expect cargo count Sealed Data Core = 1", ""},  // a class name, not a position
        {"expect cargo count = 0", "needs a name"},
        {"expect mount = none", "one number"},
        {"expect mount damage 18 <= 12.5", ""},
        {"expect mount damage = 0", "one number"},
        {"expect jobs 2 = 0", "no argument"},
        {"expect ship class = Corvette", ""},
        {"expect ship speed = 3", "unknown query"},
        {"expect stardate >= 2437.5", ""},
        {"expect target =", "needs a value"},
        {"expect = 3", "starts with a query"},
        {"expect pixel 162 87 255 0 255 8", ""},
        {"expect pixel 162 87 255 0 256 8", "0..255"},
        {"expect pixel 162 -1 0 0 0 0", "position"},
        {"expect pixel 162 87 0 0 0", "X Y R G B TOL"},
        {"dump state before.txt", ""},
        {"dump before.txt", "state FILE"},
        {"step 60000", ""},
        {"step 0", ""},
        {"step 60000 until control Shuttle Button = enabled", ""},
        {"step 60000 until target distance < 300", ""},  // a two-word query before its one-word head
        {"step -20", "at least 0"},
        {"step 100 until", "a condition needs"},
        {"step 100 when map = 2", "MS, then until"},
        {"step 100 until map 2", "one of ="},
        {"print target bearing", ""},
        {"print mount 3", ""},
        {"print", "takes a query"},
        {"print speed", "unknown query"},
        {"print target hull 2", "no argument"},
        {"target Warp Point: Corra", ""},
        {"target", "name of an object"},
        {"seed 2437", ""},
        {"seed -1", "at least 0"},
        {"seed", "wrong number"},
    };
    for (const Case& c : cases) {
        std::vector<TScript_Line> lines;
        std::string error;
        const bool ok = Parse_Script(std::string("frames 1\n") + c.line + "\n", lines, error);
        if (*c.fault == 0) {
            EXPECT_TRUE(ok) << c.line << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.line;
            EXPECT_NE(error.find("line 2"), std::string::npos) << error;
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.line << ": " << error;
        }
    }
}

class Tree_View final : public TScript_Tree_View {
public:
    std::vector<std::string> dialogs;
    TShip_Component hand;
    bool holding = false;

    std::vector<std::string> Open_Dialogs() const override { return dialogs; }
    std::string Control_State(const std::string& name) const override {
        return name == "Shuttle Button" ? "disabled" : "";
    }
    const TShip_Component* Component_In_Hand() const override { return holding ? &hand : nullptr; }
};

// Splits a condition as a script line holds it.
TScript_Condition Condition(const std::string& text) {
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(text.find(' ', i), text.size());
        words.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    TScript_Condition condition;
    EXPECT_EQ(Parse_Condition(words, 0, words.size(), condition), "") << text;
    return condition;
}

TEST(Script_Checks, Conditions_Read_The_Singletons_And_The_Tree) {
    test_fakes::Fake_Character character;
    character.Credits = 1500;
    Scoped_Singleton<TCharacter_Services> character_guard(Character, &character);
    test_fakes::Fake_Campaign campaign;
    campaign.Current_Map_Number = 2;
    campaign.Current_Map_Display_Name = "Verge";
    Scoped_Singleton<TCampaign_Services> campaign_guard(Campaign, &campaign);
    Tree_View tree;
    tree.dialogs = {"Dlg Planet", "Dlg Message"};
    tree.hand.Class_Name = "Pulse Laser";
    tree.hand.Level = 2;

    struct Case {
        const char* condition;
        bool holds;
        const char* seen;
    };
    const Case cases[] = {
        {"dialogs = Dlg Planet, Dlg Message", true, "Dlg Planet, Dlg Message"},
        {"dialogs has Dlg Message", true, ""},
        {"dialogs has Dlg", false, ""},  // an item, not a part of one
        {"dialogs = Dlg Planet", false, ""},
        {"control Shuttle Button = enabled", false, "disabled"},
        {"control LRS Button = hidden", false, "none"},
        {"credits = 1500.0", true, "1500"},  // numbers compare as numbers
        {"credits >= 1500", true, ""},
        {"credits < 1500", false, ""},
        {"credits != 1499", true, ""},
        {"map = 2", true, "2"},
        {"system = Verge", true, "Verge"},
        {"target = none", true, "none"},  // no player ship
        {"ship class < 3", false, "none"},
        {"mount 1 = none", true, ""},
        {"mount damage 1 = none", true, ""},
        {"hand = none", true, ""},
        {"jobs = none", true, ""},  // not the game's own campaign
    };
    const TGame_Query query(&tree);
    for (const Case& c : cases) {
        std::string seen;
        EXPECT_EQ(Condition_Holds(Condition(c.condition), query, seen), c.holds) << c.condition << " saw " << seen;
        if (*c.seen) {
            EXPECT_EQ(seen, c.seen) << c.condition;
        }
    }

    tree.holding = true;
    std::string seen;
    EXPECT_TRUE(Condition_Holds(Condition("hand = Pulse Laser level 2"), query, seen)) << seen;

    // An empty name answers none, which a condition can name.
    campaign.Current_Map_Display_Name.clear();
    EXPECT_TRUE(Condition_Holds(Condition("system = none"), query, seen)) << seen;
    campaign.Current_Map_Display_Name = "Verge";

    // Without a control tree every question about it answers none.
    const TGame_Query no_tree(nullptr);
    EXPECT_TRUE(Condition_Holds(Condition("dialogs = none"), no_tree, seen)) << seen;
    EXPECT_TRUE(Condition_Holds(Condition("hand = none"), no_tree, seen)) << seen;

    // The state: one line per query without arguments, in the table's order; the target's
    // readouts, which change from frame to frame in flight, are left out.
    EXPECT_EQ(no_tree.State(),
              "dialogs = none\ncredits = 1500\nmap = 2\nsystem = Verge\ntarget = none\nship class = none\n"
              "ship name = none\ncaptain = none\nposition = none\nhand = none\njobs = none\nstardate = none\n"
              "difficulty = none\n");
}

// The player's ship at (500, 500) heading 0 (+y) among other objects; Player_Ship_ID points at it.
class Target_Test : public ::testing::Test {
protected:
    Target_Test() : saved_player_(Player_Ship_ID) {
        player = &Add(500, 500);
        Player_Ship_ID = player->ID;
    }
    ~Target_Test() override { Player_Ship_ID = saved_player_; }

    TShip& Add(float x, float y, const std::string& name = "", const std::string& shown = "") {
        auto ship = std::make_unique<TShip>();
        TShip& s = *ship;
        s.Position = {x, y, 0};
        s.Name = name, s.Displayed_Name = shown;
        world.list.Add(std::move(ship));
        return s;
    }
    std::string Answer(const std::string& query) const {
        std::vector<std::string> words;
        for (size_t i = 0; i < query.size();) {
            const size_t end = std::min(query.find(' ', i), query.size());
            words.push_back(query.substr(i, end - i));
            i = end + 1;
        }
        return TGame_Query(nullptr).Answer(words);
    }

    test_fakes::Simulation_World world;
    TShip* player = nullptr;

private:
    Object_ID saved_player_;
};

TEST_F(Target_Test, Readouts_Measure_From_The_Ship_To_Its_Target_Off_Either_Side_Of_The_Bow) {
    struct Case {
        float x, y;
        const char* distance;
        const char* bearing;
    };
    const Case cases[] = {
        {500, 600, "100.00", "0.0"},    // dead ahead
        {400, 500, "100.00", "90.0"},   // abeam, one side
        {600, 500, "100.00", "90.0"},   // abeam, the other
        {550, 450, "70.71", "135.0"},   // behind, off the quarter
        {500, 350, "150.00", "180.0"},  // astern
    };
    for (const Case& c : cases) {
        TShip& other = Add(c.x, c.y, "Raider");
        other.Hull = 37.5;
        player->Set_Target(other.ID);
        EXPECT_EQ(Answer("target distance"), c.distance) << c.x << " " << c.y;
        EXPECT_EQ(Answer("target bearing"), c.bearing) << c.x << " " << c.y;
        EXPECT_EQ(Answer("target hull"), "37.50");
    }
    // The bearing is taken from the heading, not from +y.
    player->Set_Target(Add(400, 500).ID);
    player->Heading = std::numbers::pi / 2;
    EXPECT_EQ(Answer("target bearing"), "0.0");

    // A planet has no hull; no target answers none to every readout.
    auto planet = std::make_unique<TPlanet>();
    planet->Position = {500, 700, 0};
    player->Set_Target(world.list.Add(std::move(planet)));
    EXPECT_EQ(Answer("target distance"), "200.00");
    EXPECT_EQ(Answer("target hull"), "none");
    player->Set_Target(0);
    for (const char* query : {"target", "target distance", "target bearing", "target hull"})
        EXPECT_EQ(Answer(query), "none") << query;
}

TEST_F(Target_Test, Cargo_Is_Counted_By_Class_At_Any_Level_Past_The_Mounts) {
    EXPECT_EQ(Answer("cargo count Psi Spice"), "0");
    player->Slot_X.Add(0);  // one mount: cargo position 1 is place 2
    const auto put = [&](const char* class_name, uint16_t level, uint16_t place) {
        TShip_Component component;
        component.Class_Name = class_name;
        component.Level = level;
        player->Inventory->Add_Item(world.components.Add(component), place, 0, 0, 0, Location_Kind::Cargo);
    };
    put("Psi Spice", 1, 1);  // the mount, not the hold
    put("Psi Spice", 1, 5);
    put("Psi Spice", 2, 9);
    put("Sealed Data Core", 1, 7);
    EXPECT_EQ(Answer("cargo count Psi Spice"), "2");
    EXPECT_EQ(Answer("cargo count Sealed Data Core"), "1");
    EXPECT_EQ(Answer("cargo count Sealed Data"), "0");  // the whole name, not a part
    EXPECT_EQ(Answer("cargo 6"), "Sealed Data Core level 1");
}

TEST_F(Target_Test, The_Target_Command_Takes_The_Nearest_Live_Object_Of_The_Name) {
    TShip& far_drone = Add(500, 900, "", "Kelvoid Drone");
    TShip& near_drone = Add(500, 700, "", "Kelvoid Drone");
    TShip& dying_drone = Add(500, 550, "", "Kelvoid Drone");
    dying_drone.Dying = true;
    Add(510, 510, "Warp To Corra", "Warp Point: Corra");

    Target_Nearest_Named("Kelvoid Drone");
    EXPECT_EQ(player->Get_Target_ID(), near_drone.ID);
    // A ship the game made has no map name: the query answers its displayed name.
    EXPECT_EQ(Answer("target"), "Kelvoid Drone");
    near_drone.Dying = true;
    Target_Nearest_Named("Kelvoid Drone");
    EXPECT_EQ(player->Get_Target_ID(), far_drone.ID);

    // The map name and the displayed name both find an object, and a ship's own name finds it.
    Target_Nearest_Named("Warp Point: Corra");
    EXPECT_EQ(Answer("target"), "Warp To Corra");
    Target_Nearest_Named("Warp To Corra");
    EXPECT_EQ(Answer("target"), "Warp To Corra");
    far_drone.Ship_Name = "Red Comet";
    Target_Nearest_Named("Red Comet");
    EXPECT_EQ(player->Get_Target_ID(), far_drone.ID);

    // Nothing of the name: no target, which a condition can wait for.
    Target_Nearest_Named("Verge Swarm");
    EXPECT_EQ(player->Get_Target_ID(), 0);
    EXPECT_EQ(Answer("target"), "none");
}

}  // namespace
