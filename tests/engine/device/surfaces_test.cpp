/*
 * Exercises the device's surface layer against the fake display: the folder-confined media lookup,
 * how CreateNewSurface shares, counts and numbers entries, how textures are sized and keyed, how
 * the mesh device names surfaces, and how the surface, palette, clipper and texture components
 * behave through start, stop, deactivation and a refused mode change. Each device test builds its
 * own Started fixture, so it begins with a running device whose program folder holds only the two
 * fixture pictures. The one test that changes the global Exe_Directory saves it first and restores
 * it at its end, so later tests see the old value.
 */
#include <gtest/gtest.h>

#include "engine/device/d3d_file_object.h"
#include "engine/device/media_file.h"
#include "engine/device/palette_clipper.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/device/wdirectx_mesh_device.h"
#include "fake_video_system.h"
#include "foundation/program_strings.h"
#include "started_device.h"
#include "support/temp_folder.h"

using namespace engine::device;
using namespace device_test;


// A name is looked up only inside the folder it is joined to, each part matched without regard to
// case: the campaign's folder, the common one, the program folder. A full path the game built from
// its program folder is taken as it stands; any other name leading out (Leads_Out_Of_Folder) is
// never looked up.
TEST(Find_Media_File, Looks_A_Name_Up_Only_Inside_Its_Folder) {
    // The root holds the program folder "game", a "tests" folder that becomes Exe_Directory, and
    // decoys outside both: Secret.jpg at the top and in "gamex", a sibling whose name starts with
    // "game".
    test_support::Temp_Folder root;
    // Back.JPG differs in case from every name asked for it. "Back..Old.jpg" checks that a double
    // dot inside a name is not taken as a step up. "C:Readme.jpg" really exists, yet asking for it
    // must still fail.
    for (const char* file : {"game/Images/UI/Back.JPG", "game/Images/UI/Front.jpg", "game/Campaign/Images/UI/back.jpg",
                             "game/Images/UI/Back..Old.jpg", "game/Readme.jpg", "game/C:Readme.jpg",
                             "tests/Images/Stellar/Cloud.bmp", "Secret.jpg", "gamex/Secret.jpg"})
        root.Write(file, "x");
    const std::string top = root.Path().string();
    // The trailing separator matches the form the device's Program_Folder has in the fixture.
    const std::string program = top + "/game/";
    // The folder the game's paths start at, as the tests' program folders have it apart from the
    // device's.
    const std::string saved_exe = Exe_Directory;
    // Pointing Exe_Directory at "tests" lets a full path built from it count as one of the game's
    // own paths.
    Exe_Directory = top + "/tests/";
    struct Case {
        std::string name;
        const char* found;  // below the temporary folder, or nullptr
    };
    // "ui\\back.jpg" exists under both the campaign folder and the common folder, so its expected
    // result fixes the search order. The backslash form of top is a rooted path, and "gamex"
    // checks that a shared name prefix does not count as being inside "game".
    const Case cases[] = {
        {"ui\\back.jpg", "game/Campaign/Images/UI/back.jpg"},  // the campaign's copy first
        {"UI\\FRONT.JPG", "game/Images/UI/Front.jpg"},
        {"ui\\none.jpg", nullptr},
        {"readme.JPG", "game/Readme.jpg"},  // as it stands, in the program folder
        {"UI\\Back..Old.jpg", "game/Images/UI/Back..Old.jpg"},
        // The game's own full paths.
        {program + "Images\\UI\\back.jpg", "game/Images/UI/Back.JPG"},
        {Exe_Directory + "Images\\Stellar\\CLOUD.bmp", "tests/Images/Stellar/Cloud.bmp"},
        // Names leading out.
        {"..\\..\\Secret.jpg", nullptr},
        {"..\\Secret.jpg", nullptr},
        {"UI\\..\\..\\..\\Secret.jpg", nullptr},
        {top + "/Secret.jpg", nullptr},
        {"\\" + top.substr(1) + "\\Secret.jpg", nullptr},
        {top + "/gamex/Secret.jpg", nullptr},
        {program + "..\\Secret.jpg", nullptr},
        {Exe_Directory + "..\\Secret.jpg", nullptr},
        {"C:Readme.jpg", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // The arguments are the name, the common image subfolder, the campaign's image subfolder
        // and the program folder, which both subfolders are joined to.
        const auto found = Find_Media_File(c.name, "images\\", "campaign\\images\\", program);
        if (c.found) {
            // The expected path is joined to root.Path() so it has the same form as the one
            // returned; the streamed name shows which case failed.
            EXPECT_EQ(found, std::optional<std::string>((root.Path() / c.found).string())) << c.name;
        } else {
            EXPECT_EQ(found, std::nullopt) << c.name;
        }
    }
    // Put back so later tests see the Exe_Directory they started with.
    Exe_Directory = saved_exe;
}

TEST(CreateNewSurface, A_Name_Already_Loaded_Is_Shared_And_Counted) {
    Started s;
    // With the third argument false, a later request whose name differs only in case returns this
    // same entry.
    const int a = s.dx->CreateNewSurface("UI\\Back.bmp", 0, false, 0, TdxSurfaceType::dxstImage,
                                         TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0xFF00FF, 0, 0, 0);
    ASSERT_GE(a, 0) << s.dx->LastError();
    const int b = s.dx->CreateNewSurface("ui\\back.BMP", 0, false, 0, TdxSurfaceType::dxstImage,
                                         TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0xFF00FF, 0, 0, 0);
    // b is a, so this entry now has two users.
    EXPECT_EQ(a, b);
    const int c = s.dx->CreateNewSurface("UI\\Back.bmp", 0, true, 0, TdxSurfaceType::dxstImage,
                                         TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0xFF00FF, 0, 0, 0);
    // With the third argument true, a new entry is made at a higher index even though the name is
    // already loaded.
    EXPECT_GT(c, a);
    // The name lookup ignores case and returns the newer entry c, not a.
    EXPECT_EQ(s.dx->IndexOfSurface("UI\\BACK.bmp"), c);

    // The first user's release leaves it for the second.
    s.dx->DestroySurface(a);
    ASSERT_NE(s.dx->GetSurfaceInfo(a), nullptr);
    // The second release drops the count to zero and removes the info.
    s.dx->DestroySurface(a);
    EXPECT_EQ(s.dx->GetSurfaceInfo(a), nullptr);
    // An empty 10 x 10 surface needs no file, so its index shows only how the next slot is picked.
    const int d = s.dx->CreateNewSurface("", 0, true, 0, TdxSurfaceType::dxstEmptyImage,
                                         TddSurfaceDimension::sdExact, TdxMemoryType::dxmtAuto, 0, 0, 0, 10, 10);
    EXPECT_EQ(d, c + 1);  // never the emptied slot
}

TEST(CreateNewSurface, A_Missing_File_Is_Reported_And_The_Device_Keeps_Running) {
    Started s;
    const int index = s.dx->CreateNewSurface("Nothing.bmp", 0, false, 0, TdxSurfaceType::dxstImage,
                                             TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0, 0, 0, 0);
    EXPECT_EQ(index, -1);
    // A missing file is recorded in LastError, with the method and file named first and the reason
    // after, instead of stopping the device, as the next line checks.
    EXPECT_EQ(s.dx->LastError(), "TDirectX.CreateNewSurface Nothing.bmp (0x0x0) File not found\rOther");
    EXPECT_TRUE(s.dx->Active());
}

TEST(CreateNewSurface, Textures_Are_Rounded_And_Transparent_Black_Gets_Alpha) {
    Started s;
    // The 100 x 60 Stone picture is loaded as a texture with transparent black.
    const int index = s.dx->CreateNewSurface("Stone.bmp", d3dTRANSPARENTBLACK, false, 0, TdxSurfaceType::dxstTexture,
                                             TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0, 0, 0, 0);
    ASSERT_GE(index, 0) << s.dx->LastError();
    TWDirectDrawBasicSurface* surface = s.dx->GetSurfaceInterface(index);
    // The 100 x 60 picture comes back as a 128 x 128 texture.
    EXPECT_EQ(surface->Width(), 128);
    EXPECT_EQ(surface->Height(), 128);
    EXPECT_TRUE(surface->HasAlpha());
    // The grey corner becomes opaque (alpha FF), while the black at (64, 64) reads as 0 in every
    // channel, alpha included.
    EXPECT_EQ(surface->Memory()->Pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(surface->Memory()->Pixel(64, 64), 0x00000000u);
    // The texture is also registered under its file name, and that lookup ignores case too.
    EXPECT_TRUE(s.dx->GetTextureByName("stone.bmp"));
}

TEST(CreateNewSurface, The_Mesh_Device_Gives_The_Surface_List_Index_Or_Minus_One) {
    Started s;
    TWDirectX_Mesh_Device device(*s.dx);
    // The mesh device returns the surface list index itself, or -1 on failure.
    const int32_t back = device.CreateNewSurface("UI\\Back.bmp");
    const int32_t stone = device.CreateNewSurface("Stone.bmp");
    ASSERT_GE(back, 0) << s.dx->LastError();
    ASSERT_GE(stone, 0) << s.dx->LastError();
    EXPECT_NE(back, stone);
    EXPECT_EQ(s.dx->GetSurfaceInfo(back)->name, "UI\\Back.bmp");
    EXPECT_EQ(s.dx->GetSurfaceInfo(stone)->name, "Stone.bmp");
    EXPECT_EQ(device.CreateNewSurface("stone.BMP"), stone);  // already loaded: the same entry
    EXPECT_EQ(device.CreateNewSurface("Nothing.bmp"), -1);
    // Meshes name a surface by its index + 1: the first surface made is 1, and 0 is none.
    EXPECT_EQ(back, 0);
    EXPECT_TRUE(device.GetSurfaceInterface(back + 1));
    EXPECT_EQ(device.GetSurfaceInterface(back + 1), s.dx->GetTexture(back));
    EXPECT_EQ(device.GetSurfaceInterface(stone + 1), s.dx->GetTexture(stone));
    EXPECT_FALSE(device.GetSurfaceInterface(0));

    // A mesh whose material names the first surface made draws with its texture.
    TCD3DFileObject mesh(&device, "quad");
    // One triangle on the z = 0 plane is enough to get Render to set a texture.
    const TD3DVector corners[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetMeshGeometry(corners, 1);
    const std::array<uint32_t, 3> triangle{0, 1, 2};
    // Face 0 uses material 0, which the next lines point at the first surface.
    mesh.AddFace(0, std::span(&triangle, 1));
    TD3DMaterial7 opaque;
    opaque.diffuse = {1, 1, 1, 1};
    mesh.SetMaterial(0, opaque, back + 1, "");
    // Earlier calls are cleared so that only Render's calls are counted.
    s.video.device->Clear_Calls();
    mesh.Render(false);
    const auto textures = s.video.device->Calls_Of(test_support::Recorded_D3D_Call::Kind::SetTexture);
    // Exactly one SetTexture call, carrying back's texture, shows that the material's index + 1
    // was resolved to the right surface.
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->texture, s.dx->GetTexture(back));
}

TEST(TWDirectDrawSurface, Empty_Surfaces_Are_Numbered_And_Pictures_Blit_With_Their_Key) {
    Started s;
    TWDirectDrawSurface first(&s.owner), second(&s.owner);
    first.SurfaceDimension = second.SurfaceDimension = TddSurfaceDimension::sdExact;
    first.Width = second.Width = 8;
    first.Height = second.Height = 8;
    first.Start(*s.dx);
    second.Start(*s.dx);
    // Empty surfaces are named "Empty-" followed by a counter, in the order they are started.
    EXPECT_EQ(s.dx->GetSurfaceInfo(first.SurfaceIndex())->name, "Empty-0");
    EXPECT_EQ(s.dx->GetSurfaceInfo(second.SurfaceIndex())->name, "Empty-1");

    TWDirectDrawSurface picture(&s.owner);
    picture.UseFile = true;
    picture.Image = "UI\\Back.bmp";
    picture.SurfaceDimension = TddSurfaceDimension::sdFromFile;
    // Magenta, the picture's fill, becomes the key, so only its green corner is opaque.
    picture.SetColorKey(0xFF00FF);
    picture.Start(*s.dx);
    ASSERT_TRUE(picture.Active()) << s.dx->LastError();
    // With sdFromFile the component takes its size from the file: 64 x 32.
    EXPECT_EQ(picture.Width, 64);
    EXPECT_EQ(picture.Height, 32);

    TWDirectDrawBasicSurface& back = s.dx->BackSurface();
    // Filling with (0, 0, 64) gives the 0x000040 that the keyed pixels should show.
    back.Fill(back.RGBToPixel(0, 0, 64));
    back.Draw(10, 20, *picture.DDBS());
    const auto& memory = *s.video.back;
    // Drawn at (10, 20), the picture's top-left pixel lands on (10, 20).
    EXPECT_EQ(memory.Pixel(10, 20) & 0xFFFFFF, 0x00FF00u);  // the picture's corner
    EXPECT_EQ(memory.Pixel(11, 20) & 0xFFFFFF, 0x000040u);  // key: the back buffer shows through
    // (73, 51) is 10 + 63, 20 + 31, the picture's last pixel, which is magenta and so keyed.
    EXPECT_EQ(memory.Pixel(73, 51) & 0xFFFFFF, 0x000040u);
    uint32_t* address = nullptr;
    // Column 64 is one past the last column of the 64-wide picture, so the lock is refused.
    EXPECT_FALSE(picture.DDBS()->LockPixel(64, 0, address));
    EXPECT_EQ(picture.DDBS()->FormatText(), "64 x 32 x 32");
    EXPECT_EQ(picture.DDBS()->MaskText(), "R:00ff0000 G:0000ff00 B:000000ff A:00000000 ");
    // Stopping the component releases its surface, and DDBS() then returns null.
    picture.Stop();
    EXPECT_EQ(picture.DDBS(), nullptr);
}

TEST(TWDirectDrawSurface, Surfaces_Keep_Their_Pictures_Across_Deactivation) {
    Started s;
    TWDirectDrawSurface picture(&s.owner);
    picture.UseFile = true;
    picture.Image = "UI\\Back.bmp";
    picture.SurfaceDimension = TddSurfaceDimension::sdFromFile;
    picture.Start(*s.dx);
    s.dx->AppDeactivate();
    s.dx->ActivateAll();
    s.dx->AppActivate();
    // After this sequence, the surface still holds the file's green corner.
    EXPECT_EQ(picture.DDBS()->Memory()->Pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
}

TEST(TWDirectDrawSurface, Another_Video_Mode_Is_Refused_On_A_Running_Device_And_Every_Surface_Keeps_Its_Picture) {
    Started s;
    // A sheet, a dialog's background and a blank work surface, as the renderer and a dialog hold them.
    auto picture = [&](const char* file) {
        auto p = std::make_unique<TWDirectDrawSurface>(&s.owner);
        p->UseFile = true;
        p->Image = file;
        p->SurfaceDimension = TddSurfaceDimension::sdFromFile;
        p->SetColorKey(0xFF00FF);
        p->Start(*s.dx);
        return p;
    };
    auto sheet = picture("UI\\Back.bmp");
    auto background = picture("Stone.bmp");
    TWDirectDrawSurface scratch(&s.owner);
    scratch.SurfaceDimension = TddSurfaceDimension::sdExact;
    scratch.Width = scratch.Height = 16;
    scratch.Start(*s.dx);
    ASSERT_TRUE(sheet->Active() && background->Active() && scratch.Active()) << s.dx->LastError();

    // Another video mode asked for on the running device: no restart under the surfaces.
    const int32_t mode = s.dx->SelectedVideoMode();
    // At least two modes are needed for another one to exist.
    ASSERT_GT(s.dx->VideoModeCount(), 1);
    // Asks for whichever of modes 0 and 1 is not the current one.
    s.dx->SelectVideoMode(mode == 0 ? 1 : 0);
    ASSERT_TRUE(s.dx->Active()) << s.dx->LastError();
    // The request is refused: the device is still active and the mode is unchanged.
    EXPECT_EQ(s.dx->SelectedVideoMode(), mode);

    struct Expected {
        TWDirectDrawSurface* surface;
        int32_t width, height;
        uint32_t corner;
    };
    // Only the two file pictures are checked pixel by pixel, because scratch has no picture to
    // compare.
    for (const Expected& e : {Expected{sheet.get(), 64, 32, 0x00FF00u}, Expected{background.get(), 100, 60, 0x808080u}}) {
        ASSERT_TRUE(e.surface->Active()) << e.surface->Image;
        ASSERT_NE(e.surface->DDBS(), nullptr) << e.surface->Image;
        EXPECT_EQ(e.surface->DDBS()->Width(), e.width) << e.surface->Image;
        EXPECT_EQ(e.surface->DDBS()->Height(), e.height) << e.surface->Image;
        EXPECT_EQ(e.surface->DDBS()->Memory()->Pixel(0, 0) & 0xFFFFFF, e.corner) << e.surface->Image;
    }
    ASSERT_NE(scratch.DDBS(), nullptr);
    EXPECT_EQ(scratch.DDBS()->Width(), 16);
    // Freed afterwards, each gives back only its own surface.
    background.reset();
    ASSERT_NE(sheet->DDBS(), nullptr);
    EXPECT_EQ(sheet->DDBS()->Memory()->Pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
}

TEST(Palette_And_Clipper, Start_Once_And_The_Grey_Ramp) {
    Started s;
    TWDirectDrawPalette palette(&s.owner);
    // Entry 128 holds 128 in red and blue and no flags, a point on the grey ramp set up at
    // construction.
    EXPECT_EQ(palette.Palette_Entries[128].red, 128);
    EXPECT_EQ(palette.Palette_Entries[128].blue, 128);
    EXPECT_EQ(palette.Palette_Entries[128].flags, 0);
    TWDirectDrawClipper clipper(&s.owner);
    int window = 0;
    clipper.SetHWnd(&window);
    // Before Start the window is not kept, so SetHWnd has to be called again once the clipper is
    // active.
    EXPECT_EQ(clipper.Window(), nullptr);  // inactive: nothing
    clipper.Start(*s.dx);
    // A second Start leaves the clipper active.
    clipper.Start(*s.dx);
    EXPECT_TRUE(clipper.Active());
    clipper.SetHWnd(&window);
    EXPECT_EQ(clipper.Window(), &window);
    s.dx->StopAll();
    s.dx->StartAll();
    // The palette was never started directly; StartAll started it because it belongs to the
    // device's owner.
    EXPECT_TRUE(palette.Active());  // started with the device's owner
}

TEST(TWDirect3DTexture, A_Missing_Texture_Stays_Inactive_And_The_Device_Runs_On) {
    Started s;
    TWDirect3DTexture missing(&s.owner), stone(&s.owner);
    missing.Image = "Gone.bmp";
    // This name differs in case from the file Stone.bmp.
    stone.Image = "stone.BMP";
    stone.Flags = d3dTRANSPARENTBLACK;
    missing.Start(*s.dx);
    stone.Start(*s.dx);
    // The missing texture stays inactive, and the device keeps running.
    EXPECT_FALSE(missing.Active());
    EXPECT_TRUE(s.dx->Active());
    ASSERT_TRUE(stone.Active()) << s.dx->LastError();
    EXPECT_EQ(stone.GetSurface(), s.dx->GetSurfaceInterface(stone.SurfaceIndex()));
    const int index = stone.SurfaceIndex();
    // Stopping the texture removes its entry, so its index no longer has info.
    stone.Stop();
    EXPECT_EQ(s.dx->GetSurfaceInfo(index), nullptr);
}
