// Font types and the two text layouts on the canvas of a memory surface.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/basic_surface.h"
#include "engine/render/fonts.h"
#include "platform/video/font.h"
#include "platform/video/font_table.h"
#include "platform/video/memory_surface.h"

namespace {

constexpr const char* System_Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 400 x 300 black canvas with both game faces installed from the system's sans face.
class Font_Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::video::Add_Font_Resource(Game_Sans_Face, System_Font));
        ASSERT_TRUE(platform::video::Add_Font_Resource(Game_Display_Face, System_Font));
        canvas.Start(nullptr, nullptr, std::make_unique<platform::video::TMemory_Surface>(400, 300));
        Set_Font_Type(canvas, 6);
        line = Text_Height(canvas, "");
    }
    void TearDown() override {
        platform::video::Remove_Font_Resource(Game_Sans_Face);
        platform::video::Remove_Font_Resource(Game_Display_Face);
    }
    uint32_t At(int x, int y) const { return canvas.Memory()->Pixel(uint32_t(x), uint32_t(y)) & 0xFFFFFF; }
    // Lit pixels of the canvas inside the rectangle.
    int Lit(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, 300); ++y)
            for (int x = std::max(left, 0); x < std::min(right, 400); ++x) n += At(x, y) != 0;
        return n;
    }
    void Clear() { canvas.Fill(0); }

    engine::device::TWDirectDrawBasicSurface canvas;
    int32_t line = 0;
};

}  // namespace

TEST_F(Font_Canvas, Types_Outside_The_Table_Change_Nothing) {
    Set_Font_Type(canvas, 10);
    const auto before = canvas.Font;
    for (int32_t type : {0, 14, -1}) {
        Set_Font_Type(canvas, type);
        EXPECT_EQ(canvas.Font.Face, before.Face);
        EXPECT_EQ(canvas.Font.Size, before.Size);
        EXPECT_EQ(canvas.Font.Style, before.Style);
        EXPECT_EQ(canvas.Font.Color, before.Color);
    }
    EXPECT_EQ(before.Color, 0xC0C0C0u);  // type 10 is silver
    Set_Font_Type(canvas, 12);
    EXPECT_EQ(canvas.Font.Style, platform::video::Font_Italic);
    Set_Font_Type(canvas, 13);
    EXPECT_EQ(canvas.Font.Face, Game_Display_Face);
    EXPECT_EQ(canvas.Font.Size, 20);
}

TEST_F(Font_Canvas, Text_Is_Drawn_In_The_Canvas_Colour_And_Measured_Alike) {
    Set_Font_Type(canvas, 1);
    Set_Font_Color(canvas, 0x0000FF);  // window colour: red
    Text_Out(canvas, 10, 10, "Hull");
    uint32_t brightest = 0;
    for (int y = 10; y < 10 + Text_Height(canvas, "Hull"); ++y)
        for (int x = 10; x < 10 + Text_Width(canvas, "Hull"); ++x) brightest = std::max(brightest, At(x, y));
    EXPECT_EQ(brightest, 0xFF0000u);
    EXPECT_EQ(Lit(10 + Text_Width(canvas, "Hull") + 2, 0, 400, 300), 0);
    EXPECT_EQ(Text_Height(canvas, ""), Text_Height(canvas, "Hull"));
    EXPECT_EQ(Text_Width(canvas, ""), 0);
}

TEST_F(Font_Canvas, Missing_Faces_Fall_Back_On_The_Other_Then_The_System) {
    Set_Font_Type(canvas, 8);  // Game Display 16
    platform::video::Remove_Font_Resource(Game_Display_Face);
    EXPECT_EQ(Canvas_Font(canvas), platform::video::Find_Font(Game_Sans_Face, 16, 0));
    platform::video::Remove_Font_Resource(Game_Sans_Face);
    EXPECT_EQ(Canvas_Font(canvas), platform::video::Find_Font(platform::video::System_Face_Name, 16, 0));
    EXPECT_GT(Text_Height(canvas, ""), 10);
    canvas.Font.Face = "No Such Face";
    EXPECT_NE(Canvas_Font(canvas), nullptr);
    // A face whose file is not a font is not added.
    EXPECT_FALSE(platform::video::Add_Font_Resource("Broken", "/proc/self/status"));
    EXPECT_FALSE(platform::video::Has_Font_Resource("Broken"));
}

