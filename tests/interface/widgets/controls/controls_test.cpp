// Buttons, toggles, the list and the text box, in a parent of their own, without a screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/game_singletons.h"
#include "interface/widgets/buttons.h"
#include "interface/widgets/edit_text.h"
#include "interface/widgets/list_control.h"
#include "platform/sys/clock.h"
#include "support/fakes/recording_sound.h"

namespace {

using platform::forms::ssShift;
using platform::forms::TMouse_Button;

class Panel : public TDisplay_Class {
public:
    // A visible 1024 x 768 root at (0, 0), with no parent and no display object. Every mouse event
    // in these tests enters through it.
    Panel() : TDisplay_Class(nullptr, nullptr) {
        Set_Bounds("Panel", 0, 0, 1024, 768, false);
        Set_Visible(true);
    }
};

class Controls_Test : public ::testing::Test {
protected:
    // Members are built in declaration order, so clock_scope_ installs the clock only after the
    // panel and the sound scope exist. owned is declared after panel, so the controls are
    // destroyed before the panel that lists them.
    Controls_Test() : clock_scope_(clock) {}

    // A button of the kind-1 size at (100, 100), added to the panel.
    template <typename T>
    T& Add_Button(const std::string& name) {
        // The control takes ownership in owned, and the caller gets back a reference, which stays
        // valid because the unique_ptr never moves the control.
        auto b = std::make_unique<T>(nullptr, nullptr);
        b->f_button_width = 133;
        b->f_button_height = 39;
        b->Set_Position(name, 100, 100);
        b->Set_Visible(true);
        // Each click appends the control's name, so tests can compare the exact sequence of
        // clicks.
        b->OnClick = [this](const std::string& n) { clicks.push_back(n); };
        panel.Add_Child_Control(*b);
        T& ref = *b;
        owned.push_back(std::move(b));
        return ref;
    }
    int Button_Clicks() const {
        int n = 0;
        // Only UI sounds named "Button Click" count, so a list's "Select Item" sound is not
        // included.
        for (const auto& c : sound.Of_Kind("UI")) n += c.Name == "Button Click";
        return n;
    }

    platform::Test_Clock clock{1000};
    test_fakes::Recording_Sound sound;
    Scoped_Singleton<TSound_Services> sound_scope_{Sound_System, &sound};
    Panel panel;
    std::vector<std::unique_ptr<TDisplay_Class>> owned;
    std::vector<std::string> clicks;

private:
    platform::Scoped_Clock clock_scope_;
};

TEST_F(Controls_Test, AReleaseOverAButtonClicksItWhereverThePressBegan) {
    Add_Button<TDC_Button>("Button 1");
    // The press lands far from the button. The releases alone decide which clicks happen.
    panel.MouseDown(TMouse_Button::mbLeft, 0, 600, 600);
    // (233, 139) is (100 + 133, 100 + 39), and it still counts as inside the button. x = 234 does
    // not. The right-button release never clicks.
    panel.MouseUp(TMouse_Button::mbLeft, 0, 233, 139, false);  // the bottom-right corner pixel
    panel.MouseUp(TMouse_Button::mbRight, 0, 150, 120, false);
    panel.MouseUp(TMouse_Button::mbLeft, 0, 234, 120, false);  // just outside
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button 1", "Button 1"}));
    EXPECT_EQ(Button_Clicks(), 2);
}

TEST_F(Controls_Test, ADisabledButtonOrOneUnderAModalDialogDoesNotClick) {
    TDC_Button& b = Add_Button<TDC_Button>("Button 1");
    b.f_enabled = false;
    panel.MouseUp(TMouse_Button::mbLeft, 0, 150, 120, false);
    b.f_enabled = true;
    Panel modal;
    // The last argument marks the panel as modal. It blocks the button even though the release at
    // (150, 120) falls outside the modal's own 500..599 area.
    modal.Set_Bounds("Dialog", 500, 500, 100, 100, true);
    panel.Add_Child_Control(modal);
    panel.MouseUp(TMouse_Button::mbLeft, 0, 150, 120, false);
    EXPECT_TRUE(clicks.empty());
    // The modal is a local, so it is removed before it goes out of scope while the panel still
    // lists it.
    panel.Remove_Child_Control(modal);
}

TEST_F(Controls_Test, ToggleSwitchesBeforeItsClickAndCountsAForeignFrameAsOff) {
    TDC_Button_Toggle& t = Add_Button<TDC_Button_Toggle>("Opt 1");
    t.Set_Frame(9);
    // Frames 2 and 4 are the on and off frames. Set_Frames replaces the 9 shown before with the
    // off frame.
    t.Set_Frames(2, 4);
    EXPECT_EQ(t.f_frame, 4);  // Set_Frames shows the off frame
    // Frame 7 is neither 2 nor 4, so it counts as off.
    t.Set_Frame(7);
    EXPECT_FALSE(t.Is_On());
    bool on_at_click = false;
    t.OnClick = [&](const std::string&) { on_at_click = t.Is_On(); };
    // The frame switches to 2 before OnClick runs, so the handler already sees the toggle on.
    panel.MouseUp(TMouse_Button::mbLeft, 0, 150, 120, false);
    EXPECT_EQ(t.f_frame, 2);
    EXPECT_TRUE(on_at_click);
    EXPECT_EQ(Button_Clicks(), 2);  // the toggle's and the button's
    panel.MouseUp(TMouse_Button::mbLeft, 0, 150, 120, false);
    // A second release switches back to the off frame, 4.
    EXPECT_EQ(t.f_frame, 4);
}

class List_Test : public Controls_Test {
protected:
    List_Test() {
        for (TDC_Button* arrow : {list->f_scroll_up.get(), list->f_scroll_down.get()}) {
            // Without a display object, the arrows would have no size to take from a sheet, so the
            // cell size is set by hand.
            arrow->f_button_width = 29;  // the arrow sheet's cell, without a display object
            arrow->f_button_height = 30;
        }
        // With 22-pixel rows, the height of 110 fits exactly five rows, spanning y = 100 to 209.
        list->Set_Position("Category List", 100, 100, 300, 110);  // 5 rows of 22
        list->Set_Visible(true);
        list->OnSelect = [this](const std::string& name, int32_t row) { selected.push_back(name + " " + std::to_string(row)); };
        panel.Add_Child_Control(*list);
    }
    void Fill(int n) {
        for (int i = 1; i <= n; ++i) list->Add_Item("Row " + std::to_string(i));
    }
    // A left release on the down or up arrow.
    void Down() { panel.MouseUp(TMouse_Button::mbLeft, 0, 400 - 32 + 5, 210 - 32 + 5, false); }
    void Up() { panel.MouseUp(TMouse_Button::mbLeft, 0, 400 - 32 + 5, 102 + 5, false); }

