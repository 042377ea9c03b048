/*
 * Drives the error list dialog through its picture and its message loop. Text_At renders a string
 * in the dialog font on a scratch surface and compares it pixel by pixel with the dialog's
 * picture. The fixture queues key, wheel and mouse messages on a fake source and runs the dialog
 * modally until it closes or is closed. The tests cover the layout, wrapping and cutting of the
 * header, scrolling a large list, every way to close, and the pressed look of the button.
 */
#include <gtest/gtest.h>

#include "engine/shell/error_list/dlg_error_list.h"
#include "platform/forms/application.h"
#include "platform/video/font.h"
#include "platform/video/font_table.h"
#include "../shell_fixture.h"

namespace {

using namespace engine::shell;
using namespace platform::forms;
using platform::video::TFont;
using platform::video::TMemory_Surface;
using TPart = TScroll_Bar::TPart;

TFont& Font() { return *TDlg_Error_List::Dialog_Font(); }

std::vector<std::string> Numbered_Lines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i) + ": Unknown field name");
    return lines;
}

// Whether Text, written in the dialog font on Background, is what the picture shows at (X, Y).
::testing::AssertionResult Text_At(const TMemory_Surface& picture, int32_t x, int32_t y, const std::string& text,
                                   uint32_t background) {
    // The scratch surface is at least 1 pixel wide, so an empty string still gets a surface. It is
    // one font height tall, so only one row is compared.
    TMemory_Surface expected(uint32_t(std::max(1, Font().Text_Width(text))), uint32_t(Font().Height()));
    expected.Fill_Rect({0, 0, int32_t(expected.Width()), int32_t(expected.Height())}, background);
    expected.Text_Out(0, 0, text, Font(), 0x000000);
    int32_t ink = 0;
    for (uint32_t j = 0; j < expected.Height(); ++j)
        for (uint32_t i = 0; i < expected.Width(); ++i) {
            const uint32_t want = expected.Pixel(i, j) & 0xFFFFFF;
            // Counts the pixels that differ from the background, so a string that draws no ink
            // fails rather than matching a blank area.
            ink += want != background;
            // Stops at the first pixel that differs and reports its position on the picture.
            if ((picture.Pixel(uint32_t(x) + i, uint32_t(y) + j) & 0xFFFFFF) != want)
                return ::testing::AssertionFailure() << "\"" << text << "\" differs at " << x + int32_t(i) << ","
                                                     << y + int32_t(j);
        }
    if (ink == 0) return ::testing::AssertionFailure() << "\"" << text << "\" has no ink";
    return ::testing::AssertionSuccess();
}

class Error_List_Test : public ::testing::Test {
protected:
    // Every test needs the dialog font, so the tests stop early when the system has no sans face.
    void SetUp() override { ASSERT_NE(TDlg_Error_List::Dialog_Font(), nullptr) << "no sans face on this system"; }

    TMessage Key(uint16_t key, TShift_State shift = 0) {
        TMessage m;
        m.kind = TMessage_Kind::Key_Down, m.key = key, m.shift = shift;
        return m;
    }
    void Wheel(int32_t notches) {
        TMessage m;
        m.kind = TMessage_Kind::Mouse_Wheel, m.wheel = notches;
        source.Post(m);
    }
    // Shows the dialog with the queued messages; whether they closed it (else a close ends it).
    bool Closed_By_Messages(TDlg_Error_List& dialog) {
        // After 20 turns, if the dialog is not closing by itself, a Close is sent so Show_Modal
        // returns. still_open records that the queued input was not enough.
        bool still_open = false;
        int turns = 0;
        app.OnTurn = [&] {
            if (++turns == 20 && !dialog.Closing()) still_open = true, source.Send(TMessage_Kind::Close);
        };
        app.Show_Modal(dialog);
        app.OnTurn = nullptr;
        return !still_open;
    }

    test_fakes::Fake_Message_Source source;
    shell_test::Fake_Window_Host window;
    TApplication app{source, &window};
};

