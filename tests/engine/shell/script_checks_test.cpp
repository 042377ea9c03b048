// The script lines that read the game: how they are checked when the script is read, and how a
// condition is answered from the live singletons and the control tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell/script/game_query.h"
#include "engine/shell/script/script_conditions.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_tree_view.h"
#include "foundation/game_singletons.h"
#include "simulation/ships/ship_component.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"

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

    // The state: one line per query without arguments, in the table's order.
    EXPECT_EQ(no_tree.State(),
              "dialogs = none\ncredits = 1500\nmap = 2\nsystem = Verge\ntarget = none\nship class = none\n"
              "ship name = none\ncaptain = none\nposition = none\nhand = none\njobs = none\nstardate = none\n"
              "difficulty = none\n");
}

}  // namespace
