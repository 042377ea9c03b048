// The backdrop pass: sky box, dust, background stars, the map grid with its debug overlays and the
// waypoint, drawn before the objects.
#include <cmath>
#include <span>

#include "engine/render/display_object.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture_list.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

using platform::video::TD3DBlend;
using platform::video::TD3DCmpFunc;
using platform::video::TD3DDevice;
using platform::video::TD3DPrimitiveType;
using platform::video::TD3DRenderStateType;
using platform::video::TD3DTransformState;
using platform::video::TTexture_Handle;

namespace {

constexpr TD3DColor Dust_Colour = 0x969696;       // RGB(150, 150, 150)
constexpr TD3DColor Grid_Colour = 0x0000C8;       // RGB(0, 0, 200)
constexpr TD3DColor Cell_Colour = 0x00C800;       // RGB(0, 200, 0)
constexpr TD3DColor Path_Colour = 0xFAFA00;       // RGB(250, 250, 0), path mark 1
constexpr TD3DColor Visited_Colour = 0x969600;    // RGB(150, 150, 0), path mark 2
constexpr TD3DColor Marker_Colour = 0xC80000;     // RGB(200, 0, 0)
constexpr float Grid_Z = 10.0f;
constexpr float Cell_Z = 10.0f - 0.01f;
// Counts only grow by 2 (a line) or 8 (an outline), so they stay even. A line started below 1998,
// or an outline started below 1992, therefore ends at no more than 2000 vertices.
constexpr int32_t Line_Limit = 1998;   // grid lines stop here
constexpr int32_t Outline_Limit = 1992;  // an outline of 8 vertices only below this
constexpr double Cell_Range = 100.0;
// With additive sprites, texels whose alpha is below 8 are dropped by the alpha test.
constexpr uint32_t Sprite_Alpha_Ref = 8;

// Appends vertices to the backdrop's line buffer.
class TLine_Buffer {
public:
    // Line writes at n_ without looking at the span's size. The callers' checks against Line_Limit
    // and Outline_Limit are what keep writes inside Line_Vertices.
    explicit TLine_Buffer(std::span<TD3DLVertex> vertices) : vertices_(vertices) {}
    int32_t Count() const { return n_; }
    void Line(float x1, float y1, float x2, float y2, float z, TD3DColor colour) {
        vertices_[size_t(n_++)] = Make_D3DLVertex(x1, y1, z, colour, 0, 0, 0);
        vertices_[size_t(n_++)] = Make_D3DLVertex(x2, y2, z, colour, 0, 0, 0);
    }
    // The four edges of (X1, Y1)-(X2, Y2).
    void Outline(float x1, float y1, float x2, float y2, float z, TD3DColor colour) {
        Line(x1, y1, x2, y1, z, colour);
        Line(x2, y1, x2, y2, z, colour);
        Line(x2, y2, x1, y2, z, colour);
        Line(x1, y2, x1, y1, z, colour);
    }
    std::span<const TD3DLVertex> Used() const { return vertices_.first(size_t(n_)); }

private:
    std::span<TD3DLVertex> vertices_;
    int32_t n_ = 0;
};

TD3DMatrix Placed_Billboard(const TD3DMatrix& billboard, const TD3DVector& position) {
    // The billboard's rotation rows are kept, and row 3, the translation, is replaced by the
    // position. This places a camera-facing quad at that point.
    TD3DMatrix world = billboard;
    world.m[3][0] = position.x;
    world.m[3][1] = position.y;
    world.m[3][2] = position.z;
    return world;
}

void Add_Occupancy_Cells(TLine_Buffer& lines, const TSpace_Object& player) {
    const TOccupancy_Grid& grid = Space_Object_List->Grid();
    const float w = float(TOccupancy_Grid::Cell_Width), h = float(TOccupancy_Grid::Cell_Height);
    // Both loops include Columns() and Rows() themselves, so the last column and row indices are
    // visited too.
    for (int32_t c = 0; c <= grid.Columns(); ++c) {
        for (int32_t r = 0; r <= grid.Rows(); ++r) {
            const uint16_t mark = grid.Path_Mark(c, r);
            // Cells with neither a code nor a path mark draw nothing.
            if (grid.Code(c, r) == 0 && mark == 0) continue;
            const float x = float(c) * w, y = float(r) * h;
            // Only cells whose corner lies within 100 units of the player on both x and y are
            // outlined, which keeps the debug overlay local.
            if (!(std::fabs(x - player.Position.x) < Cell_Range && std::fabs(y - player.Position.y) < Cell_Range))
                continue;
            if (lines.Count() >= Outline_Limit) return;
            // Mark 1 is drawn in the path colour and mark 2 in the visited colour. Any other cell
            // with a code or mark is drawn in the plain cell colour.
            const TD3DColor colour = mark == 1 ? Path_Colour : mark == 2 ? Visited_Colour : Cell_Colour;
            lines.Outline(x, y, x + w, y + h, Cell_Z, colour);
        }
    }
}

// The grid, the sky box and the dust: written to depth, no blending, no lighting.
void Set_Opaque_Unlit_States(TDisplay_Object& d, bool perspective) {
    d.Set_Texture_Perspective(perspective);
    d.Set_ZWrite(true);
    d.Set_Alpha_Test(false);
    d.Set_Alpha_Blend(false);
    d.Set_Lighting(false);
}

// The texture of a texture-list slot on stage 0 (none for slot 0).
void Bind_Slot(TD3DDevice& device, TTexture_List& textures, int32_t slot) {
    TTexture_Key key = 0;
    // The key starts at 0, so slot 0 binds the null texture as stated. The same is true for any
    // slot the list leaves unset.
    textures.Get_Texture_Key(uint16_t(slot), key);
    device.SetTexture(0, TTexture_Handle{key});
}

// The stars and the waypoint: additive, no depth written, black texels cut away.
void Set_Additive_Sprite_States(TDisplay_Object& d) {
    d.Set_Lighting(false);
    d.Set_ZWrite(false);
    d.Set_Texture_Perspective(false);
    d.Set_Alpha_Blend(true);
    // ONE/ONE adds the sprite onto what is already drawn, so black texels add nothing, and depth
    // is not written.
    d.Set_Src_Blend(uint32_t(TD3DBlend::D3DBLEND_ONE));
    d.Set_Dest_Blend(uint32_t(TD3DBlend::D3DBLEND_ONE));
    d.Set_Alpha_Test(true);
    d.Set_Alpha_Ref(Sprite_Alpha_Ref);
    d.Set_Alpha_Func(uint32_t(TD3DCmpFunc::D3DCMP_GREATEREQUAL));
}

}  // namespace