TEST_F(Error_List_Test, Draws_Its_Caption_Header_And_Lines_In_The_Dialog_Layout) {
    TDlg_Error_List dialog;
    dialog.Fill_List("Site Class Data File Errors: sites.txt", {"Line 3: Unknown field name", "", "Line 9: Bad"});
    dialog.Update();
    const TMemory_Surface& picture = dialog.Picture();
    EXPECT_EQ(picture.Width(), 328u);
    EXPECT_EQ(picture.Height(), 434u);
    EXPECT_EQ(dialog.Caption, "Errors");

    const int32_t h = Font().Height();
    EXPECT_TRUE(Text_At(picture, TDlg_Error_List::Header_Rect.left, TDlg_Error_List::Header_Rect.top,
                        "Site Class Data File Errors: sites.txt", 0xD4D0C8));
    const auto text = dialog.Memo().Text_Rect();
    EXPECT_TRUE(Text_At(picture, text.left, text.top, "Line 3: Unknown field name", 0xFFFFFF));
    EXPECT_TRUE(Text_At(picture, text.left, text.top + 2 * h, "Line 9: Bad", 0xFFFFFF));
    // The empty line is an empty row.
    for (int32_t x = text.left; x < text.right; ++x) EXPECT_EQ(picture.Pixel(uint32_t(x), uint32_t(text.top + h + 2)) & 0xFFFFFF, 0xFFFFFFu);

    // "Errors" in white on the caption bar, from its left, and no further.
    int32_t first = -1, last = -1;
    // Scans the caption bar from x 3 up to 20 short of the right edge, which leaves out the close
    // box, for white pixels. The first and last hits bound the word "Errors".
    for (int32_t x = 3; x < 325 - 20; ++x)
        for (int32_t y = 5; y < 19; ++y)
            if ((picture.Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF) == 0xFFFFFF) {
                if (first < 0) first = x;
                last = x;
            }
    EXPECT_GE(first, 5);
    EXPECT_LT(first, 10);
    EXPECT_GT(last, first + 20);
    EXPECT_LT(last, 70);
    // The button's caption centred, its access key underlined.
    const TRect close = TDlg_Error_List::Close_Rect;
    // Places the caption the way centring would. "C" is skipped in the text check because its
    // underline, one row above the bottom of the font, changes its pixels.
    const int32_t x = close.left + (close.Width() - Font().Text_Width("Close")) / 2, y = close.top + (close.Height() - h) / 2;
    EXPECT_TRUE(Text_At(picture, x + Font().Text_Width("C"), y, "lose", 0xD4D0C8));
    for (int32_t ux = x; ux < x + Font().Text_Width("C"); ++ux)
        EXPECT_EQ(picture.Pixel(uint32_t(ux), uint32_t(y + h - 2)) & 0xFFFFFF, 0u) << ux;
}