    std::unique_ptr<TDC_List> list = std::make_unique<TDC_List>(nullptr, nullptr);
    std::vector<std::string> selected;
};

// With no rows, both arrows start disabled.
TEST_F(List_Test, PagesByTheArrowsWithAFullLastPage) {
    EXPECT_FALSE(list->f_scroll_up->f_enabled);
    EXPECT_FALSE(list->f_scroll_down->f_enabled);
    struct Case {
        int rows;
        std::vector<int> tops_after_downs;
    } cases[] = {{10, {6, 6}}, {7, {3, 3}}, {5, {1}}};
    for (const Case& c : cases) {
        list->Clear();
        Fill(c.rows);
        for (int top : c.tops_after_downs) {
            Down();
            EXPECT_EQ(list->f_top_row, top) << c.rows << " rows";
        }
        EXPECT_FALSE(list->f_scroll_down->f_enabled);
        // A single Up returns to row 1 from any of these tops, and then the up arrow is disabled.
        Up();
        EXPECT_EQ(list->f_top_row, 1);
        EXPECT_FALSE(list->f_scroll_up->f_enabled);
    }
    EXPECT_TRUE(selected.empty());  // releases over an arrow select nothing
}

TEST_F(List_Test, ALeftReleaseSelectsARowAndARightOneOnlyReachesTheCallback) {
    Fill(10);
    int ups = 0;
    list->OnMouseUp = [&](TMouse_Button, TShift_State, int32_t, int32_t, bool) { ++ups; };
    // y = 147 falls in row 3, which spans 144 to 165. The right release on row 1 selects nothing,
    // but both releases reach OnMouseUp.
    panel.MouseUp(TMouse_Button::mbLeft, 0, 150, 100 + 22 * 2 + 3, false);
    panel.MouseUp(TMouse_Button::mbRight, 0, 150, 100 + 3, false);
    EXPECT_EQ(selected, std::vector<std::string>{"Category List 3"});
    EXPECT_EQ(list->Get_Selected_Text(), "Row 3");
    EXPECT_EQ(ups, 2);
    ASSERT_FALSE(sound.Of_Kind("UI").empty());
    EXPECT_EQ(sound.Of_Kind("UI").back().Name, "Select Item");

    list->Clear();
    // Clear keeps the selected index at 3 but reports no text. After refilling with only 2 rows,
    // index 3 still has no text.
    EXPECT_EQ(list->Get_Selected_Index(), 3);
    EXPECT_EQ(list->Get_Selected_Text(), "");
    Fill(2);
    EXPECT_EQ(list->Get_Selected_Text(), "");
}

TEST_F(List_Test, RowRectanglesAboveTheTopAndBelowThePage) {
    Fill(12);
    // With 12 rows, one Down moves the top to row 6, showing rows 6 to 10.
    Down();
    int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(list->Get_Row_Rect(1, l, t, r, b));
    // Rows above the top get rectangles above the list: row 1 is five rows up, so its top is 100 -
    // 110 = -10.
    EXPECT_EQ(t, 100 - 5 * 22);
    EXPECT_TRUE(list->Get_Row_Rect(10, l, t, r, b));
    EXPECT_EQ(b, 100 + 5 * 22 - 1);
    // Row 11 lies below the page, so no rectangle is returned and all four outputs are left at 0.
    EXPECT_FALSE(list->Get_Row_Rect(11, l, t, r, b));
    EXPECT_EQ(l + t + r + b, 0);
    // y = 122 is the second visible row, which is 7. y = 320 lies past the page, so the result is
    // 0.
    EXPECT_EQ(list->Row_At(0, 100 + 22), 7);
    EXPECT_EQ(list->Row_At(0, 100 + 22 * 10), 0);
}

TEST_F(Controls_Test, TextBoxTypesLettersDigitsAndPunctuation) {
    TDC_EditText box(nullptr, nullptr);
    struct Case {
        std::vector<uint16_t> keys;
        TShift_State shift;
        std::string text;
    } cases[] = {
        {{'A', 'B', '1'}, 0, "ab1"},
        {{'A', 'B', '1'}, ssShift, "AB!"},
        {{'0', '9', 32, 188, 190}, ssShift, ")( ,."},
        {{'Q', 8, 8, 8}, 0, ""},
    };
    for (const Case& c : cases) {
        box.f_text.clear();
        for (uint16_t key : c.keys) {
            uint16_t k = key;
            EXPECT_TRUE(box.On_KeyDown(k, c.shift)) << key;
        }
        EXPECT_EQ(box.f_text, c.text);
    }
    uint16_t other = 200;
    // Key 200 is not one that the box handles, so it returns false.
    EXPECT_FALSE(box.On_KeyDown(other, 0));
    box.f_accepts_input = false;
    uint16_t a = 'A';
    // Turning off f_accepts_input or f_enabled each makes the box refuse 'A' and leaves the text
    // untouched.
    EXPECT_FALSE(box.On_KeyDown(a, 0));
    box.f_accepts_input = true;
    box.f_enabled = false;
    EXPECT_FALSE(box.On_KeyDown(a, 0));
    EXPECT_EQ(box.f_text, "");
}

TEST_F(Controls_Test, BackspaceRemovesTheLastWholeLetter) {
    // Names drawn from a name file or read from a save hold UTF-8 letters of 1 to 4 bytes.
    struct Case {
        std::string text, after;
    } cases[] = {
        {"Ship Zoe", "Ship Zo"},
        {"Ship Zo\xC3\xAB", "Ship Zo"},                  // 2-byte letter
        {"Fort \xE2\x82\xAC", "Fort "},                  // 3-byte letter
        {"Clef \xF0\x9D\x84\x9E", "Clef "},             // 4-byte letter
        {"\xC3\xAB", ""},
        {"Bad\x80", "Bad"},                              // a stray byte goes alone
        {"Cut\xE2\x82", "Cut\xE2"},                      // a letter cut short: byte by byte
        {"", ""},
    };
    for (const Case& c : cases) {
        // A new box for every case, so no text or cursor state carries from one case to the next.
        TDC_EditText box(nullptr, nullptr);
        box.f_text = c.text;
        uint16_t back = 8;
        EXPECT_TRUE(box.On_KeyDown(back, 0));
        EXPECT_EQ(box.f_text, c.after) << testing::PrintToString(c.text);
    }
}

// The blink clock is the 64-bit millisecond clock: nothing happens when the count passes 2^31 or 2^32.
TEST_F(Controls_Test, TheCursorBlinksAcrossTheThirtyTwoBitBoundaries) {
    // Each run starts 300 ms before 2^31 or 2^32, so the boundary is crossed between the first and
    // second draw, at +260 and +520.
    for (const uint64_t start : {(uint64_t(1) << 31) - 300, (uint64_t(1) << 32) - 300}) {
        clock.Set(start);
        TDC_EditText box(nullptr, nullptr);
        std::vector<bool> phases;
        for (int step = 0; step < 6; ++step) {
            clock.Advance(260);
            box.Draw_2D();
            phases.push_back(box.f_cursor_shown);
        }
        // The draws fall at 260, 520, 780, 1040, 1300 and 1560 ms after the box is made. Both
        // starts must give the same sequence of cursor phases.
        EXPECT_EQ(phases, (std::vector<bool>{false, true, true, false, false, true})) << start;
    }
}

}  // namespace
