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

    ASSERT_EQ(dialog.f_list->Count(), 8);
    screen.Expect_Row_Texts_In_Their_Rows(*dialog.f_list);
}

}  // namespace