void TDisplay_Object::Render_Scene_Backdrop() {
    TD3DDevice* device = Device();
    if (!device) return;
    // The sky box, dust and stars are skipped while the system map is open. The grid and waypoint
    // below are still drawn.
    if (!System_Map_Open) {
        Draw_Skybox();
        Draw_Dust_Field();
        Draw_Star_Sprites();
    }
    if (Game_Options && Game_Options->Show_Background_Grid) {
        Set_Opaque_Unlit_States(*this, true);
        device->SetTexture(0, TTexture_Handle{});
        TLine_Buffer lines(Line_Vertices);
        // Without a campaign the counts and size are 0. Each loop then draws a single zero-length
        // line at the origin.
        const int32_t across = Campaign ? Campaign->Squares_Across : 0;
        const int32_t down = Campaign ? Campaign->Squares_Down : 0;
        const float size = Campaign ? float(Campaign->Map_Square_Size) : 0.0f;
        // There are across+1 vertical and down+1 horizontal lines. For example, a 10x8 campaign
        // gives 11+9 = 20 lines, which is 40 vertices, far below the limit.
        for (int32_t i = 0; i <= across && lines.Count() < Line_Limit; ++i)
            lines.Line(float(i) * size, 0, float(i) * size, float(down) * size, Grid_Z, Grid_Colour);
        for (int32_t j = 0; j <= down && lines.Count() < Line_Limit; ++j)
            lines.Line(0, float(j) * size, float(across) * size, float(j) * size, Grid_Z, Grid_Colour);
        if (Game_Options->Show_Path_Grid && Space_Object_List)
            if (const TSpace_Object* player = Space_Object_List->Find_By_ID(Player_Ship_ID))
                Add_Occupancy_Cells(lines, *player);
        double mx = 0, my = 0;
        // A 2x2 red square marks the mouse's world position when it can be found and room is left.
        if (Mouse_World_Pos(mx, my) && lines.Count() < Outline_Limit)
            lines.Outline(float(mx - 1), float(my - 1), float(mx + 1), float(my + 1), Grid_Z, Marker_Colour);
        if (lines.Count() > 0) device->DrawPrimitive(TD3DPrimitiveType::D3DPT_LINELIST, lines.Used());
    }
    // A waypoint equal to the zero vector means no waypoint is set.
    if (Game_Options && Game_Options->Show_And_Set_Waypoint && !(Waypoint == Zero_Vector)) {
        TD3DMatrix saved;
        // The world transform is saved here and restored after the quad, so later passes see it
        // unchanged.
        device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
        Set_Additive_Sprite_States(*this);
        Bind_Slot(*device, Textures, Waypoint_Texture);
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Placed_Billboard(Billboard_Matrix, Waypoint));
        // The quad is ten times larger on the system map.
        const float s = System_Map_Open ? 25.0f : 2.5f;
        // The world transform now puts the origin at the waypoint, so the test at Zero_Vector
        // checks the waypoint itself. Its radius stays 2.5 whatever the quad's size.
        if (Is_Sphere_Visible(Zero_Vector, 2.5f)) {
            const TD3DLVertex quad[4] = {
                Make_D3DLVertex(-s, -s, 0, render::Lit_White, 0, 0, 1), Make_D3DLVertex(-s, s, 0, render::Lit_White, 0, 0, 0),
                Make_D3DLVertex(s, s, 0, render::Lit_White, 0, 1, 0), Make_D3DLVertex(s, -s, 0, render::Lit_White, 0, 1, 1)};
            device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, std::span<const TD3DLVertex>(quad),
                                         std::span<const uint16_t>(Quad_Index_List));
        }
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    }
}

