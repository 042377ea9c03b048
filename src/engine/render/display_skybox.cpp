// The sky box, the background star sprites and the waypoint picture of a system.
#include <array>

#include "engine/render/display_object.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture_list.h"
#include "foundation/services/campaign_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"

namespace {

// Texture group numbers passed to Load_Texture: the box faces use one, and the star sprites and
// the waypoint use the other.
constexpr uint8_t Skybox_Group = 6, Star_Group = 7;
using render::Lit_White;

// A face of the box: vertex 1 (uv 0, 0), then the corners along its two edges, u from vertex 1 to
// vertex 3 and v from vertex 1 to vertex 2.
struct TFace {
    TD3DVector Corner, U_Edge, V_Edge;
};

// Left, Right, Front, Back, Top, Bottom on the unit box; each winds its front toward the inside.
std::array<TFace, 6> Faces(float h) {
    auto face = [h](TD3DVector v1, TD3DVector v2, TD3DVector v3) {
        return TFace{v1 * h, (v3 - v1) * h, (v2 - v1) * h};
    };
    return {{
        face({-1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}),
        face({1, 1, -1}, {1, -1, -1}, {1, 1, 1}),
        face({-1, -1, -1}, {-1, -1, 1}, {1, -1, -1}),
        face({-1, 1, 1}, {-1, 1, -1}, {1, 1, 1}),
        face({-1, 1, -1}, {-1, -1, -1}, {1, 1, -1}),
        face({1, 1, 1}, {1, -1, 1}, {-1, 1, 1}),
    }};
}

// The part u0..u1 x v0..v1 of a face, carrying a whole picture.
void Fill_Quad(TSkybox_Quad& quad, const TFace& f, float u0, float u1, float v0, float v1, int32_t slot) {
    auto at = [&f](float u, float v) { return f.Corner + f.U_Edge * u + f.V_Edge * v; };
    // Texture coordinates follow the corners, so the whole picture spans whatever part of the face
    // is chosen, a quarter as well as the full face.
    const TD3DVector p[4] = {at(u0, v0), at(u0, v1), at(u1, v0), at(u1, v1)};
    const float tu[4] = {0, 0, 1, 1}, tv[4] = {0, 1, 0, 1};
    quad.Texture_Slot = slot;
    for (int i = 0; i < 4; ++i) quad.Vertices[size_t(i)] = Make_D3DLVertex(p[i].x, p[i].y, p[i].z, Lit_White, 0, tu[i], tv[i]);
}

// Half the box's edge, scaled from the back clipping plane distance by a fixed factor, so the box
// grows with the view distance.
float Half_Size() { return float(render::Back_Clipping_Plane() * 1.1547005384 * 0.5); }

}  // namespace

void TDisplay_Object::Load_Skybox(const std::string& left, const std::string& right, const std::string& front,
                                  const std::string& back, const std::string& top, const std::string& bottom) {
    // High detail gives five quads per face; low detail gives one.
    if (render::Background_Detail_High()) {
        Build_Skybox_High(left, right, front, back, top, bottom);
    } else {
        Build_Skybox_Low(left, right, front, back, top, bottom);
    }
}

void TDisplay_Object::Build_Skybox_Low(const std::string& left, const std::string& right, const std::string& front,
                                       const std::string& back, const std::string& top, const std::string& bottom) {
    const std::array<const std::string*, 6> names{&left, &right, &front, &back, &top, &bottom};
    std::array<int32_t, 6> slots{};
    // Textures load in the order left, right, front, back, top, bottom, which matches the order
    // Faces returns.
    for (size_t i = 0; i < 6; ++i) slots[i] = Textures.Load_Texture(render::Stellar_Image_File(*names[i]), Skybox_Group, 0);
    const auto faces = Faces(Half_Size());
    // Low detail fills Skybox_Quads 1..6, one whole face each.
    for (size_t i = 0; i < 6; ++i) Fill_Quad(Skybox_Quads[int32_t(i) + 1], faces[i], 0, 1, 0, 1, slots[i]);
}

