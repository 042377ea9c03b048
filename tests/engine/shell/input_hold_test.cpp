// A long operation holds the player's input on the main window: the window stays serviced, and
// keys, clicks and quits wait, in order, until the last hold ends.

#include <gtest/gtest.h>

#include "engine/shell/frm_main.h"
#include "shell_fixture.h"

namespace {

using namespace engine::shell;
using platform::forms::TMessage;
using platform::forms::TMessage_Kind;

class Input_Hold_Test : public shell_test::Main_Window_Fixture {
protected:
    Input_Hold_Test() { Start(); }
    void Post(TMessage_Kind kind, uint16_t key = 0) {
        TMessage m;
        m.kind = kind;
        m.key = key;
        source.Post(m);
    }
};

TEST_F(Input_Hold_Test, HeldInputWaitsForTheLastHoldAndKeepsItsOrder) {
    ASSERT_NE(root, nullptr);
    main->Hold_Input();
    main->Hold_Input();
    Post(TMessage_Kind::Key_Down, 'A');
    Post(TMessage_Kind::Mouse_Down);
    Post(TMessage_Kind::Quit);
    Post(TMessage_Kind::Key_Down, 'B');
    main->Process_Messages();
    EXPECT_EQ(root->Count("key 65 shift 0"), 0);
    EXPECT_FALSE(app.Terminated());
    main->Release_Input();
    main->Process_Messages();
    EXPECT_EQ(root->Count("key 65 shift 0"), 0);
    EXPECT_TRUE(main->Input_Held());

    main->Release_Input();
    EXPECT_FALSE(main->Input_Held());
    root->calls.clear();
    Post(TMessage_Kind::Key_Down, 'C');
    main->Process_Messages();  // the held ones come first, in their order
    ASSERT_EQ(root->calls.size(), 4u);
    EXPECT_EQ(root->calls[0], "key 65 shift 0");
    EXPECT_EQ(root->calls[1].substr(0, 5), "down ");
    EXPECT_EQ(root->calls[2], "key 66 shift 0");
    EXPECT_EQ(root->calls[3], "key 67 shift 0");
    EXPECT_TRUE(app.Terminated());
}

TEST_F(Input_Hold_Test, AReleaseWithoutAHoldChangesNothing) {
    main->Release_Input();
    EXPECT_FALSE(main->Input_Held());
    Post(TMessage_Kind::Key_Down, 'A');
    main->Process_Messages();
    EXPECT_EQ(root->Count("key 65 shift 0"), 1);
}

}  // namespace
