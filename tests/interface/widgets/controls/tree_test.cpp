// The control tree: hit tests, routing, modal children, draw order, the timer walk and the kill
// protocol, on a small tree of probes that record what reaches them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "interface/widgets/display_class.h"

namespace {

using platform::forms::TMouse_Button;

// A control that records every operation reaching it and owns the probes added to it.
class Probe : public TDisplay_Class {
public:
    // The base gets two null arguments. Set_Bounds names and places the probe, and
    // Set_Visible(true) makes it visible from the start, so hit tests and drawing reach it unless
    // a test hides it.
    Probe(std::string name, std::vector<std::string>& log, int32_t left = 0, int32_t top = 0, int32_t width = 100,
          int32_t height = 100, bool modal = false)
        : TDisplay_Class(nullptr, nullptr), log_(log) {
        Set_Bounds(std::move(name), left, top, width, height, modal);
        Set_Visible(true);
    }

    // The new probe is owned by kids and only registered with the tree. The returned reference
    // stays valid while its unique_ptr lives, because growing the vector moves the pointers, not
    // the probes.
    Probe& Add(std::string name, int32_t left, int32_t top, int32_t width, int32_t height, bool modal = false) {
        kids.push_back(std::make_unique<Probe>(std::move(name), log_, left, top, width, height, modal));
        Add_Child_Control(*kids.back());
        return *kids.back();
    }

    // Logs the close, then frees the first owned probe with that name unless keep_closed is set.
    // With keep_closed set, the probe stays alive in kids after the tree has dropped it.
    void Child_Closed(const std::string& name) override {
        log_.push_back(f_name + " closed " + name);
        if (keep_closed) return;
        for (auto it = kids.begin(); it != kids.end(); ++it)
            if ((*it)->f_name == name) {
                kids.erase(it);
                return;
            }
    }
    void On_MouseMove(TShift_State, int32_t, int32_t) override { log_.push_back("move " + f_name); }
    void On_MouseDown(TMouse_Button, TShift_State, int32_t, int32_t) override { log_.push_back("down " + f_name); }
    // Only the control under the release gets outside == false; its ancestors hear it as outside
    // even when the point lies within them. kill_on_release flags the probe from inside its own
    // handler.
    void On_MouseUp(TMouse_Button, TShift_State, int32_t, int32_t, bool outside) override {
        log_.push_back("up " + f_name + (outside ? " outside" : " inside"));
        if (kill_on_release) Set_Kill_Object(true);
    }
    // Setting f_key_consumed stops the key descending to children. Key 27 (Escape) flags the probe
    // for closing when close_on_escape is set. The return value is handles_keys, whatever else
    // happened.
    bool On_KeyDown(uint16_t& key, TShift_State) override {
        log_.push_back("key " + f_name);
        if (consume_keys) f_key_consumed = true;
        if (key == 27 && close_on_escape) Set_Kill_Object(true);
        return handles_keys;
    }
    void Draw_2D() override { log_.push_back("draw " + f_name); }
    void On_Timer() override {
        log_.push_back("timer " + f_name);
        if (kill_on_timer) Set_Kill_Object(true);
    }

    // Kept in the order of Add, so kids[1] is the second probe added.
    std::vector<std::unique_ptr<Probe>> kids;
    bool keep_closed = false, kill_on_release = false, kill_on_timer = false;
    bool consume_keys = false, handles_keys = false, close_on_escape = false;

private:
    // Shared by every probe of a tree, so lines appear in dispatch order. It must outlive the
    // probes; in the fixture, log is declared before root, so it is built first and destroyed
    // last.
    std::vector<std::string>& log_;
};

class Tree_Test : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Probe root{"Root", log, 0, 0, 1024, 768};

