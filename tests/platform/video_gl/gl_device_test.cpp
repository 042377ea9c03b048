// The GL display under the off-screen driver: start at 1024 x 768, draw 3D and 2D into the back
// buffer, read it back and look at pixels at known places.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <utility>

#include "platform/image/decoded_image.h"
#include "platform/video/d3d_view_math.h"
#include "platform/video/font.h"
#include "platform/video/gl_d3d_device.h"
#include "platform/video/gl_video_system.h"
#include "platform/video/memory_surface.h"
#include "support/gl_driver.h"
#include "support/temp_folder.h"

using namespace platform::video;

namespace {

// Clear colour in 0xRRGGBB form; the checks below mask pixels to 24 bits before comparing with it.
constexpr uint32_t Background = 0x000040;
// Colour key: pixels of this colour in a keyed picture are not copied.
constexpr uint32_t Magenta = 0xFF00FF;

struct RGB {
    int r, g, b;
};
// 0xRRGGBB into channels, so 0xC86432 gives r=200, g=100, b=50.
RGB Split(uint32_t p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }

class GL_Display : public ::testing::Test {
protected:
    // Each step needs the one before it, and each is an ASSERT, so a failure stops SetUp before
    // the device is used.
    void SetUp() override {
        test_support::Keep_GL_Driver_Loaded();
        ASSERT_TRUE(video.Open_Driver(0));
        ASSERT_TRUE(video.Has_3D());
        ASSERT_EQ(video.Set_Cooperative_Level(false), D3D_OK);
        ASSERT_EQ(video.Create_Primary(1024, 768), D3D_OK) << video.Error_Text(video.Create_Primary(1024, 768));
        ASSERT_EQ(video.Create_Render_Target(1024, 768), D3D_OK);
        ASSERT_EQ(video.Create_Depth_Buffer({24, 8}), D3D_OK);
        ASSERT_EQ(video.Attach_Depth_Buffer(), D3D_OK);
        ASSERT_EQ(video.Create_Device(0), D3D_OK);
        device = video.Device();
        ASSERT_NE(device, nullptr);
        // The viewport covers the whole 1024 x 768 target, with depth from 0 to 1.
        device->SetViewport({0, 0, 1024, 768, 0, 1});
    }

    // Row-major with a stride of 1024, so (18, 28) is index 28*1024+18 = 28690; valid only after
    // Capture has filled pixels.
    uint32_t At(int x, int y) const { return pixels[size_t(y) * 1024 + size_t(x)]; }
    void Capture() {
        uint32_t w = 0, h = 0;
        // Replaces pixels with the current back buffer; its size must match the mode set up in
        // SetUp.
        ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
        ASSERT_EQ(w, 1024u);
        ASSERT_EQ(h, 768u);
    }

    TGL_Video_System video{"Kestrune test"};
    // Borrowed from video, which hands it out; it is not freed here.
    TD3DDevice* device = nullptr;
    std::vector<uint32_t> pixels;
};

}  // namespace

TEST_F(GL_Display, Lists_What_The_Display_Offers) {
    EXPECT_EQ(video.Enumerate_Drivers().size(), 1u);
    const auto modes = video.Enumerate_Modes();
    // A 1024 x 768 mode at 32 bits must be among the modes offered.
    EXPECT_NE(std::find(modes.begin(), modes.end(), TVideo_Mode_Info{false, 1024, 768, 32}), modes.end());
    const auto devices = video.Enumerate_Devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].name.empty());
    const auto depths = video.Enumerate_Depth_Formats(0);
    ASSERT_EQ(depths.size(), 2u);
    // The depth formats come in this order: {24, 8} first, then {16, 0}.
    EXPECT_EQ(depths[0], (TDepth_Format{24, 8}));
    EXPECT_EQ(depths[1], (TDepth_Format{16, 0}));
}

