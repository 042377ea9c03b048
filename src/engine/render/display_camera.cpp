// Viewport and overlay metrics, the camera's screen projection of points, spheres and objects.
#include <algorithm>

#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "foundation/game_singletons.h"
#include "foundation/matrix_routines.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/checked.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

using platform::video::TD3DTransformState;

namespace {

// Sentinels showing that no projected corner has set a side. Low values start high and high values
// start low, so the first real value replaces them through min and max.
constexpr int32_t Start_Low = 9999, Start_High = -9999;

// Maps clip space to pixels, with y flipped. For example, with width 640 and x 0, clip x of -1
// gives pixel 0 and +1 gives pixel 640.
TD3DMatrix Viewport_Matrix(const TD3DViewport7& v) {
    TD3DMatrix m;
    m.m[0][0] = float(v.width) / 2;
    m.m[1][1] = -float(v.height) / 2;
    m.m[2][2] = v.max_z - v.min_z;
    m.m[3][0] = float(v.x) + float(v.width) / 2;
    m.m[3][1] = float(v.y) + float(v.height) / 2;
    m.m[3][2] = v.min_z;
    m.m[3][3] = 1;
    return m;
}

}  // namespace

int32_t TDisplay_Object::Screen_Width() const { return platform::Range_Checked<int32_t>(Direct_X.Viewport().width); }
int32_t TDisplay_Object::Screen_Height() const { return platform::Range_Checked<int32_t>(Direct_X.Viewport().height); }
// A sheet whose picture failed keeps the overlay's own size, so that the HUD stays in place.
int32_t TDisplay_Object::Overlay_Width() const {
    if (!f_src_ui_overlay) return 0;
    return f_src_ui_overlay->Active() ? f_src_ui_overlay->Width : Overlay_Sheet_Width;
}
int32_t TDisplay_Object::Overlay_Height() const {
    if (!f_src_ui_overlay) return 0;
    return f_src_ui_overlay->Active() ? f_src_ui_overlay->Height : Overlay_Sheet_Height;
}
int32_t TDisplay_Object::Overlay_X() const {
    // The overlay is centred across the screen. For example, a screen 800 wide with an overlay 640
    // wide gives x = 80.
    return f_src_ui_overlay ? Screen_Width() / 2 - Overlay_Width() / 2 : 0;
}
// The overlay sits on the bottom edge of the screen.
int32_t TDisplay_Object::Overlay_Y() const { return f_src_ui_overlay ? Screen_Height() - Overlay_Height() : 0; }

bool TDisplay_Object::Project_Point(const TD3DMatrix& world, const TD3DMatrix& view, const TD3DMatrix& projection,
                                    const TD3DMatrix& viewport, double x, double y, double z, double& sx, double& sy) {
    TD3DVector4 v;
    Make_Vector4(v, float(x), float(y), float(z), 1.0f);
    TD3DVector4 r;
    Matrix_Transform_Vector4(world, v, r);
    Matrix_Transform_Vector4(view, r, v);
    Matrix_Transform_Vector4(projection, v, r);
    // At or behind the eye (w <= 0) nothing is inside; NaN fails every test.
    if (!(r.w > 0 && -r.w <= r.x && r.x <= r.w && -r.w <= r.y && r.y <= r.w)) return false;
    Matrix_Transform_Vector4(viewport, r, v);
    sx = double(v.x) / v.w;
    sy = double(v.y) / v.w;
    return true;
}

bool TDisplay_Object::Sphere_Screen_Rect(const TD3DVector& centre, bool need_all, TRect& rect, double radius) {
    platform::video::TD3DDevice* device = Device();
    if (!device) return false;
    TD3DMatrix world, view, projection;
    device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, world);
    device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
    const TD3DViewport7& vp = Direct_X.Viewport();
    const TD3DMatrix viewport = Viewport_Matrix(vp);
    int32_t left = Start_Low, top = Start_Low, right = Start_High, bottom = Start_High;
    // The four corners lie on the camera's up and left axes, one radius out from the centre. This
    // gives a square that faces the camera.
    const TD3DVector u = Camera_Up_Axis * float(radius), l = Camera_Left_Axis * float(radius);
    double sx = 0, sy = 0;
    auto project = [&](const TD3DVector& p) { return Project_Point(world, view, projection, viewport, p.x, p.y, p.z, sx, sy); };
    // The first corner sets right and top outright. The other three widen the box with min and max
    // against the sentinels.
    if (project(centre + u - l)) right = int32_t(sx), top = int32_t(sy);
    if (project(centre + u + l)) left = int32_t(std::min<double>(left, sx)), top = int32_t(std::min<double>(top, sy));
    if (project(centre - u + l))
        left = int32_t(std::min<double>(left, sx)), bottom = int32_t(std::max<double>(bottom, sy));
    if (project(centre - u - l))
        right = int32_t(std::max<double>(right, sx)), bottom = int32_t(std::max<double>(bottom, sy));
    const bool left_unset = left == Start_Low, top_unset = top == Start_Low;
    const bool right_unset = right == Start_High, bottom_unset = bottom == Start_High;
    // With need_all, every side must come from a projected corner. Otherwise at least one side
    // must.
    if (need_all ? (left_unset || top_unset || right_unset || bottom_unset)
                 : (left_unset && top_unset && right_unset && bottom_unset))
        return false;
    // Sides that no corner set fall back to the viewport's edges.
    if (left_unset) left = 0;
    if (top_unset) top = 0;
    if (right_unset) right = int32_t(vp.width);
    if (bottom_unset) bottom = int32_t(vp.height);
    // A box whose sides crossed is rejected rather than returned inverted.
    if (left > right || top > bottom) return false;
    rect = TRect{left, top, right, bottom};
    return true;
}

bool TDisplay_Object::Object_Screen_Rect(Object_ID id, bool need_all, TRect& rect) {
    const TSpace_Object* object = Space_Object_List ? Space_Object_List->Find_By_ID(id) : nullptr;
    // A missing object list or object gives false, and rect is left untouched.
    return object && Sphere_Screen_Rect(object->Position, need_all, rect, object->Radius);
}

bool TDisplay_Object::Waypoint_Screen_Rect(bool need_all, TRect& rect) {
    // A radius of 2.5 matches the waypoint sprite's visibility test.
    return Sphere_Screen_Rect(Waypoint, need_all, rect, 2.5);
}
