#include <gtest/gtest.h>

#include "engine/shell/error_list/form_dialog_service.h"
#include "platform/forms/application.h"
#include "platform/forms/sdl_message_source.h"
#include "platform/video/gl_video_system.h"
#include "support/gl_driver.h"

namespace {

using namespace platform::forms;

// What the start-up does with a faulty settings file: the list in its window before the device
// has opened the display, closed by Esc through SDL's queue.
TEST(Error_List_Window, Shows_Before_The_Device_Starts_And_Closes_On_Esc) {
    test_support::Keep_GL_Driver_Loaded();
    platform::video::TGL_Video_System video("Kestrune");
    TSDL_Message_Source source;
    TApplication app(source, &video);
    app.Title = "Kestrune";
    app.Never_Wait = true;
    platform::TRecording_Dialog_Service fallback;
    engine::shell::TForm_Dialog_Service service(fallback, &app);

    int turns = 0;
    bool shown = false;
    app.OnTurn = [&] {
        shown |= app.Active_Form() != nullptr && video.Is_Open();
        TMessage m;
        m.kind = TMessage_Kind::Key_Down;
        m.platform_key = Platform_Key_By_Name("Escape");
        if (++turns == 3) source.Post(m);
        m.kind = TMessage_Kind::Close;  // should Esc not close it
        if (turns == 500) source.Post(m);
    };
    service.Show_Error_List("HUD Settings Data File Errors: HUDSettings.txt", {"Line 2: Bad colour"});
    app.OnTurn = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_LT(turns, 500);
    EXPECT_TRUE(fallback.shown.empty());
    EXPECT_FALSE(app.Quit_Requested());
}

}  // namespace
