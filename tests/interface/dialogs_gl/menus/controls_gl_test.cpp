// The controls dialog's command groups drawn by GL: each group's name lies in the row a click on
// it picks; a row without a command shows no key box of its own.

#include <memory>

#include "../dialog_screen.h"
#include "interface/dialogs/menus/controls_dialog.h"

namespace {

constexpr int32_t Controls_Left = 162, Controls_Top = 87;

// The dialog at its place, "Navigation" chosen, one frame drawn.
class Controls_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!screen.Ready(why)) GTEST_SKIP() << why;
        dialog = std::make_unique<TDC_Dlg_Controls>(screen.DX(), nullptr);
        dialog->Set_Position("Dlg Controls", Controls_Left, Controls_Top, true);
        dialog->Set_Visible(true);
        screen.Frame(*dialog);
    }

    dialogs_gl_test::Dialog_Screen screen;
    std::unique_ptr<TDC_Dlg_Controls> dialog;
};

TEST_F(Controls_On_GL, Each_Group_Name_Lies_In_Its_Own_Row) {
    ASSERT_EQ(dialog->f_list->Count(), 8);
    screen.Expect_Row_Texts_In_Their_Rows(*dialog->f_list);
}

TEST_F(Controls_On_GL, A_Row_Without_A_Command_Looks_Like_The_Panel_Around_It) {
    // "Navigation" has seven commands: row 8, from y 395 in the dialog, is empty; its key box
    // spans x 579 to 649.
    ASSERT_NE(dialog->Row_Command(7), 0);
    ASSERT_EQ(dialog->Row_Command(8), 0);
    const int32_t row_8 = Controls_Top + 129 + 7 * 38 + 19;
    EXPECT_EQ(screen.At(Controls_Left + 614, row_8), screen.At(Controls_Left + 540, row_8)) << "an empty row shows a box in its key column";
}

}  // namespace