    // Returns the lines so far and empties the log, so each expectation sees only what followed
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

// C spans x 10..40 and y 20..60 with both edges included. So (40, 60) hits, while 41, 61 or 9 miss
// by one pixel.
TEST_F(Tree_Test, EdgesOfTheRectangleHitAndAHiddenControlDoesNot) {
    Probe& c = root.Add("C", 10, 20, 30, 40);
    struct Case {
        int32_t x, y;
        bool hit;
    } cases[] = {{10, 20, true}, {40, 60, true}, {41, 60, false}, {40, 61, false}, {9, 20, false}};
    for (const Case& k : cases) EXPECT_EQ(c.Hit_Test(k.x, k.y), k.hit) << k.x << ", " << k.y;
    c.Set_Visible(false);
    EXPECT_FALSE(c.Hit_Test(20, 30));
}

// (30, 30) lies in both First (0..50) and Second (25..75), and the later one wins. (10, 10) lies
// only in First. (500, 500) lies in neither and falls to Root. Each press logs a single line: the
// hit child takes it instead of its parent.
TEST_F(Tree_Test, TheLaterOfTwoOverlappingChildrenTakesTheClick) {
    root.Add("First", 0, 0, 50, 50);
    root.Add("Second", 25, 25, 50, 50);
    root.MouseDown(TMouse_Button::mbLeft, 0, 30, 30);
    EXPECT_EQ(Take(), std::vector<std::string>{"down Second"});
    root.MouseDown(TMouse_Button::mbLeft, 0, 10, 10);
    EXPECT_EQ(Take(), std::vector<std::string>{"down First"});
    root.MouseDown(TMouse_Button::mbLeft, 0, 500, 500);
    EXPECT_EQ(Take(), std::vector<std::string>{"down Root"});
}

// Top is added first yet drawn after Normal. Hidden and its child Inner are both skipped.
TEST_F(Tree_Test, OnTopChildrenDrawLastAndClosedOnesNotAtAll) {
    root.Add("Top", 0, 0, 10, 10).Set_On_Top(true);
    root.Add("Normal", 0, 0, 10, 10);
    Probe& hidden = root.Add("Hidden", 0, 0, 10, 10);
    hidden.Add("Inner", 0, 0, 5, 5);
    hidden.Set_Visible(false);
    root.Draw_2D_Pass();
    EXPECT_EQ(Take(), (std::vector<std::string>{"draw Root", "draw Normal", "draw Top"}));

    // kids[1] is Normal. Filtering keeps only draw lines, since the close itself also logs a line.
    root.keep_closed = true;  // the flagged child stays in the list until the pass's end
    root.kids[1]->Set_Kill_Object(true);
    std::vector<std::string> drawn;
    root.Draw_2D_Pass();
    for (const std::string& line : Take())
        if (line.rfind("draw", 0) == 0) drawn.push_back(line);
    EXPECT_EQ(drawn, (std::vector<std::string>{"draw Root", "draw Top"}));
}

// The press at (100, 100) lands on the disabled Panel, and nobody, not even Root, logs it. Keys
// still reach Panel but stop before Button.
TEST_F(Tree_Test, ADisabledControlPassesNoKeysAndTakesNoPressButItsChildrenStillHearMovesAndReleases) {
    Probe& panel = root.Add("Panel", 0, 0, 200, 200);
    panel.Add("Button", 10, 10, 20, 20);
    panel.f_enabled = false;
    uint16_t key = 'A';
    root.KeyDown(key, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"key Root", "key Panel"}));
    root.MouseDown(TMouse_Button::mbLeft, 0, 100, 100);
    EXPECT_TRUE(Take().empty());
    root.MouseMove(0, 15, 15);
    EXPECT_EQ(Take(), std::vector<std::string>{"move Button"});
    root.MouseUp(TMouse_Button::mbLeft, 0, 15, 15, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"up Root outside", "up Panel outside", "up Button inside"}));
}

// Root consumes the key, so Child never logs it.
TEST_F(Tree_Test, AKeyConsumedByAParentDoesNotReachItsChildren) {
    root.Add("Child", 0, 0, 10, 10);
    root.consume_keys = true;
    uint16_t key = 'A';
    root.KeyDown(key, 0);
    EXPECT_EQ(Take(), std::vector<std::string>{"key Root"});
    EXPECT_FALSE(root.f_key_consumed);  // cleared after the dispatch
}

// Behind covers the whole root, yet only the modal Dialog hears presses and keys. The release
// still walks every level.
TEST_F(Tree_Test, AModalChildCutsOffItsSiblingsAndTheParent) {
    root.Add("Behind", 0, 0, 1024, 768);
    root.Add("Dialog", 300, 200, 400, 300, true);
    root.MouseDown(TMouse_Button::mbLeft, 0, 50, 50);  // on "Behind": swallowed
    root.MouseDown(TMouse_Button::mbLeft, 0, 400, 300);
    EXPECT_EQ(Take(), std::vector<std::string>{"down Dialog"});
    uint16_t key = 'B';
    root.KeyDown(key, 0);
    EXPECT_EQ(Take(), std::vector<std::string>{"key Dialog"});
    root.MouseUp(TMouse_Button::mbLeft, 0, 400, 300, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"up Root outside", "up Behind outside", "up Dialog inside"}));
}

// Two modal children (a warning over a dialog): only the last one added hears keys and presses.
TEST_F(Tree_Test, InputGoesToTheLastModalChildOnly) {
    // Escape reaches only Warning, which flags itself. Root's Child_Closed then frees it. Child
    // indices start at 1, so Child(1) is Dialog.
    Probe& dialog = root.Add("Dialog", 100, 100, 600, 500, true);
    Probe& warning = root.Add("Warning", 300, 300, 200, 100, true);
    dialog.close_on_escape = warning.close_on_escape = true;
    uint16_t key = 27;
    root.KeyDown(key, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"key Warning", "Root closed Warning"}));
    ASSERT_EQ(root.Child_Count(), 1);
    EXPECT_EQ(root.Child(1)->f_name, "Dialog");

    // A fresh Warning restores the two-modal case for the mouse checks.
    root.Add("Warning", 300, 300, 200, 100, true);
    root.MouseDown(TMouse_Button::mbLeft, 0, 150, 150);  // on the dialog, outside the warning
    EXPECT_TRUE(Take().empty());
    root.MouseUp(TMouse_Button::mbLeft, 0, 350, 350, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"up Root outside", "up Dialog outside", "up Warning inside"}));
}

