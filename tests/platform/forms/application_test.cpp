/*
 * Tests TApplication's modal and main loops on a fake message source. Show_Modal runs until its
 * form closes or a quit arrives, giving input to the active form and other messages to OnMessage;
 * OnTurn runs each turn, which lets a test nest forms or send a quit mid-loop. A handler's
 * exception goes to OnException, or without one to a message box, and the loop goes on. A window
 * host gets its captions and pictures around the modal loops.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms/application.h"
#include "platform/sys/dialogs.h"
#include "platform/video/window_host.h"
#include "support/fakes/fake_message_source.h"

namespace {

using namespace platform::forms;

// Records what reaches it; a click closes it, key 'X' raises.
class Recording_Form final : public TForm {
public:
    std::vector<std::string> events;
    int paints = 0;
    void Paint() override { ++paints; }
    void Mouse_Down(TMouse_Button, TShift_State, int32_t x, int32_t y) override {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    }
    void Mouse_Up(TMouse_Button, TShift_State, int32_t, int32_t) override {
        events.push_back("up");
        Close();
    }
    void Key_Down(uint16_t& key, TShift_State) override {
        if (key == 'X') throw std::runtime_error("bad key");
        events.push_back("key " + std::to_string(key));
    }
};

TMessage Key(uint16_t key) {
    TMessage m;
    m.kind = TMessage_Kind::Key_Down;
    m.key = key;
    return m;
}

TEST(Application_Modal, Runs_Until_The_Form_Closes_And_Hands_Other_Messages_On) {
    test_fakes::Fake_Message_Source source;
    TApplication app(source);
    // Most tests set Never_Wait; the main-loop test at the end leaves it unset and counts the
    // source's waits.
    app.Never_Wait = true;
    std::vector<TMessage_Kind> main_window;
    app.OnMessage = [&](const TMessage& m) { main_window.push_back(m.kind); };
    Recording_Form form;
    source.Post(Key('A'));
    // Sent, not posted: Resized goes to OnMessage rather than to the form.
    source.Send(TMessage_Kind::Resized);
    source.Click(5, 6);
    source.Post(Key('B'));  // after the close: stays queued
    app.Show_Modal(form);

    // 'A' is key 65; the form's Mouse_Up closes it.
    EXPECT_EQ(form.events, (std::vector<std::string>{"key 65", "down 5,6", "up"}));
    EXPECT_EQ(main_window, std::vector<TMessage_Kind>{TMessage_Kind::Resized});
    EXPECT_EQ(form.paints, 1);
    // Only 'B', queued behind the closing click, remains.
    EXPECT_EQ(source.queue.size(), 1u);
    EXPECT_EQ(app.Active_Form(), nullptr);
    EXPECT_FALSE(app.Quit_Requested());
}

TEST(Application_Modal, A_Quit_Ends_Every_Modal_Loop_And_Is_Remembered) {
    test_fakes::Fake_Message_Source source;
    TApplication app(source);
    app.Never_Wait = true;
    Recording_Form outer, inner;
    int turns = 0;
    // Turn 2 opens the inner form; turn 3, inside that loop, sends Quit, which ends both loops.
    app.OnTurn = [&] {
        if (++turns == 2) app.Show_Modal(inner);
        if (turns == 3) source.Send(TMessage_Kind::Quit);
    };
    app.Show_Modal(outer);
    EXPECT_TRUE(app.Quit_Requested());
    // The outer loop ended on the quit, not by a close.
    EXPECT_FALSE(outer.Closing());
    EXPECT_EQ(app.Active_Form(), nullptr);
}

TEST(Application_Modal, An_Exception_In_A_Handler_Goes_To_The_Exception_Event_And_The_Loop_Goes_On) {
    test_fakes::Fake_Message_Source source;
    TApplication app(source);
    app.Never_Wait = true;
    std::vector<std::string> reported;
    app.OnException = [&](const std::string& message) { reported.push_back(message); };
    Recording_Form form;
    source.Post(Key('X'));
    source.Click(1, 1);
    // 'X' throws in Key_Down; the exception is reported and the following click still closes the
    // form.
    app.Show_Modal(form);
    EXPECT_EQ(reported, std::vector<std::string>{"bad key"});
    EXPECT_TRUE(form.Closing());

    // Without a handler a message box shows it.
    platform::TRecording_Dialog_Service dialogs;
    // Dialogs shown while the scope lives are recorded instead of displayed.
    platform::Scoped_Dialog_Service scope(dialogs);
    app.OnException = nullptr;
    source.Post(Key('X'));
    source.Click(1, 1);
    app.Show_Modal(form);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Exception");
    EXPECT_EQ(dialogs.shown[0].text, "bad key");
}

// Records the captions and pictures the application hands the window.
class Recording_Host final : public platform::video::TWindow_Host {
public:
    std::vector<std::string> calls;
    bool Show_Picture(platform::video::TMemory_Surface&) override {
        calls.push_back("picture");
        return true;
    }
    void Size_Game_Window(uint32_t, uint32_t) override {}
    void Set_Window_Size(uint32_t, uint32_t) override {}
    void Set_Caption(const std::string& caption) override { calls.push_back("caption " + caption); }
    void Show_System_Cursor(bool) override {}
};

TEST(Application_Modal, The_Window_Is_Handed_To_The_Forms_Once_For_Nested_Forms_With_Their_Captions) {
    test_fakes::Fake_Message_Source source;
    Recording_Host host;
    TApplication app(source, &host);
    app.Title = "Game";
    app.Never_Wait = true;
    app.OnModalBegin = [&] { host.calls.push_back("begin"); };
    app.OnModalEnd = [&] { host.calls.push_back("end"); };
    Recording_Form outer, inner;
    outer.Caption = "Outer";
    inner.Caption = "Inner";
    int turns = 0;
    app.OnTurn = [&] {
        if (++turns == 2) {
            // This click is queued before the inner form shows and closes it; the one after closes
            // the outer form.
            source.Click(1, 1);  // closes the inner form
            app.Show_Modal(inner);
            source.Click(1, 1);
        }
    };
    app.Show_Modal(outer);
    // begin and end come once for both forms; each form's caption is shown with a picture, and the
    // title returns at the end.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"begin", "caption Outer", "picture", "caption Inner", "picture",
                                                    "caption Outer", "picture", "caption Game", "end"}));
}

TEST(Application_Modal, A_Quit_Inside_A_Modal_Loop_Reaches_The_Main_Window_Only_After_The_Last_Form) {
    test_fakes::Fake_Message_Source source;
    TApplication app(source);
    app.Never_Wait = true;
    std::vector<std::string> seen;
    app.OnMessage = [&](const TMessage& m) {
        if (m.kind == TMessage_Kind::Quit) seen.push_back("quit");
        if (m.kind == TMessage_Kind::Resized) seen.push_back("resized");
    };
    app.OnModalEnd = [&] { seen.push_back("end"); };
    Recording_Form outer, inner;
    int turns = 0;
    app.OnTurn = [&] {
        ++turns;
        if (turns == 2) app.Show_Modal(inner);
        else if (turns == 3) source.Send(TMessage_Kind::Quit);
    };
    source.Send(TMessage_Kind::Resized);
    EXPECT_TRUE(app.Show_Modal(outer));
    EXPECT_EQ(seen, (std::vector<std::string>{"resized", "end"}));
    // Posted again once, for the main loop.
    ASSERT_EQ(source.queue.size(), 1u);
    EXPECT_EQ(source.queue.front().kind, TMessage_Kind::Quit);
    app.Process_Messages();
    EXPECT_EQ(seen.back(), "quit");

    // After a quit no form shows, and nothing more is posted.
    seen.clear();
    const int paints = outer.paints;
    // Show_Modal returns true at once after a quit: no paint, no end event, nothing queued.
    EXPECT_TRUE(app.Show_Modal(outer));
    EXPECT_EQ(outer.paints, paints);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(source.queue.empty());
}

TEST(Application_Main_Loop, Idles_Back_To_Back_Until_Done_Then_Waits_For_Messages) {
    test_fakes::Fake_Message_Source source;
    TApplication app(source);
    int idles = 0;
    app.OnIdle = [&](bool& done) {
        ++idles;
        // Three frames back to back, then the loop waits once for messages.
        done = idles >= 3;  // three frames back to back, then the loop waits
    };
    app.OnMessage = [&](const TMessage& m) {
        if (m.kind == TMessage_Kind::Close) app.Terminate();
    };
    int activations = 0, restores = 0, deactivations = 0;
    app.OnActivate = [&] { ++activations; };
    app.OnRestore = [&] { ++restores; };
    app.OnDeactivate = [&] { ++deactivations; };
    // Deactivate, then Activate: one each, and the activation also restores once.
    source.Send(TMessage_Kind::Deactivate);
    source.Send(TMessage_Kind::Activate);
    app.OnTurn = [&] {
        // Close is sent only after the third idle with an empty queue; OnMessage answers it with
        // Terminate.
        if (idles == 3 && source.queue.empty()) source.Send(TMessage_Kind::Close);
    };
    app.Run();
    EXPECT_EQ(idles, 3);
    EXPECT_EQ(source.waits, 1);
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(restores, 1);
}

}  // namespace
