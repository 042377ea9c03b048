// The texture list: slots by exact name, groups freed together, empty slots reused highest first,
// failed loads that still take a slot.

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

using render_test::Render_Fixture;
using render_test::Write_Picture;

class Texture_List_Test : public ::testing::Test {
protected:
    // Writes four valid 8 x 8 pictures plus a file that begins like a BMP but cannot be decoded.
    Texture_List_Test() {
        for (const char* name : {"a", "b", "c", "d"}) Write_Picture(f.folder, std::string("Images/") + name + ".bmp", 8, 8, 0x102030);
        f.folder.Write("Images/broken.bmp", "BM not a picture");
    }
    std::string Path(const std::string& name) { return f.Game_Path("Images\\" + name + ".bmp"); }
    TTexture_Key Key(int32_t slot) {
        TTexture_Key key = 0;
        f.textures->Get_Texture_Key(uint16_t(slot), key);
        return key;
    }
    Render_Fixture f;
};

TEST_F(Texture_List_Test, One_Name_Is_One_Slot_And_Letter_Case_Makes_Another) {
    TTexture_List& list = *f.textures;
    // Slots count from 1.
    const int32_t a = list.Load_Texture(Path("a"), 2, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(list.Load_Texture(Path("a"), 6, 1), a);  // group and flag of the second call ignored
    EXPECT_EQ(list.Group_Of(a), 2);
    // Only the case differs, yet this name gets a second slot, making 2 in all.
    const int32_t upper = list.Load_Texture(f.Game_Path("Images\\A.bmp"), 2, 0);
    EXPECT_NE(upper, a);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_NE(Key(a), 0u);
    EXPECT_GT(list.Get_Texture_Handle(a), 0);
}

TEST_F(Texture_List_Test, Freed_Slots_Are_Reused_Highest_First_Without_Growing) {
    TTexture_List& list = *f.textures;
    // Slots 1, 2 and 3 go to groups 6, 7 and 6.
    EXPECT_EQ(list.Load_Texture(Path("a"), 6, 0), 1);
    EXPECT_EQ(list.Load_Texture(Path("b"), 7, 1), 2);
    EXPECT_EQ(list.Load_Texture(Path("c"), 6, 0), 3);
    // Freeing group 6 empties slots 1 and 3 and sets their group to 0; slot 2 in group 7 keeps its
    // texture.
    list.Free_Group(6);
    EXPECT_EQ(Key(1), 0u);
    EXPECT_EQ(Key(3), 0u);
    EXPECT_NE(Key(2), 0u);
    EXPECT_EQ(list.Group_Of(3), 0);
    // The highest empty slot, 3, is reused first, then 1, so the count stays at 3.
    EXPECT_EQ(list.Load_Texture(Path("d"), 6, 0), 3);
    EXPECT_EQ(list.Load_Texture(Path("a"), 6, 0), 1);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(Texture_List_Test, A_Failed_Load_Still_Takes_A_Slot_Without_A_Texture) {
    TTexture_List& list = *f.textures;
    for (const std::string& file : {Path("missing"), Path("broken")}) {
        SCOPED_TRACE(file);
        // The slot is taken even though the load failed, with key 0 and handle 0.
        const int32_t slot = list.Load_Texture(file, 2, 0);
        EXPECT_GT(slot, 0);
        EXPECT_EQ(Key(slot), 0u);
        EXPECT_EQ(list.Get_Texture_Handle(slot), 0);
        // No live surface: the next load of the name takes a new slot.
        EXPECT_NE(list.Load_Texture(file, 2, 0), slot);
    }
}

TEST_F(Texture_List_Test, Slots_Outside_The_List_Answer_None_And_Free_Nothing) {
    TTexture_List& list = *f.textures;
    const int32_t a = list.Load_Texture(Path("a"), 1, 1);
    // -1 and 70000 pass through the uint16_t cast in Key as 65535 and 4464. Slot 2 lies past a
    // one-entry list, and slot 0 is never used. All of them answer 0, and freeing them leaves slot
    // 1 alone.
    for (int32_t slot : {0, -1, 2, 70000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Key(slot), 0u);
        EXPECT_EQ(list.Get_Texture_Handle(slot), 0);
        list.Free_Texture(slot);
    }
    EXPECT_NE(Key(a), 0u);
    // Free_All empties the list, so numbering starts again at 1.
    list.Free_All();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Load_Texture(Path("a"), 1, 1), 1);
}

}  // namespace