void TDisplay_Object::Draw_Skybox() {
    TD3DDevice* device = Device();
    if (!device) return;
    Set_Opaque_Unlit_States(*this, false);
    // Depth testing is turned off so the sky box is never hidden by depth and never hides
    // anything.
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ZENABLE, 0);
    TD3DMatrix view;
    device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    TD3DMatrix turned = view;
    // The translation row of the view is cleared, so the box turns with the camera but never moves
    // away from it. The full view is restored at the end.
    turned.m[3][0] = turned.m[3][1] = turned.m[3][2] = 0;
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, turned);
    // Low background detail draws only the first six quads. The list is read from index 1.
    const int32_t count = render::Background_Detail_High() ? Skybox_Quad_Count : 6;
    for (int32_t i = 1; i <= count; ++i) {
        const TSkybox_Quad& quad = Skybox_Quads[i];
        Bind_Slot(*device, Textures, quad.Texture_Slot);
        device->DrawPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLESTRIP, std::span<const TD3DLVertex>(quad.Vertices));
    }
    // Depth testing is switched back on with 1 whatever UseZBuffer says.
    device->SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ZENABLE, 1);
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
}

void TDisplay_Object::Draw_Dust_Field() {
    TD3DDevice* device = Device();
    if (!device) return;
    Set_Opaque_Unlit_States(*this, true);
    device->SetTexture(0, TTexture_Handle{});
    // One point fewer than Dust_Point_Count is drawn.
    device->DrawPrimitive(TD3DPrimitiveType::D3DPT_POINTLIST,
                          std::span<const TD3DLVertex>(Dust_Vertices).first(Dust_Point_Count - 1));
}

void TDisplay_Object::Draw_Star_Sprites() {
    TD3DDevice* device = Device();
    if (!device) return;
    TD3DMatrix saved;
    device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
    Set_Additive_Sprite_States(*this);
    Bind_Slot(*device, Textures, Star_Texture);
    for (int32_t i = 1; i <= Star_Sprite_Count; ++i) {
        const TStar_Sprite& star = Star_Sprites[i];
        device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Placed_Billboard(Billboard_Matrix, star.Position));
        if (Is_Sphere_Visible(Zero_Vector, float(star.Size)))
            device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST,
                                         std::span<const TD3DLVertex>(star.Vertices),
                                         std::span<const uint16_t>(Quad_Index_List));
    }
    device->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, saved);
}

void TDisplay_Object::Build_Dust_Field() {
    const int32_t width = Campaign ? Campaign->System_Width : 1000;
    const int32_t height = Campaign ? Campaign->System_Height : 1000;
    for (TD3DLVertex& point : Dust_Vertices) {
        // Positions are drawn in tenths, so x lies between 0 and the system width. For example,
        // 0..10000 divided by 10 gives 0..1000.
        const float x = float(Random_Range(0, width * 10)) / 10.0f;
        const float y = float(Random_Range(0, height * 10)) / 10.0f;
        float z = float(Random_Range(200, 500)) / 10.0f;
        // When the 1..3 draw gives 1, the point goes to the other side of the plane, at -20..-50
        // instead of 20..50.
        if (Random_Range(1, 3) == 1) z = -float(Random_Range(200, 500)) / 10.0f;
        point = Make_D3DLVertex(x, y, z, Dust_Colour, Dust_Colour, 0, 0);
    }
}

bool TDisplay_Object::Is_Sphere_Visible(const TD3DVector& centre, float radius) {
    TD3DDevice* device = Device();
    if (!device) return false;
    uint32_t result = 0;
    // The sphere is tested against the device's current transforms, so callers set the world
    // transform first.
    if (device->ComputeSphereVisibility(std::span<const TD3DVector>(&centre, 1), std::span<const float>(&radius, 1), 0,
                                        std::span<uint32_t>(&result, 1)) != platform::video::D3D_OK)
        return false;
    // Any bit of the clip-intersection mask counts as not visible. A failed call also counts as
    // not visible.
    return (result & platform::video::D3DSTATUS_CLIPINTERSECTIONALL) == 0;
}
