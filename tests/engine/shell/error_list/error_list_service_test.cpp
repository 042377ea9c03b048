#include <gtest/gtest.h>

#include "engine/device/wdirectx.h"
#include "engine/shell/error_list/dlg_error_list.h"
#include "engine/shell/error_list/form_dialog_service.h"
#include "engine/shell/frm_main.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "../shell_fixture.h"

namespace {

using namespace engine::shell;
using platform::forms::TMessage;
using platform::forms::TMessage_Kind;
using platform::forms::VK_ESCAPE;

using Sizes = std::vector<std::pair<uint32_t, uint32_t>>;

TMessage Key(uint16_t key) {
    TMessage m;
    m.kind = TMessage_Kind::Key_Down, m.key = key;
    return m;
}

// The error lists go to the window through the application; the fixture's recorder is the
// fallback. Whatever is still open after the queued input is closed, and counted.
template <typename Fixture>
class With_Error_Lists : public Fixture {
protected:
    With_Error_Lists() {
        this->app.Never_Wait = true;
        this->app.OnTurn = [this] {
            if (this->app.Active_Form() && this->source.queue.empty() && ++idle_turns > 20) {
                ++left_open;
                this->source.Send(TMessage_Kind::Close);
            }
        };
    }
    ~With_Error_Lists() override { this->app.OnTurn = nullptr; }

    TForm_Dialog_Service service{this->dialogs, &this->app};
    platform::Scoped_Dialog_Service scope{service};
    int idle_turns = 0, left_open = 0;
};

using Error_List_Service_Test = With_Error_Lists<shell_test::Shell_Test>;
// With a main window, started by Start ("Play").
using Error_List_In_Play_Test = With_Error_Lists<shell_test::Main_Window_Fixture>;

TEST_F(Error_List_Service_Test, Shows_The_Window_Until_Closed_And_Falls_Back_Where_None_Can_Show) {
    source.Post(Key(VK_ESCAPE));
    Display_Error_List({"Line 1: Bad"}, "Site Class Data File Errors: ", "sites.txt");
    EXPECT_EQ(window.pictures_shown, (Sizes{{328, 434}}));
    EXPECT_EQ(left_open, 0);
    EXPECT_TRUE(dialogs.shown.empty()) << Shown_Dialogs();
    EXPECT_EQ(app.Active_Form(), nullptr);

    // Message boxes stay boxes.
    Show_Message_Box("Error", "Bad file");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(dialogs.shown[0].error_list);

    // No window: the fallback shows the whole list.
    window.refuse_pictures = true;
    Display_Error_List({"Line 1: Bad", "Line 2: Worse"}, "Job Errors: ", "Rescue");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[1].error_list);
    EXPECT_EQ(dialogs.shown[1].text, "Job Errors: Rescue");
    EXPECT_EQ(dialogs.shown[1].lines, (std::vector<std::string>{"Line 1: Bad", "Line 2: Worse"}));

    // No application (headless, or before it exists): the fallback.
    TForm_Dialog_Service headless(dialogs, nullptr);
    headless.Show_Error_List("Header", {"x"});
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(window.pictures_shown.size(), 2u);
}

TEST_F(Error_List_Service_Test, Lists_In_A_Row_Show_One_Window_After_Another) {
    source.Post(Key(VK_ESCAPE));
    Display_Error_List({"a"}, "First: ", "one.txt");
    source.Post(Key(VK_ESCAPE));
    Display_Error_List({}, "Second: ", "two.txt");
    EXPECT_EQ(window.pictures_shown.size(), 2u);
    EXPECT_EQ(left_open, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Error_List_In_Play_Test, At_Start_Up_The_List_Shows_Without_A_Game_Window_To_Give_Back) {
    source.Post(Key(VK_ESCAPE));
    Display_Error_List({"Line 4: Bad colour"}, "HUD Settings Data File Errors: ", "HUDSettings.txt");
    EXPECT_EQ(window.pictures_shown, (Sizes{{328, 434}}));
    EXPECT_TRUE(window.game_window_sizes.empty());
    EXPECT_TRUE(window.system_cursor);
}

TEST_F(Error_List_In_Play_Test, During_Play_The_Game_Waits_And_Gets_Its_Window_Back) {
    Start(0);
    ASSERT_TRUE(main->DirectX().Active());
    ASSERT_FALSE(window.system_cursor);
    video.client_width = 1300, video.client_height = 900;  // the player resized the window
    root->calls.clear();
    bool cursor_while_shown = false;
    app.OnTurn = [&, turn = app.OnTurn] {
        if (app.Active_Form()) cursor_while_shown = window.system_cursor;
        turn();
    };
    source.Post(Key('A'));  // for the list, not the game
    source.Send(TMessage_Kind::Quit);
    Display_Error_List({"Line 1: Bad"}, "System Map Data File Errors: ", "map.txt");

    EXPECT_EQ(window.pictures_shown, (Sizes{{328, 434}}));
    EXPECT_TRUE(cursor_while_shown);
    EXPECT_TRUE(root->calls.empty());
    // The quit waits for the main loop: nothing was freed under the caller.
    EXPECT_NE(Space_Object_List, nullptr);
    EXPECT_TRUE(main->DirectX().Active());
    // The game's window at the size it had, the game's cursor again.
    EXPECT_EQ(window.game_window_sizes.back(), (std::pair<uint32_t, uint32_t>{1300, 900}));
    EXPECT_FALSE(window.system_cursor);
    EXPECT_EQ(window.caption, "Kestrune");

    // The main loop gets the quit: the normal close.
    app.Process_Messages();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(Space_Object_List, nullptr);
}

TEST_F(Error_List_In_Play_Test, In_Full_Screen_The_List_Shows_In_A_Window_And_Full_Screen_Comes_Back) {
    Start(2);  // "1024 x 768 x 32": full screen
    ASSERT_TRUE(main->DirectX().Active());
    ASSERT_TRUE(main->DirectX().IsFullScreen());
    video.calls.clear();
    source.Post(Key(VK_ESCAPE));
    Display_Error_List({"Line 1: Bad"}, "Errors: ", "x.txt");
    EXPECT_EQ(video.calls, (std::vector<std::string>{"Restore_Display_Mode", "Set_Normal_Cooperative_Level",
                                                     "Set_Cooperative_Level", "Set_Display_Mode"}));
    EXPECT_EQ(window.pictures_shown.size(), 1u);
    EXPECT_FALSE(main->App_Deactivated());
}

}  // namespace
