// The campaign choice drawn by GL: a campaign folder's name wider than the list keeps to its row
// within the list, left of its arrows, and the details panel beside it stays as it was.

#include <string>
#include <vector>

#include "../dialog_screen.h"
#include "interface/dialogs/menus/select_campaign_dialog.h"

namespace {

constexpr int32_t Select_Campaign_Left = 164, Select_Campaign_Top = 170;

TEST(Select_Campaign_On_GL, A_Long_Campaign_Name_Keeps_Within_Its_Row) {
    dialogs_gl_test::Dialog_Screen screen;
    std::string why;
    if (!screen.Ready(why)) GTEST_SKIP() << why;
    TDC_Dlg_Select_Campaign dialog(screen.DX(), nullptr);
    dialog.Set_Position("Dlg Select Campaign", Select_Campaign_Left, Select_Campaign_Top, true);
    dialog.Set_Visible(true);
    TDC_List& list = *dialog.f_list;
    ASSERT_EQ(list.Count(), 2);  // the demo campaigns
    screen.Frame(dialog);
    const std::vector<uint32_t> before = screen.pixels;

    std::string name;
    while (name.size() < 200) name += "Longname";
    list.Add_Item(name);
    screen.Frame(dialog);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(list.Get_Row_Rect(list.Count(), left, top, right, bottom));
    int inside = 0, outside = 0;
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = 0; x < 1024; ++x) {
            const size_t at = size_t(y) * 1024 + size_t(x);
            if ((screen.pixels[at] & 0xFFFFFF) == (before[at] & 0xFFFFFF)) continue;
            ++(x >= left && x < list.Arrows_Left() ? inside : outside);
        }
    EXPECT_GT(inside, 100);  // the name is drawn
    EXPECT_EQ(outside, 0) << "the name runs out of the list, or under its arrows";
}

}  // namespace
