// Typed names and save titles stay inside their one-line boxes on the GL display.

#include <string_view>
#include <tuple>
#include <utility>

#include "../dialog_screen.h"
#include "interface/widgets/edit_text.h"

namespace {

using dialogs_gl_test::Type;

class Text_Box_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.Ready(why)) GTEST_SKIP() << why;
    }
    std::string why;
    dialogs_gl_test::Dialog_Screen screen;
};

TEST_F(Text_Box_On_GL, Typing_Stops_At_The_Right_Edge_Of_The_Box) {
    // The starting ship's name boxes and a save slot's title box.
    struct Case {
        int32_t width, height;
    } cases[] = {{177, 22}, {283, 28}};
    constexpr int32_t Left = 300, Top = 300;
    // Lit pixels in the box's rows: inside the box, and right of it.
    const auto Lit_Inside_And_Beyond = [&](int32_t width, int32_t height) {
        std::pair<int, int> lit{0, 0};
        for (int32_t y = Top; y < Top + height; ++y) {
            for (int32_t x = Left; x < Left + width; ++x) lit.first += screen.At(x, y) != 0;
            for (int32_t x = Left + width; x < 1024; ++x) lit.second += screen.At(x, y) != 0;
        }
        return lit;
    };
    for (const Case& c : cases) {
        TDC_EditText box(screen.DX(), nullptr);
        box.Set_Position("Box", Left, Top, c.width, c.height);
        box.Set_Visible(true);
        box.f_fit_to_box = true;
        for (int i = 0; i < 80; ++i) {
            uint16_t key = 'W';
            EXPECT_TRUE(box.On_KeyDown(key, platform::forms::ssShift));
        }
        ASSERT_GT(box.f_text.size(), 5u) << c.width;
        EXPECT_LT(box.f_text.size(), 80u) << c.width;
        EXPECT_EQ(box.f_text, std::string(box.f_text.size(), 'W'));

        screen.Frame(box);
        auto [lit_inside, lit_beyond] = Lit_Inside_And_Beyond(c.width, c.height);
        EXPECT_GT(lit_inside, 100) << c.width;
        EXPECT_EQ(lit_beyond, 0) << c.width;

        // Room made at the end takes a character again.
        const size_t full = box.f_text.size();
        uint16_t back = 8, dot = 190;
        box.On_KeyDown(back, 0);
        box.On_KeyDown(back, 0);
        EXPECT_TRUE(box.On_KeyDown(dot, 0));
        EXPECT_EQ(box.f_text, std::string(full - 2, 'W') + ".") << c.width;

        // A title longer than the box, as games saved before typing stopped at the edge hold,
        // shows only its start.
        box.f_text = std::string(80, 'W');
        screen.Frame(box);
        std::tie(lit_inside, lit_beyond) = Lit_Inside_And_Beyond(c.width, c.height);
        EXPECT_GT(lit_inside, 100) << c.width;
        EXPECT_EQ(lit_beyond, 0) << c.width;
        EXPECT_EQ(box.f_text.size(), 80u) << "the drawing cuts, the title stays whole";

        // Without the limit the box takes every key.
        box.f_fit_to_box = false;
        box.f_text.clear();
        for (int i = 0; i < 80; ++i) {
            uint16_t key = 'W';
            box.On_KeyDown(key, platform::forms::ssShift);
        }
        EXPECT_EQ(box.f_text.size(), 80u);
    }
}

TEST_F(Text_Box_On_GL, What_Is_Kept_Is_What_Was_Typed_Up_To_The_First_Character_That_Did_Not_Fit) {
    // The starting ship's name boxes and a save slot's title box: narrow letters after a refused
    // wide one are refused too, so the text never skips a character.
    const std::string typed = "Captain Bartholomew Maximilian Wilhelmina of the Wide Outer Rim, Esq.";
    for (const int32_t width : {177, 283}) {
        SCOPED_TRACE(width);
        TDC_EditText box(screen.DX(), nullptr);
        box.Set_Position("Box", 300, 300, width, 22);
        box.f_fit_to_box = true;
        Type(box, typed);
        ASSERT_GT(box.f_text.size(), 5u);
        ASSERT_LT(box.f_text.size(), typed.size());
        EXPECT_EQ(box.f_text, typed.substr(0, box.f_text.size()));

        // A deleted character lets typing go on from where the text now ends.
        const std::string kept = box.f_text;
        uint16_t back = 8;
        box.On_KeyDown(back, 0);
        box.On_KeyDown(back, 0);
        Type(box, "i");
        EXPECT_EQ(box.f_text, kept.substr(0, kept.size() - 2) + "i");
        Type(box, typed);
        EXPECT_EQ(box.f_text.substr(0, kept.size() - 1), kept.substr(0, kept.size() - 2) + "i");
        const std::string after = box.f_text.substr(kept.size() - 1);
        EXPECT_EQ(after, typed.substr(0, after.size()));

        // A text set by its owner (a drawn name, a slot's title) takes typing again.
        box.f_text = "Ada";
        Type(box, "m");
        EXPECT_EQ(box.f_text, "Adam");
    }
}

}  // namespace