TEST_F(GL_Display, Draws_3D_And_2D_Into_One_Back_Buffer) {
    ASSERT_EQ(video.Clear({0, 0, 1024, 768}, Background, true), D3D_OK);

    TD3DMatrix view, projection;
    // The camera sits at z = -10 looking at the origin with y up; the other tests use the same
    // view.
    ASSERT_EQ(Set_View_Matrix(view, {0, 0, -10}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
    ASSERT_EQ(Set_Projection_Matrix(projection, float(M_PI / 3), 0.75f, 1.0f, 1000.0f), D3D_OK);
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
    ASSERT_EQ(device->BeginScene(), D3D_OK);

    // A lit, textured quad in the middle, facing the camera, with a white point light behind it.
    TMemory_Surface stone(4, 4);
    stone.Fill_Rect({0, 0, 4, 4}, 0xC86432);
    // A point light at the camera's position with constant attenuation 1 lights the quad with full
    // white diffuse.
    TD3DLight7 light;
    light.type = TD3DLightType::D3DLIGHT_POINT;
    light.diffuse = {1, 1, 1, 1};
    light.position = {0, 0, -10};
    light.attenuation0 = 1;
    light.range = 1000;
    device->SetLight(0, light);
    device->LightEnable(0, true);
    TD3DMaterial7 material;
    Init_Material(material, 1, 1, 1, 1);
    device->SetMaterial(material);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 1);
    // No ambient term, so the middle pixel shows only diffuse light on the texture colour.
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, 0);
    device->SetTexture(0, stone.Texture(*video.Uploader()));
    // A 2 x 2 quad at z = 0 whose normals point toward the camera.
    const TD3DVertex quad[4] = {
        {-1, 1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 1, 0}, {1, -1, 0, 0, 0, -1, 1, 1}, {-1, -1, 0, 0, 0, -1, 0, 1}};
    // Two triangles sharing the diagonal from vertex 0 to vertex 2; the other draws reuse this
    // list.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, quad, indices), D3D_OK);

    // An alpha-tested sprite on the left: its left half is transparent.
    TMemory_Surface sprite(2, 1, true);
    // The first texel has alpha 0 and the second full alpha, so alpha testing drops the left half.
    sprite.Pixels()[0] = 0x00FFFF00;
    sprite.Pixels()[1] = 0xFF00FFFF;
    // Marks the new content so the next Texture call uploads it.
    sprite.Changed();
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 0);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, 1);
    // Texels pass only with alpha of at least 128, so alpha 0 is discarded and alpha 255 is drawn.
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF, 128);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC, uint32_t(TD3DCmpFunc::D3DCMP_GREATEREQUAL));
    device->SetTexture(0, sprite.Texture(*video.Uploader()));
    TD3DMatrix left = Identity_D3D_Matrix();
    // The translation row of the world matrix: the sprite is moved 3 units left.
    left.m[3][0] = -3;
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, left);
    auto lit = [](float x, float y, float u, float v, uint32_t colour) {
        TD3DLVertex vertex;
        vertex.x = x, vertex.y = y, vertex.tu = u, vertex.tv = v, vertex.color = colour;
        return vertex;
    };
    const TD3DLVertex sprite_quad[4] = {lit(-1, 1, 0, 0, 0xFFFFFFFF), lit(1, 1, 1, 0, 0xFFFFFFFF),
                                        lit(1, -1, 1, 1, 0xFFFFFFFF), lit(-1, -1, 0, 1, 0xFFFFFFFF)};
    ASSERT_EQ(device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, sprite_quad, indices), D3D_OK);
    // Turned off again so the quad drawn next is not alpha-tested.
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, 0);

    // A pre-lit quad on the right with lighting on: ambient x material, its own colour ignored.
    TD3DMatrix right = Identity_D3D_Matrix();
    right.m[3][0] = 3;
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, right);
    // No texture, so only the lit colour shows.
    device->SetTexture(0, {});
    // With the light off and lighting on, the colour is ambient times material: 0x80 times (1,
    // 0.5, 0.25) is about (128, 64, 32), as checked at 481.
    device->LightEnable(0, false);
    Init_Material(material, 1, 0.5f, 0.25f, 1);
    device->SetMaterial(material);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 1);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, 0x00808080);
    const TD3DLVertex white_quad[4] = {lit(-1, 1, 0, 0, 0xFFFFFFFF), lit(1, 1, 1, 0, 0xFFFFFFFF),
                                       lit(1, -1, 1, 1, 0xFFFFFFFF), lit(-1, -1, 0, 1, 0xFFFFFFFF)};
    ASSERT_EQ(device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, white_quad, indices), D3D_OK);
    ASSERT_EQ(device->EndScene(), D3D_OK);

    // 2D: a 64 x 32 picture keyed on magenta, blitted at (10, 20), and a line of text over it.
    TMemory_Surface picture(64, 32);
    picture.Fill_Rect({0, 0, 64, 32}, Magenta);
    picture.Fill_Rect({8, 8, 24, 16}, 0x00FF00);
    picture.Set_Color_Key(Magenta);
    TDD_Surface& back = *video.Back_Surface();
    // Same-size copy: 64 x 32 to 64 x 32 at (10, 20), so source (8, 8) lands at (18, 28).
    ASSERT_EQ(back.Blt({10, 20, 74, 52}, picture, {0, 0, 64, 32}), D3D_OK);
    auto font = TFont::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    ASSERT_NE(font, nullptr);
    // White text, so its pixels are the only bright-red ones near (200, 20).
    back.Text_Out(200, 20, "Kestrune", *font, 0xFFFFFF);

    Capture();
    // The mesh: lit texture colour in the middle.
    const RGB mesh = Split(At(512, 384));
    EXPECT_GT(mesh.r, 150);
    EXPECT_GT(mesh.g, 60);
    EXPECT_LT(mesh.g, 140);
    EXPECT_LT(mesh.b, 90);
    // The sprite: transparent left half, opaque cyan right half.
    EXPECT_EQ(At(278, 384) & 0xFFFFFF, Background);
    EXPECT_EQ(At(345, 384) & 0xFFFFFF, 0x00FFFFu);
    EXPECT_EQ(At(378, 384) & 0xFFFFFF, 0x00FFFFu);
    // The pre-lit quad: 0x80 ambient x (1, 0.5, 0.25).
    const RGB ambient = Split(At(1024 - 312, 384));
    EXPECT_NEAR(ambient.r, 128, 3);
    EXPECT_NEAR(ambient.g, 64, 3);
    EXPECT_NEAR(ambient.b, 32, 3);
    // The blit: key pixels show the background, the picture's block lands at (18, 28).
    EXPECT_EQ(At(10, 20) & 0xFFFFFF, Background);
    // The green block covers x 18 to 33 and y 28 to 35; (34, 36) and (17, 27) lie just outside it.
    EXPECT_EQ(At(18, 28) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(At(33, 35) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(At(34, 36) & 0xFFFFFF, Background);
    EXPECT_EQ(At(17, 27) & 0xFFFFFF, Background);
    // No key-coloured pixel may reach the back buffer anywhere.
    for (uint32_t p : pixels) ASSERT_NE(p & 0xFFFFFF, Magenta);
    // The text: some of its pixels are lit, nothing outside its line.
    int bright = 0;
    // Counts pixels with red above 200 inside the text's box; the background has no red, so only
    // the text can supply them.
    for (int y = 20; y < 20 + font->Height(); ++y)
        for (int x = 200; x < 200 + font->Text_Width("Kestrune"); ++x)
            if (Split(At(x, y)).r > 200) ++bright;
    EXPECT_GT(bright, 40);
    // Five pixels past the end of the text on its row must still be background.
    EXPECT_EQ(At(199 + font->Text_Width("Kestrune") + 5, 25) & 0xFFFFFF, Background);

    // The capture as a file reads back the same.
    test_support::Temp_Folder folder;
    const std::string file = folder.Path() / "capture.bmp";
    ASSERT_TRUE(Capture_Back_Buffer(video, file));
    const auto loaded = platform::image::Load_Image_File(file);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The saved file must hold the same pixel as the captured buffer at (18, 28).
    EXPECT_EQ(loaded.image.Pixel(18, 28), pixels[28 * 1024 + 18]);

    EXPECT_EQ(video.Flip(), D3D_OK);
}

TEST_F(GL_Display, A_Surface_Is_Uploaded_Again_Only_When_It_Changed) {
    TMemory_Surface surface(8, 8);
    // The first call uploads the surface and returns a non-empty handle.
    const TTexture_Handle first = surface.Texture(*video.Uploader());
    EXPECT_TRUE(first);
    // With no change, the same handle comes back without a new texture.
    EXPECT_EQ(surface.Texture(*video.Uploader()), first);
    const uint64_t version = surface.Version();
    // Any drawing bumps the version, which is how the next Texture call knows to upload again.
    surface.Fill_Rect({0, 0, 2, 2}, 0x123456);
    EXPECT_NE(surface.Version(), version);
    // The content is uploaded again into the texture already held, so the handle stays the same.
    EXPECT_EQ(surface.Texture(*video.Uploader()), first);  // same texture, new content
}

TEST_F(GL_Display, Gamma_Applies_At_Flip_Without_Touching_The_Back_Buffer) {
    video.Clear({0, 0, 1024, 768}, 0x808080, true);
    TGamma_Ramp dark = TGamma_Ramp::Identity();
    // A ramp that maps every level to 0.
    for (int i = 0; i < 256; ++i) dark.red[i] = dark.green[i] = dark.blue[i] = 0;
    video.Set_Gamma_Ramp(dark);
    EXPECT_EQ(video.Flip(), D3D_OK);
    Capture();
    // The back buffer still holds the cleared grey, so the ramp is applied only when the frame is
    // shown.
    EXPECT_EQ(At(100, 100) & 0xFFFFFF, 0x808080u);
    video.Set_Gamma_Ramp(TGamma_Ramp::Identity());
    EXPECT_TRUE(video.Gamma_Ramp().Is_Identity());
}

// The device keeps the client arrays, the model-view matrix and the current colour and normal it
// gave GL, and names a later vertex of the same array instead of giving the arrays again. A frame
// of mixed draws must come out exactly as when every draw starts from a freshly restored state.
TEST_F(GL_Display, Kept_GL_State_Draws_The_Same_Pixels_As_A_Fresh_State) {
    // Restore_GL_State is on the GL device type only; this cast relies on Device() returning one.
    auto& gl_device = static_cast<TGL_D3D_Device&>(*device);
    TD3DMatrix view, projection;
    ASSERT_EQ(Set_View_Matrix(view, {0, 0, -10}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
    ASSERT_EQ(Set_Projection_Matrix(projection, float(M_PI / 3), 0.75f, 1.0f, 1000.0f), D3D_OK);
    TMemory_Surface stone(4, 4);
    stone.Fill_Rect({0, 0, 2, 4}, 0xC86432);
    // Two colours side by side, so a texture drawn mirrored or turned gives other pixels.
    stone.Fill_Rect({2, 0, 4, 4}, 0x3264C8);
    TMemory_Surface picture(8, 8);
    picture.Fill_Rect({0, 0, 8, 8}, 0x40C040);
    auto lit = [](float x, float y, uint32_t colour) {
        TD3DLVertex v;
        // Texture coordinates follow the corner: right gives u = 1, bottom gives v = 1.
        v.x = x, v.y = y, v.tu = x > 0 ? 1.0f : 0.0f, v.tv = y > 0 ? 0.0f : 1.0f, v.color = colour;
        return v;
    };
    // Four pre-lit quads one after the other in one array, and one more on its own.
    std::vector<TD3DLVertex> strip;
    for (int q = 0; q < 4; ++q)
        for (auto [x, y] : {std::pair{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}})
            strip.push_back(lit(x * 0.5f + float(q) - 1.5f, y * 0.5f + 2.0f, 0xFF000000u | uint32_t(0x30 * (q + 1)) << 16 | 0x80));
    const TD3DLVertex alone[4] = {lit(-1, 1, 0xFF20E020), lit(1, 1, 0xFFE02020), lit(1, -1, 0xFF2020E0),
                                  lit(-1, -1, 0xFFFFFFFF)};
    const TD3DVertex mesh[4] = {
        {-1, 1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 1, 0}, {1, -1, 0, 0, 0, -1, 1, 1}, {-1, -1, 0, 0, 0, -1, 0, 1}};
    const TD3DVertex tilted[4] = {{-1, 1, 0, 0.6f, 0, -0.8f, 0, 0},
                                  {1, 1, 0, 0.6f, 0, -0.8f, 1, 0},
                                  {1, -1, 0, -0.6f, 0, -0.8f, 1, 1},
                                  {-1, -1, 0, -0.6f, 0, -0.8f, 0, 1}};
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    const std::span<const TD3DLVertex> quads(strip);

    // Every piece of state is set again at the start, so both frames begin alike and only the
    // restoring in draw differs.
    auto frame = [&](bool fresh) {
        video.Clear({0, 0, 1024, 768}, Background, true);
        device->SetViewport({0, 0, 1024, 768, 0, 1});
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Identity_D3D_Matrix());
        TD3DLight7 light;
        light.type = TD3DLightType::D3DLIGHT_DIRECTIONAL;
        light.diffuse = {1, 1, 1, 1};
        light.direction = {0.3f, -0.2f, 1};
        device->SetLight(0, light);
        device->LightEnable(0, true);
        TD3DMaterial7 material;
        Init_Material(material, 1, 0.8f, 0.6f, 1);
        device->SetMaterial(material);
        device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, 0x00303030);
        // No culling, so the winding of the quads cannot hide any of them.
        device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_NONE));
        ASSERT_EQ(device->BeginScene(), D3D_OK);
        auto draw = [&](auto&& call) {
            // In the fresh run every draw starts from restored GL state; in the kept run the
            // device reuses what it left in GL.
            if (fresh) gl_device.Restore_GL_State();
            ASSERT_EQ(call(), D3D_OK);
        };
        auto world = [&](float x, float y) {
            TD3DMatrix m = Identity_D3D_Matrix();
            m.m[3][0] = x, m.m[3][1] = y;
            device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, m);
        };
        auto state = [&](TD3DRenderStateType s, uint32_t v) { device->SetRenderState(s, v); };
        using RS = TD3DRenderStateType;
        using PT = TD3DPrimitiveType;
        // Lit mesh, textured; then pre-lit quads without lighting, following on in one array.
        state(RS::D3DRENDERSTATE_LIGHTING, 1);
        device->SetTexture(0, stone.Texture(*video.Uploader()));
        world(-3, -1);
        draw([&] { return device->DrawIndexedPrimitive(PT::D3DPT_TRIANGLELIST, mesh, indices); });
        state(RS::D3DRENDERSTATE_LIGHTING, 0);
        world(0, 0);
        // Quads 0, 1 and 3 of the same array, skipping 2, so a later draw names an earlier quad.
        for (size_t q : {0u, 1u, 3u}) draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, quads.subspan(4 * q, 4)); });
        // A 2D blit in the middle of the scene.
        ASSERT_EQ(video.Back_Surface()->Blt({900, 700, 940, 740}, picture, {0, 0, 8, 8}), D3D_OK);
        // An earlier quad of the array, a quad of another array, an indexed draw of the array.
        draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, quads.subspan(8, 4)); });
        world(0, -2.5f);
        device->SetTexture(0, {});
        draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, std::span<const TD3DLVertex>(alone)); });
        world(0, -4);
        // The indexed draw is given quad 1 of the array again, after quad 2.
        draw([&] { return device->DrawIndexedPrimitive(PT::D3DPT_TRIANGLELIST, quads.subspan(4, 4), indices); });
        // The unlit mesh (white) after coloured vertices, then pre-lit with lighting on (ambient x material).
        world(3, -1);
        // Plain vertices with lighting off, after coloured vertices: they must come out white, not
        // in the last vertex colour.
        draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, std::span<const TD3DVertex>(mesh)); });
        state(RS::D3DRENDERSTATE_LIGHTING, 1);
        world(3, 1.5f);
        // A pre-lit quad with lighting on, whose vertex colour must be ignored.
        draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, quads.subspan(12, 4)); });
        world(-3, 1.5f);
        // Tilted normals make the directional light shade this mesh unevenly.
        draw([&] { return device->DrawPrimitive(PT::D3DPT_TRIANGLEFAN, std::span<const TD3DVertex>(tilted)); });
        ASSERT_EQ(device->EndScene(), D3D_OK);
        Capture();
    };
    frame(false);
    const std::vector<uint32_t> kept = pixels;
    frame(true);
    size_t differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != kept[i];
    // Not one pixel may differ between the kept-state frame and the fresh one.
    EXPECT_EQ(differing, 0u);
    // The frame drew something of each kind.
    std::set<uint32_t> colours(kept.begin(), kept.end());
    // More than 8 distinct colours shows the draws really put different things on screen.
    EXPECT_GT(colours.size(), 8u);
}