void TDisplay_Object::Build_Skybox_High(const std::string& left, const std::string& right, const std::string& front,
                                        const std::string& back, const std::string& top, const std::string& bottom) {
    const int32_t empty = Textures.Load_Texture(render::Stellar_Image_File("SkyboxEmptySpace.bmp"), Skybox_Group, 0);
    const std::array<const std::string*, 6> names{&left, &right, &front, &back, &top, &bottom};
    std::array<int32_t, 6> slots{};
    for (size_t i = 0; i < 6; ++i) slots[i] = Textures.Load_Texture(render::Stellar_Image_File(*names[i]), Skybox_Group, 0);
    const auto faces = Faces(Half_Size());
    for (size_t i = 0; i < 6; ++i) {
        // Face i owns quads 5i + 1 to 5i + 5, so Front (i = 2) fills 11..15 and the six faces fill
        // 1..30.
        const int32_t first = int32_t(i) * 5 + 1;
        // The four quarters of the face carry the empty-space texture.
        Fill_Quad(Skybox_Quads[first], faces[i], 0.0f, 0.5f, 0.0f, 0.5f, empty);
        Fill_Quad(Skybox_Quads[first + 1], faces[i], 0.5f, 1.0f, 0.0f, 0.5f, empty);
        Fill_Quad(Skybox_Quads[first + 2], faces[i], 0.0f, 0.5f, 0.5f, 1.0f, empty);
        Fill_Quad(Skybox_Quads[first + 3], faces[i], 0.5f, 1.0f, 0.5f, 1.0f, empty);
        // The system's own picture covers the middle half of each axis, 0.25..0.75, lying over the
        // four quarters.
        Fill_Quad(Skybox_Quads[first + 4], faces[i], 0.25f, 0.75f, 0.25f, 0.75f, slots[i]);
    }
}

void TDisplay_Object::Build_Star_Sprites() {
    // The star texture is read as a four-by-four grid of pictures.
    Star_Texture = Textures.Load_Texture(render::Stellar_Image_File("BackgroundStars.bmp"), Star_Group, 1);
    const int32_t width = Campaign ? Campaign->System_Width : 1000;
    const int32_t height = Campaign ? Campaign->System_Height : 1000;
    // Sprites are indexed from 1 to Star_Sprite_Count.
    for (int32_t i = 1; i <= Star_Sprite_Count; ++i) {
        TStar_Sprite& star = Star_Sprites[i];
        star.Size = Random_Range(3, 6);
        const int32_t picture = Random_Range(1, 16) - 1;
        // Picture 6 gives column 2 and row 1, so u0 = 0.5 and v0 = 0.25; each cell is a quarter of
        // the texture wide and high.
        const float u0 = float(picture % 4) / 4.0f, v0 = float(picture / 4) / 4.0f;
        // Positions spread 500 beyond each edge of the system, over a 1000 by 1000 system when no
        // campaign is loaded, and all stars lie at z 110.
        const float x = float(Random_Range(0, width + 1000) - 500);
        const float y = float(Random_Range(0, height + 1000) - 500);
        star.Position = TD3DVector{x, y, 110.0f};
        const float s = float(star.Size);
        // The corner at y = s takes v0, so the cell's top row sits at the sprite's top.
        star.Vertices = {Make_D3DLVertex(0, 0, 0, Lit_White, 0, u0, v0 + 0.25f), Make_D3DLVertex(0, s, 0, Lit_White, 0, u0, v0),
                         Make_D3DLVertex(s, s, 0, Lit_White, 0, u0 + 0.25f, v0),
                         Make_D3DLVertex(s, 0, 0, Lit_White, 0, u0 + 0.25f, v0 + 0.25f)};
    }
}

void TDisplay_Object::Load_Waypoint_Texture() {
    Waypoint_Texture = Textures.Load_Texture(render::Effects_Image_File("Waypoint.bmp"), Star_Group, 1);
}
