// The key-binding editor and the texts of the keys.

#include <gtest/gtest.h>

#include "../dialog_world.h"
#include "interface/dialogs/menus/controls_dialog.h"
#include "interface/dialogs/menus/key_texts.h"

namespace {

using dialogs_test::Dialog_World;
using dialogs_test::Press;

// Drives the key-binding dialog through a Dialog_World, shown at the fixed origin Left, Top so
// that Press_At takes points in dialog coordinates, and checks the key-text helpers on their own.
// Each fixture test starts from the built-in keys. A mouse press in the key column selects a row.
// A key press then writes into w.machine.Key_Bindings, which Binding reads back by command number.
// The tests cover group listing and paging, which points select a row, the rule that one key
// serves one command, what Esc and Default return, and the clock-driven cursor blink.
constexpr int32_t Left = 162, Top = 87;

class Controls_Test : public ::testing::Test {
protected:
    Controls_Test() {
        // Resets to the built-in keys before the dialog reads them, which later asserts rely on,
        // such as command 30 holding F5 (116).
        w.machine.Set_Default_Keys(true);
        dialogs_test::Show(dialog, "Dlg Controls", Left, Top);
    }
    // A press at (X, Y) of the dialog.
    void Press_At(int32_t x, int32_t y) { dialog.On_MouseDown(TMouse_Button::mbLeft, 0, Left + x, Top + y); }
    // Indexes the bindings by command number unchanged, as the loops over 1..Key_Binding_Count do.
    int32_t Binding(int32_t command) const { return w.machine.Key_Bindings[size_t(command)]; }