TEST_F(Error_List_Test, A_Long_Header_Wraps_And_Is_Cut_At_The_Label_Height_And_No_Lines_Leave_An_Empty_Box) {
    std::string header = "Errors Executing Job: ";
    while (Font().Text_Width(header) < 8 * 313) header += "a very long job name ";
    TDlg_Error_List dialog;
    dialog.Fill_List(header, {});
    dialog.Update();
    const int32_t h = Font().Height();
    ASSERT_GT(int32_t(dialog.Header_Rows().size()) * h, TDlg_Error_List::Header_Rect.Height());
    const TMemory_Surface& picture = dialog.Picture();
    // Only rows that fit whole within the label height are checked: row i needs i * h + h <= the
    // label height.
    for (size_t i = 0; i * h + h <= size_t(TDlg_Error_List::Header_Rect.Height()); ++i)
        EXPECT_TRUE(Text_At(picture, TDlg_Error_List::Header_Rect.left, TDlg_Error_List::Header_Rect.top + int32_t(i) * h,
                            dialog.Header_Rows()[i], 0xD4D0C8));
    // Nothing of the rows below the label shows between it and the text box.
    for (int32_t y = TDlg_Error_List::Header_Rect.bottom; y < TDlg_Error_List::Memo_Rect.top; ++y)
        for (int32_t x = TDlg_Error_List::Header_Rect.left; x < TDlg_Error_List::Header_Rect.right; ++x)
            ASSERT_EQ(picture.Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF, 0xD4D0C8u) << x << "," << y;

    // An empty list still leaves one row, and with nothing to scroll the bar is disabled and the
    // text area is all white.
    EXPECT_EQ(dialog.Memo().Row_Count(), 1);
    EXPECT_FALSE(dialog.Memo().Scroll_Bar().Enabled());
    const auto text = dialog.Memo().Text_Rect();
    for (int32_t y = text.top; y < text.bottom; ++y)
        for (int32_t x = text.left; x < text.right; ++x)
            ASSERT_EQ(picture.Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

TEST_F(Error_List_Test, Every_Line_Of_A_Full_Load_Can_Be_Scrolled_To_By_Wheel_Keys_And_Bar) {
    std::vector<std::string> lines = Numbered_Lines(1000);
    lines.push_back("... and 2,345 more errors");
    TDlg_Error_List dialog;
    dialog.Fill_List("Ship Class Data File Errors: ships.txt", lines);
    const TMemo& memo = dialog.Memo();
    // The count line makes 1001 lines. last_top is the top row that shows the final page.
    ASSERT_EQ(memo.Row_Count(), 1001);  // every line fits on its row
    const int32_t page = memo.Visible_Row_Count();
    const int32_t last_top = 1001 - page;

    // Each wheel notch moves three rows, Page Down adds a page and Up takes one off. With a page
    // of 20 rows that is 6 + 20 - 1 = 25.
    Wheel(-2);                // six rows down
    source.Post(Key(VK_NEXT));  // a page
    source.Post(Key(VK_UP));
    EXPECT_FALSE(Closed_By_Messages(dialog));
    EXPECT_EQ(memo.Top_Row(), 6 + page - 1);

    // The thumb dragged to the bottom shows the last page with the count line last.
    const TRect thumb = memo.Scroll_Bar().Part_Rect(TPart::Thumb);
    source.Mouse(TMessage_Kind::Mouse_Down, thumb.left + 3, thumb.top + 2);
    // Dragging far below the bar has to stop at last_top, not run past the end.
    source.Mouse(TMessage_Kind::Mouse_Move, thumb.left + 3, 2000);
    source.Mouse(TMessage_Kind::Mouse_Up, thumb.left + 3, 2000);
    EXPECT_FALSE(Closed_By_Messages(dialog));
    EXPECT_EQ(memo.Top_Row(), last_top);
    dialog.Update();
    const auto text = memo.Text_Rect();
    EXPECT_TRUE(Text_At(dialog.Picture(), text.left, text.top + (page - 1) * memo.Row_Height(),
                        "... and 2,345 more errors", 0xFFFFFF));
    // The top row of the last page is line index last_top, which confirms that no line was skipped
    // or doubled.
    EXPECT_TRUE(Text_At(dialog.Picture(), text.left, text.top, lines[size_t(last_top)], 0xFFFFFF));

    // Home, and the up arrow at the top does nothing.
    source.Post(Key(VK_HOME));
    // Home reaches row 0 first, so the click on the up arrow must leave Top_Row at 0.
    const TRect up = memo.Scroll_Bar().Part_Rect(TPart::Line_Up);
    source.Click(up.left + 3, up.top + 3);
    EXPECT_FALSE(Closed_By_Messages(dialog));
    EXPECT_EQ(memo.Top_Row(), 0);
}

TEST_F(Error_List_Test, The_Player_Closes_It_By_Button_Esc_Access_Key_Close_Box_Or_The_System) {
    const TRect close = TDlg_Error_List::Close_Rect;
    const int32_t cx = close.left + close.Width() / 2, cy = close.top + close.Height() / 2;
    struct Case {
        const char* name;
        std::function<void()> post;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"Close clicked", [&] { source.Click(cx, cy); }, true},
        {"Esc", [&] { source.Post(Key(VK_ESCAPE)); }, true},
        {"Alt+C", [&] { source.Post(Key('C', ssAlt)); }, true},
        {"the close box", [&] { source.Click(316, 10); }, true},
        {"the window's close", [&] { source.Send(TMessage_Kind::Close); }, true},
        {"Tab to Close, then Enter", [&] { source.Post(Key(VK_TAB)), source.Post(Key(VK_RETURN)); }, true},
        {"Tab to Close, then Space", [&] { source.Post(Key(VK_TAB)), source.Post(Key(VK_SPACE)); }, true},
        {"Enter in the text box", [&] { source.Post(Key(VK_RETURN)); }, false},
        {"C without Alt in the text box", [&] { source.Post(Key('C')); }, false},
        {"Close pressed, released off it",
         [&] {
             source.Mouse(TMessage_Kind::Mouse_Down, cx, cy);
             source.Mouse(TMessage_Kind::Mouse_Move, 20, 20);
             source.Mouse(TMessage_Kind::Mouse_Up, 20, 20);
         },
         false},
        {"right click on Close",
         [&] {
             source.Mouse(TMessage_Kind::Mouse_Down, cx, cy, TMouse_Button::mbRight);
             source.Mouse(TMessage_Kind::Mouse_Up, cx, cy, TMouse_Button::mbRight);
         },
         false},
    };
    // Each case gets a fresh dialog. The queue must be empty afterwards, so input that only some
    // cases use cannot leak into the next case.
    for (const Case& c : cases) {
        TDlg_Error_List dialog;
        dialog.Fill_List("Errors: ", Numbered_Lines(3));
        c.post();
        EXPECT_EQ(Closed_By_Messages(dialog), c.closes) << c.name;
        EXPECT_TRUE(source.queue.empty()) << c.name;
    }
}

TEST_F(Error_List_Test, Close_Is_Drawn_Down_Only_While_Held_Under_The_Pointer) {
    TDlg_Error_List dialog;
    dialog.Fill_List("Errors: ", {});
    const TRect close = TDlg_Error_List::Close_Rect;
    auto top_left = [&] {
        dialog.Update();
        return dialog.Picture().Pixel(uint32_t(close.left + 1), uint32_t(close.top + 1)) & 0xFFFFFF;
    };
    const uint32_t up = top_left();
    // Pressing inside the button focuses it and draws it down. Moving off redraws it up, moving
    // back draws it down again, and releasing away from it does not close.
    dialog.Mouse_Down(TMouse_Button::mbLeft, 0, close.left + 5, close.top + 5);
    EXPECT_TRUE(dialog.Close_Focused());
    const uint32_t down = top_left();
    EXPECT_NE(down, up);
    dialog.Mouse_Move(0, 5, 5);
    EXPECT_NE(top_left(), down);
    dialog.Mouse_Move(0, close.left + 5, close.top + 5);
    EXPECT_EQ(top_left(), down);
    dialog.Mouse_Up(TMouse_Button::mbLeft, 0, 5, 5);
    EXPECT_FALSE(dialog.Closing());
}

}  // namespace