TEST_F(Font_Canvas, Wrapped_Text_Heights_And_Measuring) {
    EXPECT_EQ(Draw_Text_Wrapped(canvas, 10, 10, 200, 100, "", 0, false), line);
    EXPECT_EQ(Draw_Text_Wrapped(canvas, 10, 10, 200, 100, "One", 0, false), 0);  // up to the last line's top
    EXPECT_EQ(Draw_Text_Wrapped(canvas, 10, 10, 200, 100, "One two", 20, false), 0);
    Clear();
    const std::string text = "The quick brown fox jumps over the lazy dog and keeps on running";
    const int32_t measured = Draw_Text_Wrapped(canvas, 10, 10, 100, 200, text, 0, true);
    EXPECT_EQ(Lit(0, 0, 400, 300), 0);
    const int32_t drawn = Draw_Text_Wrapped(canvas, 10, 10, 100, 200, text, 0, false);
    EXPECT_EQ(measured, drawn);
    EXPECT_GE(drawn, 3 * line);
    EXPECT_EQ(drawn % line, 0);
    EXPECT_EQ(Lit(111, 0, 400, 300), 0);  // nothing right of the box
    EXPECT_EQ(Draw_Text_Wrapped(canvas, 10, 10, 100, 200, text, 30, true), drawn / line * 30);
}

TEST_F(Font_Canvas, A_First_Word_Wider_Than_The_Box_Is_Cut_And_The_Rest_Follows) {
    const std::string word = "Supercalifragilisticexpialidocious";
    const int32_t width = 80;
    ASSERT_GT(Text_Width(canvas, word), width);
    const int32_t used = Draw_Text_Wrapped(canvas, 10, 10, width, 200, word + " end", 0, false);
    // Every piece of the word gets a line of its own, "end" follows the last piece.
    EXPECT_GE(used / line + 1, Text_Width(canvas, word) / width + 1);
    for (int32_t y = 10; y <= 10 + used; y += line) EXPECT_GT(Lit(10, y, 10 + width, y + line), 0) << y;
    EXPECT_EQ(Lit(0, 10 + used + line, 400, 300), 0);
    EXPECT_EQ(Lit(10 + width + 1, 0, 400, 300), 0);
}

TEST_F(Font_Canvas, Boxes_Narrower_Than_Any_Letter_End_At_Their_Bottom) {
    // The cut keeps nothing in a box under 9 pixels: every try is a new line until the box is full.
    for (int32_t width : {0, 5, 8}) {
        const int32_t used = Draw_Text_Wrapped(canvas, 10, 10, width, 30, "Wide words here", 0, false);
        EXPECT_GT(used, 30) << width;
        EXPECT_LE(used, 30 + line) << width;
    }
}

TEST_F(Font_Canvas, Text_Page_Paragraphs_Scrolling_And_The_End) {
    EXPECT_TRUE(Draw_Text_Page(canvas, 10, 10, 300, 200, {}, 0));
    const int32_t indent = Text_Width(canvas, " ") * 2;
    const std::vector<std::string> two = {"First", "Second"};
    EXPECT_TRUE(Draw_Text_Page(canvas, 10, 10, 300, 200, two, 0));
    // Each paragraph indented by two blanks, one empty line between them.
    EXPECT_EQ(Lit(0, 10, 10 + indent, 10 + 3 * line), 0);
    EXPECT_GT(Lit(10 + indent, 10, 300, 10 + line), 0);
    EXPECT_EQ(Lit(0, 10 + line, 400, 10 + 2 * line), 0);
    EXPECT_GT(Lit(10 + indent, 10 + 2 * line, 300, 10 + 3 * line), 0);
    // Scrolled by a line, the first paragraph is gone and the second moves up.
    Clear();
    EXPECT_TRUE(Draw_Text_Page(canvas, 10, 10, 300, 200, two, line));
    EXPECT_EQ(Lit(0, 0, 400, 10 + line), 0);
    EXPECT_GT(Lit(0, 10 + line, 400, 10 + 2 * line), 0);
    // Running past the window's bottom.
    std::vector<std::string> many(20, "A paragraph of a few words");
    EXPECT_FALSE(Draw_Text_Page(canvas, 10, 10, 300, 100, many, 0));
    EXPECT_TRUE(Draw_Text_Page(canvas, 10, 10, 300, 100, many, 40 * line));
    // A word wider than the page is left out, not cut.
    Clear();
    EXPECT_TRUE(Draw_Text_Page(canvas, 10, 10, 40, 200, {"Supercalifragilistic"}, 0));
    EXPECT_EQ(Lit(0, 0, 400, 300), 0);
}

TEST(Fonts, Centred_Texts_Stay_On_The_Screen) {
    struct Case {
        int32_t x, width, left;
    };
    const Case cases[] = {
        {512, 100, 462},   // centred
        {20, 100, 0},      // would start left of the screen
        {1000, 100, 924},  // would end right of it
        {50, 100, 0},      {974, 100, 924},  // exactly at either edge
        {512, 1100, 0},    // wider than the screen
    };
    for (const Case& c : cases) EXPECT_EQ(Centred_Text_Left(c.x, c.width, 1024), c.left) << c.x << " " << c.width;
}