TEST_F(GL_Display, A_Form_Shown_While_The_Device_Runs_Leaves_Its_Texture_And_The_Back_Buffer) {
    ASSERT_EQ(video.Clear({0, 0, 1024, 768}, Background, true), D3D_OK);
    TMemory_Surface stone(4, 4);
    stone.Fill_Rect({0, 0, 4, 4}, 0xC86432);
    // The texture is bound before the form is shown, so it must still be bound afterwards.
    device->SetTexture(0, stone.Texture(*video.Uploader()));

    TMemory_Surface form(64, 48);
    form.Fill_Rect({0, 0, 64, 48}, 0x00FF00);
    // Showing a form in the middle of drawing must not change the device's GL state or the back
    // buffer.
    ASSERT_TRUE(video.Show_Picture(form));

    // The device draws on with the texture it was given.
    TD3DMatrix view, projection;
    ASSERT_EQ(Set_View_Matrix(view, {0, 0, -10}, {0, 0, 0}, {0, 1, 0}), D3D_OK);
    ASSERT_EQ(Set_Projection_Matrix(projection, float(M_PI / 3), 0.75f, 1.0f, 1000.0f), D3D_OK);
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 0);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    auto lit = [](float x, float y, float u, float v) {
        TD3DLVertex vertex;
        vertex.x = x, vertex.y = y, vertex.tu = u, vertex.tv = v, vertex.color = 0xFFFFFFFF;
        return vertex;
    };
    const TD3DLVertex quad[4] = {lit(-1, 1, 0, 0), lit(1, 1, 1, 0), lit(1, -1, 1, 1), lit(-1, -1, 0, 1)};
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, quad, indices), D3D_OK);
    ASSERT_EQ(device->EndScene(), D3D_OK);
    Capture();
    // Lighting off and white vertices give the texture's colour exactly.
    EXPECT_EQ(At(512, 384) & 0xFFFFFF, 0xC86432u);
    // The form's green is not left in the back buffer.
    EXPECT_EQ(At(20, 20) & 0xFFFFFF, Background);
}

TEST(GL_Form_Window, A_Form_Before_The_Device_Opens_The_Display_Itself) {
    test_support::Keep_GL_Driver_Loaded();
    TGL_Video_System video("Kestrune test");
    // No device has been created yet, so the display is still closed.
    ASSERT_FALSE(video.Is_Open());
    TMemory_Surface form(328, 434);
    form.Fill_Rect({0, 0, 328, 434}, 0xD4D0C8);
    EXPECT_TRUE(video.Show_Picture(form));
    EXPECT_TRUE(video.Is_Open());
    TMemory_Surface empty(0, 0);
    // A 0 x 0 picture is refused.
    EXPECT_FALSE(video.Show_Picture(empty));
}