// A message shown on top before a dialog opens (an event's text as the player lands): the message,
// drawn over the dialog, hears the keys and presses until it closes.
TEST_F(Tree_Test, AnOnTopModalChildTakesInputFromALaterModalChild) {
    // Message was added before Dialog, but being on top it wins over the later modal. After it
    // closes, input passes to Dialog.
    Probe& message = root.Add("Message", 300, 300, 200, 100, true);
    message.Set_On_Top(true);
    message.close_on_escape = true;
    root.Add("Dialog", 100, 100, 600, 500, true).close_on_escape = true;
    root.MouseDown(TMouse_Button::mbLeft, 0, 350, 350);
    EXPECT_EQ(Take(), std::vector<std::string>{"down Message"});
    root.MouseDown(TMouse_Button::mbLeft, 0, 150, 150);  // on the dialog, outside the message
    EXPECT_TRUE(Take().empty());
    uint16_t key = 27;
    root.KeyDown(key, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"key Message", "Root closed Message"}));
    root.MouseDown(TMouse_Button::mbLeft, 0, 350, 350);
    EXPECT_EQ(Take(), std::vector<std::string>{"down Dialog"});
}

// The close and the freeing both happen inside this MouseUp call. Nothing is left either in the
// tree or in kids.
TEST_F(Tree_Test, AControlClosedInItsReleaseIsFreedBeforeTheReleaseReturns) {
    root.Add("Box", 0, 0, 50, 50).kill_on_release = true;
    root.MouseUp(TMouse_Button::mbRight, 0, 10, 10, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"up Root outside", "up Box inside", "Root closed Box"}));
    EXPECT_EQ(root.Child_Count(), 0);
    EXPECT_TRUE(root.kids.empty());
}

// The walk visits parents before children, in order. Timed's close is only handled after After's
// timer, at the end of Panel's walk.
TEST_F(Tree_Test, AControlClosedInTheTimerWalkGoesAtTheEndOfItsParentsWalk) {
    Probe& panel = root.Add("Panel", 0, 0, 100, 100);
    panel.Add("Timed", 0, 0, 10, 10).kill_on_timer = true;
    panel.Add("After", 0, 0, 10, 10);
    root.TimerFired();
    EXPECT_EQ(Take(), (std::vector<std::string>{"timer Root", "timer Panel", "timer Timed", "timer After",
                                                "Panel closed Timed"}));
    EXPECT_EQ(panel.Child_Count(), 1);
}

// A handler that keeps its closed child is called once; the child then leaves the list unfreed.
TEST_F(Tree_Test, AChildClosedHandlerThatKeepsItsChildEnds) {
    // keep_closed makes Child_Closed leave the probe in kids, so the tree must drop it itself
    // without calling the handler again.
    root.keep_closed = true;
    Probe& stubborn = root.Add("Stubborn", 0, 0, 10, 10);
    root.Add("Other", 0, 0, 10, 10);
    stubborn.Set_Kill_Object(true);
    root.TimerFired();
    const std::vector<std::string> lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Root closed Stubborn"), 1);
    ASSERT_EQ(root.Child_Count(), 1);
    EXPECT_EQ(root.Child(1)->f_name, "Other");
    EXPECT_EQ(root.kids.size(), 2u);  // still owned by its creator
}

// orphan is created before parent, so parent's destructor runs first and must clear orphan's
// parent pointer.
TEST_F(Tree_Test, AChildOutlivingItsParentLeavesNoDanglingParent) {
    auto orphan = std::make_unique<Probe>("Orphan", log);
    {
        Probe parent("Parent", log);
        parent.Add_Child_Control(*orphan);
        EXPECT_EQ(orphan->Parent(), &parent);
    }
    EXPECT_EQ(orphan->Parent(), nullptr);
    orphan.reset();  // its destructor no longer reaches the parent
}

// With one child, indices 0 and 2 lie outside the 1-based range and are ignored. Removing a
// control that was never added leaves the count at 1.
TEST_F(Tree_Test, DeletingOutsideTheListAndRemovingAStrangerDoNothing) {
    root.Add("A", 0, 0, 10, 10);
    Probe stranger("Stranger", log);
    root.m_Delete_Child_Control(0);
    root.m_Delete_Child_Control(2);
    root.Remove_Child_Control(stranger);
    EXPECT_EQ(root.Child_Count(), 1);
}

}  // namespace
