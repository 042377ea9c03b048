/*
 * Checks three widgets: the text wrapper, the scroll bar and the memo that uses both. The memo
 * wraps its lines into rows no wider than the area left of its scroll bar. The bar's position is
 * kept equal to the memo's top row, whether the rows are scrolled by keys, by the wheel or by the
 * bar itself. Each test builds its widget from fixed bounds, so the expected rectangles and
 * positions follow from those bounds.
 */
#include <gtest/gtest.h>

#include "platform/forms/memo.h"
#include "platform/forms/text_wrap.h"
#include "platform/video/font.h"
#include "platform/video/font_table.h"

namespace {

using namespace platform::forms;
using platform::video::TFont;
using platform::video::TRect;
using TPart = TScroll_Bar::TPart;

// Every text measurement in these tests uses the system face at size 8, regular. If that font is
// not found, the helper throws instead of returning a null reference.
TFont& Font() {
    TFont* font = platform::video::Find_Font(platform::video::System_Face_Name, 8, platform::video::Font_Regular);
    if (!font) throw std::runtime_error("no system font");
    return *font;
}

// Runs Wrap_Text into a fresh vector, so each case's result holds only its own rows.
std::vector<std::string> Wrapped(std::string_view text, int32_t width) {
    std::vector<std::string> rows;
    Wrap_Text(Font(), text, width, rows);
    return rows;
}

TEST(Text_Wrap, Breaks_After_Words_Inside_Overlong_Words_And_At_Line_Ends) {
    const int32_t two_words = Font().Text_Width("alpha beta");
    const int32_t x_width = Font().Text_Width("x");
    struct Case {
        const char* name;
        std::string text;
        int32_t width;
        std::vector<std::string> rows;
    };
    // Widths are measured with the same font that wraps the text, so the cases hold whatever the
    // font's metrics are. A width equal to the text's width still fits. Eight x's at three
    // x-widths cut into 3, 3 and 2. A width of 0 still gives one character per row. "\r\n" counts
    // as a single line end, while "\n\n" leaves an empty row between two lines.
    const std::vector<Case> cases = {
        {"empty text: one empty row", "", 100, {""}},
        {"fits", "alpha beta", two_words, {"alpha beta"}},
        {"breaks before the word that does not fit", "alpha beta gamma", two_words, {"alpha beta", "gamma"}},
        {"blanks at a break are dropped", "alpha beta    gamma", two_words, {"alpha beta", "gamma"}},
        {"a word wider than the row is cut", "xxxxxxxx", x_width * 3, {"xxx", "xxx", "xx"}},
        {"at least one character a row", "abc", 0, {"a", "b", "c"}},
        {"a wide word after a short one starts its own row", "ab xxxxxx", x_width * 4, {"ab", "xxxx", "xx"}},
        {"line ends start rows", "one\r\ntwo\rthree\n\nfour", 1000, {"one", "two", "three", "", "four"}},
        {"leading blanks stay", "  indented", 1000, {"  indented"}},
        {"control characters and stray bytes stay as they are", std::string("a\tb\x01" "c\0d\xFF", 8), 1000,
         {std::string("a\tb\x01" "c\0d\xFF", 8)}},
        {"characters of several bytes are not split", "\xC3\xA9\xC3\xA9\xC3\xA9", 0,
         {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"}},
    };
    // The case name is streamed into each failure so that a mismatch names its case.
    for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.width), c.rows) << c.name;
}

// The bar is 16 wide and 216 high at x 100. Taking 16 for each arrow leaves a track of 216 - 32 =
// 184.
TScroll_Bar Bar(int32_t max_position, int32_t page) {
    TScroll_Bar bar;
    bar.Set_Bounds({100, 0, 116, 216});  // arrows 16 high, a track of 184
    bar.Set_Range(max_position, page);
    return bar;
}

// With range 30 and page 10 there are 40 positions, so the thumb is 184 * 10 / 40 = 46 high. The
// free track is 184 - 46 = 138.
TEST(Scroll_Bar, The_Thumb_Shows_The_Page_Against_The_Whole_And_Follows_The_Position) {
    TScroll_Bar bar = Bar(30, 10);  // 40 positions in all, a quarter visible
    EXPECT_EQ(bar.Part_Rect(TPart::Line_Up), (TRect{100, 0, 116, 16}));
    EXPECT_EQ(bar.Part_Rect(TPart::Line_Down), (TRect{100, 200, 116, 216}));
    // At position 0 the thumb sits just below the up arrow, from 16 to 62.
    EXPECT_EQ(bar.Part_Rect(TPart::Thumb), (TRect{100, 16, 116, 16 + 46}));
    bar.Set_Position(30);
    // At the last position the thumb ends where the down arrow begins, at 200, so it spans 154 to
    // 200.
    EXPECT_EQ(bar.Part_Rect(TPart::Thumb), (TRect{100, 200 - 46, 116, 200}));
    EXPECT_EQ(bar.Part_Rect(TPart::Page_Up), (TRect{100, 16, 116, 200 - 46}));
    EXPECT_TRUE(bar.Part_Rect(TPart::Page_Down).Empty());
    // A position past the maximum is refused and reported false, and the old position is kept.
    EXPECT_FALSE(bar.Set_Position(99));
    EXPECT_EQ(bar.Position(), 30);

    // Thousands of positions still leave a thumb that can be taken.
    EXPECT_EQ(Bar(5000, 20).Part_Rect(TPart::Thumb).Height(), TScroll_Bar::Min_Thumb);
    // Nothing to scroll: disabled, no thumb, the arrows do nothing.
    TScroll_Bar still = Bar(0, 10);
    // A maximum of 0 leaves nothing to scroll.
    EXPECT_FALSE(still.Enabled());
    EXPECT_TRUE(still.Part_Rect(TPart::Thumb).Empty());
    // A press on a disabled bar's down arrow still counts as a hit, but it does not move the
    // position.
    EXPECT_TRUE(still.Mouse_Down(108, 208));
    EXPECT_EQ(still.Position(), 0);
}

TEST(Scroll_Bar, Arrows_Move_A_Position_The_Track_A_Page_And_The_Thumb_Drags) {
    struct Case {
        const char* name;
        int32_t start, x, y;
        int32_t position;
        bool hit;
    };
    // The bar has range 30 and page 10. Arrows move by 1 and clamp at 0. A press on the track
    // moves by a page toward the press. Case "past the end": from 25 the thumb spans 131 to 177,
    // so y 199 is below it, and 25 + 10 is clamped to 30. x 99 and y 216 lie just outside the
    // bounds, which are exclusive on the right and bottom.
    const std::vector<Case> cases = {
        {"up arrow", 5, 108, 8, 4, true},
        {"up arrow at the top", 0, 108, 8, 0, true},
        {"down arrow", 5, 108, 208, 6, true},
        {"track below the thumb", 0, 108, 150, 10, true},
        {"track above the thumb", 30, 108, 20, 20, true},
        {"a page past the end stops there", 25, 108, 20 + 184 - 5, 30, true},
        {"left of the bar", 5, 99, 100, 5, false},
        {"below the bar", 5, 108, 216, 5, false},
    };
    for (const Case& c : cases) {
        TScroll_Bar bar = Bar(30, 10);
        bar.Set_Position(c.start);
        EXPECT_EQ(bar.Mouse_Down(c.x, c.y), c.hit) << c.name;
        EXPECT_EQ(bar.Position(), c.position) << c.name;
        // Mouse_Up is expected to report true exactly when the matching press hit the bar.
        EXPECT_EQ(bar.Mouse_Up(), c.hit) << c.name;
    }

    TScroll_Bar bar = Bar(30, 10);
    // At position 0 the thumb starts at y 16, so y 20 is 4 pixels into it.
    ASSERT_TRUE(bar.Mouse_Down(108, 20));  // 4 pixels into the thumb
    EXPECT_EQ(bar.Pressed(), TPart::Thumb);
    // Moving 69 pixels is half of the 138-pixel free track, so the position becomes 30 * 69 / 138
    // = 15. The x of 300 lies outside the bar, which shows that a drag follows only y.
    EXPECT_TRUE(bar.Mouse_Move(300, 20 + 69));  // half the free track further down, wherever across
    EXPECT_EQ(bar.Position(), 15);
    // Drags far past either end are clamped to 30 and to 0.
    EXPECT_TRUE(bar.Mouse_Move(108, 5000));
    EXPECT_EQ(bar.Position(), 30);
    EXPECT_TRUE(bar.Mouse_Move(108, -5000));
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_TRUE(bar.Mouse_Up());
    // Once the button is released, moves are no longer taken as drags and report false.
    EXPECT_FALSE(bar.Mouse_Move(108, 150));  // released: no drag
    EXPECT_EQ(bar.Position(), 0);
}

TMemo Memo_Of(int lines) {
    TMemo memo;
    memo.Set_Font(&Font());
    memo.Set_Bounds({4, 56, 4 + 313, 56 + 301});
    std::vector<std::string> texts;
    for (int i = 1; i <= lines; ++i) texts.push_back("line " + std::to_string(i));
    memo.Set_Lines(texts);
    return memo;
}

TEST(Memo, Wraps_Its_Lines_To_The_Room_Left_Of_The_Bar) {
    TMemo memo = Memo_Of(0);
    // The text area is inset 2 at the top, bottom and right, and 4 at the left. Its right edge
    // stops at the 16-wide bar. The bar fills the inset strip on the right.
    EXPECT_EQ(memo.Text_Rect(), (TRect{4 + 2 + 2, 56 + 2, 4 + 313 - 2 - 16, 56 + 301 - 2}));
    EXPECT_EQ(memo.Scroll_Bar().Bounds(), (TRect{4 + 313 - 2 - 16, 56 + 2, 4 + 313 - 2, 56 + 301 - 2}));
    EXPECT_EQ(memo.Row_Count(), 1);
    EXPECT_FALSE(memo.Scroll_Bar().Enabled());

    std::string long_line;
    while (Font().Text_Width(long_line) <= 2 * memo.Text_Rect().Width()) long_line += "word ";
    // The middle line is made wider than twice the text area, so it wraps into at least 3 rows.
    // With "first" and "last" that gives at least 5 rows.
    memo.Set_Lines({"first", long_line, "last"});
    EXPECT_GE(memo.Row_Count(), 5);
    EXPECT_EQ(memo.Row(0), "first");
    EXPECT_EQ(memo.Row(memo.Row_Count() - 1), "last");
    for (int32_t row = 0; row < memo.Row_Count(); ++row)
        EXPECT_LE(Font().Text_Width(memo.Row(row)), memo.Text_Rect().Width()) << row;
    // Wrapping changes only the rows: Lines() still holds the 3 lines as they were set.
    EXPECT_EQ(memo.Lines().size(), 3u);
}

// With 1001 one-row lines, the furthest top row is 1001 minus the rows on a page. The bar's
// maximum must match that value.
TEST(Memo, Keys_Wheel_And_Bar_Scroll_Together_Within_The_Rows) {
    TMemo memo = Memo_Of(1001);
    const int32_t page = memo.Visible_Row_Count();
    const int32_t last_top = 1001 - page;
    ASSERT_GT(page, 10);
    EXPECT_EQ(memo.Scroll_Bar().Max_Position(), last_top);
    struct Step {
        const char* name;
        uint16_t key;      // 0: the wheel
        int32_t notches;
        int32_t top;
    };
    // The table is a sequence of steps, each starting where the last one ended. A wheel notch
    // moves 3 rows: -2 goes down 6 and +1 goes up 3. "Page up" from page + 3 lands on 3, and the
    // next page up clamps at 0. End goes to last_top, and Down there stays put.
    const std::vector<Step> steps = {
        {"down", VK_DOWN, 0, 1},
        {"page down", VK_NEXT, 0, 1 + page},
        {"wheel towards the player", 0, -2, 1 + page + 6},
        {"wheel away", 0, 1, 1 + page + 3},
        {"up", VK_UP, 0, page + 3},
        {"page up", VK_PRIOR, 0, 3},
        {"page up past the top", VK_PRIOR, 0, 0},
        {"end", VK_END, 0, last_top},
        {"down at the end", VK_DOWN, 0, last_top},
        {"home", VK_HOME, 0, 0},
    };
    // After every step the bar's position must equal the memo's top row, whichever input moved it.
    for (const Step& s : steps) {
        if (s.key) EXPECT_TRUE(memo.Key_Down(s.key)) << s.name;
        else memo.Mouse_Wheel(s.notches);
        EXPECT_EQ(memo.Top_Row(), s.top) << s.name;
        EXPECT_EQ(memo.Scroll_Bar().Position(), s.top) << s.name;
    }
    EXPECT_FALSE(memo.Key_Down('A'));

    // The bar's down arrow moves the rows with it.
    const TRect down = memo.Scroll_Bar().Part_Rect(TPart::Line_Down);
    // The press goes 2 pixels inside the bar's down arrow, so the memo passes it on to the bar and
    // the top row goes from 0 to 1.
    EXPECT_TRUE(memo.Mouse_Down(down.left + 2, down.top + 2));
    EXPECT_TRUE(memo.Mouse_Up());
    EXPECT_EQ(memo.Top_Row(), 1);
    // A press inside the text area is not taken and reports false.
    EXPECT_FALSE(memo.Mouse_Down(memo.Text_Rect().left + 5, memo.Text_Rect().top + 5));
    EXPECT_EQ(memo.Row(memo.Row_Count() - 1), "line 1001");
}

}  // namespace