    Dialog_World w;
    // Declared after w so that it is built after the world is set up, because members are
    // constructed in declaration order.
    TDC_Dlg_Controls dialog{nullptr, nullptr};
};

TEST(Key_Texts, Of_Bindings_And_Of_Keys) {
    // A binding above 1000 is Ctrl plus a key, so 1116 is 1000 + 116, which gives "Ctrl + F5".
    // Values outside the key range, such as -1, 256, 999, 1256 and 70000, give empty text.
    const std::pair<int32_t, const char*> texts[] = {
        {0, ""},          {8, "Backspace"},   {32, "Space"},        {33, "Page Up"},       {40, "Down"},
        {46, "Delete"},   {48, "0"},          {65, "A"},            {90, "Z"},             {96, "Numpad 0"},
        {105, "Numpad 9"}, {107, "Numpad +"}, {111, "Numpad /"},    {112, "F1"},           {116, "F5"},
        {135, "F24"},     {186, ";"},         {220, "\\"},          {222, "'"},            {1116, "Ctrl + F5"},
        {1065, "Ctrl + A"}, {-1, ""},         {256, ""},            {999, ""},             {1256, ""},
        {70000, ""},
    };
    for (const auto& [binding, text] : texts) EXPECT_EQ(Key_Binding_Text(binding), text) << binding;

    EXPECT_EQ(Key_Binding_Of(116, false), 116);
    // With Ctrl the key code gains 1000, so 116 becomes 1116.
    EXPECT_EQ(Key_Binding_Of(116, true), 1116);
    EXPECT_EQ(Key_Binding_Of('Q', false), 'Q');
    EXPECT_EQ(Key_Binding_Of(108, false), 0);   // numpad separator
    // A key that cannot be bound gives 0, and Ctrl does not make it bindable.
    EXPECT_EQ(Key_Binding_Of(145, true), 0);    // Scroll Lock: unbound, also with Ctrl
    EXPECT_EQ(Key_Binding_Of(187, false), 187);
}

TEST_F(Controls_Test, Groups_List_Their_Commands_In_Number_Order) {
    EXPECT_EQ(dialog.f_list->Count(), 8);
    EXPECT_EQ(dialog.f_list->Item(1), "Navigation");
    EXPECT_EQ(dialog.f_list->Item(8), "Fighter Control");
    EXPECT_EQ(dialog.f_group, 1);
    // Group 1's commands in ascending number. Row 7 shows the last one, and row 8, past the end,
    // gives command 0.
    EXPECT_EQ(dialog.f_commands, (std::vector<uint16_t>{5, 6, 7, 8, 39, 40, 41}));
    EXPECT_EQ(dialog.Row_Command(7), 41);
    EXPECT_EQ(dialog.Row_Command(8), 0);
    // Eight or fewer commands: both scroll buttons off.
    EXPECT_FALSE(dialog.f_up->f_enabled);
    EXPECT_FALSE(dialog.f_down->f_enabled);
    // Group 6 holds exactly eight commands, so they all fit and Down stays off.
    dialog.Choose_Group(6);
    EXPECT_EQ(dialog.f_commands.size(), 8u);
    EXPECT_FALSE(dialog.f_down->f_enabled);
    // Nine commands would page.
    dialog.f_commands.push_back(1);
    dialog.Scroll_Click("Button Down");
    EXPECT_EQ(dialog.f_first_shown, 9);
    EXPECT_TRUE(dialog.f_up->f_enabled);
    EXPECT_EQ(dialog.Row_Command(1), 1);
}

TEST_F(Controls_Test, The_Key_Column_Selects_Rows_One_To_Eight_Only) {
    // Rows are 38 high and start at y 129, so row 1 spans 129..166, row 8 ends at 432, and 129 +
    // 38 * 8 = 433 hits no row. The key column spans x 579..649.
    const std::pair<std::pair<int32_t, int32_t>, int32_t> presses[] = {
        {{579, 129}, 1}, {{649, 166}, 1}, {{600, 167}, 2}, {{600, 432}, 8},
        {{600, 433}, 0},  // the ninth row is never drawn
        {{578, 200}, 0}, {{650, 200}, 0}, {{600, 128}, 0},
    };
    for (const auto& [point, row] : presses) {
        // Cleared before each press, so a miss shows as row 0 rather than as the previous row.
        dialog.f_selected_row = 0;
        Press_At(point.first, point.second);
        EXPECT_EQ(dialog.f_selected_row, row) << point.first << ", " << point.second;
    }
}

TEST_F(Controls_Test, A_Key_Serves_One_Command_Only) {
    // F5 is command 30's key; bound to command 5 (row 1), it leaves command 30 unbound.
    ASSERT_EQ(Binding(30), 116);
    // y 140 lies in row 1, so this selects command 5.
    Press_At(600, 140);
    EXPECT_TRUE(Press(dialog, 116));
    EXPECT_EQ(Binding(5), 116);
    EXPECT_EQ(Binding(30), 0);
    // A successful binding also clears the selection.
    EXPECT_EQ(dialog.f_selected_row, 0);

    // Ctrl + F5 is another binding.
    Press_At(600, 180);
    // y 180 is row 2, command 6. The Ctrl binding 1116 does not collide with command 5's plain
    // 116.
    Press(dialog, 116, platform::forms::ssCtrl);
    EXPECT_EQ(Binding(6), 1116);
    EXPECT_EQ(Binding(5), 116);

    // Shift and Ctrl alone change nothing; a key that cannot be bound unbinds the command.
    Press_At(600, 220);
    // y 220 is row 3 ((220 - 129) / 38 = 2), command 7. Shift (16) and Ctrl (17) alone are not
    // handled and keep the row selected.
    EXPECT_FALSE(Press(dialog, 16));
    EXPECT_FALSE(Press(dialog, 17, platform::forms::ssCtrl));
    EXPECT_EQ(dialog.f_selected_row, 3);
    Press(dialog, 145);
    EXPECT_EQ(Binding(7), 0);

    // Without a selected row a key binds nothing.
    const TMachine_Options::TKey_Bindings before = w.machine.Key_Bindings;
    EXPECT_FALSE(Press(dialog, 'Q'));
    EXPECT_EQ(w.machine.Key_Bindings, before);
}

TEST_F(Controls_Test, Esc_Closes_And_Stores_Without_Binding_Esc) {
    Press_At(600, 140);
    // Esc is handled: it closes the dialog with result 1 and keeps command 5's default, so Esc
    // itself is bound to no command.
    EXPECT_TRUE(Press(dialog, 27));
    EXPECT_TRUE(dialog.f_kill);
    EXPECT_EQ(dialog.Get_Result(), 1);
    EXPECT_EQ(Binding(5), TMachine_Options::Default_Key(5));
    for (int32_t n = 1; n <= TMachine_Options::Key_Binding_Count; ++n) EXPECT_NE(Binding(n), 27) << n;
    // The bindings reached the store.
    TMachine_Options stored;
    // A fresh options object loaded from the store proves the bindings were saved, not just held
    // in memory.
    stored.Load();
    EXPECT_EQ(stored.Key_Bindings, w.machine.Key_Bindings);
}

TEST_F(Controls_Test, Default_Restores_The_Built_In_Keys_And_Stays_Open) {
    Press_At(600, 140);
    Press(dialog, 'Q');
    ASSERT_NE(Binding(5), TMachine_Options::Default_Key(5));
    // Default answers 2 but does not close the dialog, and every command gets its built-in key
    // back.
    dialogs_test::Click(*dialog.f_default);
    EXPECT_EQ(dialog.Get_Result(), 2);
    EXPECT_FALSE(dialog.f_kill);
    for (int32_t n = 1; n <= TMachine_Options::Key_Binding_Count; ++n)
        EXPECT_EQ(Binding(n), TMachine_Options::Default_Key(n)) << n;
}

TEST_F(Controls_Test, The_Cursor_Blinks_Every_Half_Second_On_The_Clock) {
    const bool first = dialog.f_blink_on;
    dialog.Draw_2D();
    EXPECT_EQ(dialog.f_blink_on, first);
    // The blink flips on a draw only once more than 500 ms of the clock have passed since the last
    // flip. After 501 ms it flips, 500 ms later it does not, and one more millisecond, 501 ms
    // since that flip, flips it back.
    w.clock.Advance(501);
    dialog.Draw_2D();
    EXPECT_NE(dialog.f_blink_on, first);
    w.clock.Advance(500);
    dialog.Draw_2D();
    EXPECT_NE(dialog.f_blink_on, first);
    w.clock.Advance(1);
    dialog.Draw_2D();
    EXPECT_EQ(dialog.f_blink_on, first);
}

}  // namespace
