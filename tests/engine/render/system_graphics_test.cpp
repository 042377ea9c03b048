// Per-system graphics: the map's sky box, stars, waypoint and light, the meshes' and presets'
// textures (the campaign's copy first), the effects, and their release on leaving.

#include <gtest/gtest.h>

#include "engine/device/wdirectx.h"
#include "gamedata/bitmap_effects.h"
#include "render_fixture.h"

namespace {

using render_test::Render_Fixture;
using render_test::Write_Picture;

class System_Graphics_Test : public ::testing::Test {
protected:
    // Writes 8 x 8 placeholders for the six sky faces, the empty-space and star pictures, the
    // waypoint and one fire effect. It then makes "Home" the current map (number 1).
    System_Graphics_Test() {
        for (const char* face : {"L", "R", "F", "B", "T", "D", "SkyboxEmptySpace", "BackgroundStars"})
            Write_Picture(f.folder, std::string("Images/Stellar/") + face + ".bmp", 8, 8, 0x203040);
        Write_Picture(f.folder, "Images/Effects/Waypoint.bmp", 8, 8, 0xFFFFFF);
        Write_Picture(f.folder, "Images/Effects/fire.bmp", 8, 8, 0xFF8000);
        TCampaign_Map& map = f.world.campaign.Add_Test_Map("Home");
        // The list is in L R T D F B order, while the quads are checked in L R F B T D order at
        // 447. The test therefore fixes how list positions map onto quads.
        map.Skybox_Bitmaps = {"L.bmp", "R.bmp", "T.bmp", "D.bmp", "F.bmp", "B.bmp"};
        map.Star_Ambient_Color = 0x101010, map.Star_Diffuse_Color = 0xFFEECC, map.Star_Specular_Color = 0x808080;
        f.world.campaign.Current_Map_Number = 1;
        Free_Bitmap_Effects();
        // Bitmap effects are counted from 1, so index 0 is left empty and the count is 1.
        Bitmap_Effects.resize(2);
        Bitmap_Effects[1] = std::make_unique<TBitmap_Effect>();
        Bitmap_Effects[1]->Bitmap_Filename = "fire.bmp";
        Bitmap_Effect_Count = 1;
    }
    ~System_Graphics_Test() override { Free_Bitmap_Effects(); }

    TTexture_Key Key(int32_t slot) {
        // Get_Texture_Key leaves key at 0 when the slot holds no texture, so 0 means none.
        TTexture_Key key = 0;
        f.textures->Get_Texture_Key(uint16_t(slot), key);
        return key;
    }
    TTexture_Key Key_Of_File(const std::string& game_path) { return f.dx->GetTextureByName(game_path).id; }

    Render_Fixture f;
};

TEST_F(System_Graphics_Test, The_Map_Gives_Its_Sky_Box_Stars_Waypoint_And_Light) {
    f.machine.Background_Detail_High = false;
    TDisplay_Object& d = *f.display;
    d.Load_Campaign_Map_Graphics();
    const char* faces[] = {"L", "R", "F", "B", "T", "D"};  // quads 1..6
    for (int32_t q = 1; q <= 6; ++q) {
        SCOPED_TRACE(faces[q - 1]);
        EXPECT_NE(Key(d.Skybox_Quads[q].Texture_Slot), 0u);
        // Each quad's texture must be the one loaded for its own face file, looked up by the
        // backslash game path.
        EXPECT_EQ(Key(d.Skybox_Quads[q].Texture_Slot),
                  Key_Of_File(f.Game_Path(std::string("Images\\Stellar\\") + faces[q - 1] + ".bmp")));
    }
    EXPECT_NE(Key(d.Star_Texture), 0u);
    EXPECT_NE(Key(d.Waypoint_Texture), 0u);
    // The map's star diffuse and ambient colours reach the main window's light; specular is not
    // checked.
    EXPECT_EQ(f.main_window.Light_Diffuse, 0xFFEECCu);
    EXPECT_EQ(f.main_window.Light_Ambient, 0x101010u);
}

TEST_F(System_Graphics_Test, Leaving_Clears_The_Sky_Box_And_Effects_But_Keeps_Stars) {
    TDisplay_Object& d = *f.display;
    d.Load_Campaign_Map_Graphics();
    d.Load_Bitmap_Effect_Graphics();
    const int32_t fire = Bitmap_Effects[1]->Texture_Slot;
    EXPECT_NE(Key(fire), 0u);
    // Removal clears the sky-box slots and the effect's slot and texture, but the star and
    // waypoint keys survive.
    d.Remove_All_Loaded_Graphics();
    for (int32_t q = 1; q <= TDisplay_Object::Skybox_Quad_Count; ++q) EXPECT_EQ(d.Skybox_Quads[q].Texture_Slot, 0);
    EXPECT_EQ(Bitmap_Effects[1]->Texture_Slot, 0);
    EXPECT_EQ(Key(fire), 0u);
    EXPECT_NE(Key(d.Star_Texture), 0u);
    EXPECT_NE(Key(d.Waypoint_Texture), 0u);
    // Loaded again, group 7 is found by name and nothing grows.
    const int32_t count = f.textures->Count();
    d.Load_Campaign_Map_Graphics();
    d.Load_Bitmap_Effect_Graphics();
    // Loading twice more must reuse slots rather than add entries.
    EXPECT_EQ(f.textures->Count(), count);
}

TEST_F(System_Graphics_Test, Mesh_Textures_Come_From_The_Campaign_First_And_Bad_Ones_Draw_Untextured) {
    // Campaign A has its own 16 x 16 hull, which must win over the shared 8 x 8 one.
    Write_Picture(f.folder, "Campaigns/A/Images/hull.bmp", 16, 16, 0x00FF00);
    Write_Picture(f.folder, "Images/hull.bmp", 8, 8, 0xFF0000);
    Write_Picture(f.folder, "Images/shared.bmp", 8, 8, 0x0000FF);
    f.folder.Write("Images/broken.bmp", "BM broken");
    f.paths.Set_Campaign_Directory("A");
    auto& presets = f.world.campaign.Preset_List;
    // Five names: one in the campaign, one missing, one unreadable, and one shared file listed
    // twice.
    presets.Texture_Names = {"hull.bmp", "nowhere.bmp", "broken.bmp", "shared.bmp", "shared.bmp"};
    f.display->Load_XFile_Texture_Graphics();
    ASSERT_EQ(presets.Assigned_Names, presets.Texture_Names);
    const std::vector<int32_t>& h = presets.Assigned_Handles;
    ASSERT_EQ(h.size(), 5u);
    ASSERT_GT(h[0], 0);
    const auto* hull = f.dx->GetSurfaceInfo(h[0] - 1);  // handles count from 1
    ASSERT_NE(hull, nullptr);
    EXPECT_NE(hull->name.find("Campaigns\\A\\"), std::string::npos);
    // The missing file and the undecodable one both get handle 0, which means untextured.
    EXPECT_EQ(h[1], 0);
    EXPECT_EQ(h[2], 0);
    EXPECT_GT(h[3], 0);
    EXPECT_EQ(h[4], h[3]);  // one texture for both
    f.display->Remove_All_Loaded_Graphics();
    // Removing the graphics releases the hull's surface on the device too.
    EXPECT_EQ(f.dx->GetSurfaceInfo(h[0] - 1), nullptr);
}

}  // namespace
