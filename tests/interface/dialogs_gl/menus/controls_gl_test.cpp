// The controls dialog's command groups drawn by GL: each group's name lies in the row a click on
// it picks.

#include "../dialog_screen.h"
#include "interface/dialogs/menus/controls_dialog.h"

namespace {

TEST(Controls_On_GL, Each_Group_Name_Lies_In_Its_Own_Row) {
    dialogs_gl_test::Dialog_Screen screen;
    std::string why;
    if (!screen.Ready(why)) GTEST_SKIP() << why;
    TDC_Dlg_Controls dialog(screen.DX(), nullptr);
    dialog.Set_Position("Dlg Controls", 162, 87, true);
    dialog.Set_Visible(true);
    screen.Frame(dialog);

    const TDC_List& list = *dialog.f_list;
    ASSERT_EQ(list.Count(), 8);
    const uint32_t back = screen.At(list.f_left + list.f_width - 4, list.f_top + list.f_height - 4);
    for (int32_t row = 1; row <= list.Count(); ++row) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(list.Get_Row_Rect(row, left, top, right, bottom)) << row;
        // The text's pixels between this row's top and the next row's top, and none of the next
        // row's name reaching up into this one.
        int inside = 0;
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x < left + 120; ++x) inside += screen.At(x, y) != back;
        EXPECT_GT(inside, 10) << list.Item(row);
        if (row < list.Count()) continue;
        int below = 0;
        for (int32_t y = bottom + 1; y <= bottom + 6; ++y)
            for (int32_t x = left; x < left + 120; ++x) below += screen.At(x, y) != back;
        EXPECT_EQ(below, 0) << list.Item(row) << " runs below its row";
    }
}

}  // namespace
