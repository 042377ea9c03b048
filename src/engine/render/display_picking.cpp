// From the screen into the world: the pick ray, points on a plane of the system, the object under
// the mouse.
#include <cmath>
#include <numbers>

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/render_settings.h"
#include "foundation/matrix_routines.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

using platform::video::TD3DTransformState;

namespace {

// A vertical field of view of pi/3 (60 degrees); only its half-angle's tangent is used.
constexpr double Field_Of_View = std::numbers::pi / 3;
// The length of the pick segment along the unit ray direction, far enough to reach anything in the
// system.
constexpr double Pick_Length = 999999.0;
// The side of the square 0..1000 on which the pick plane is defined and within which
// Screen_To_World's check accepts hits.
constexpr float Play_Area = 1000.0f;

// Only these six class IDs can be picked; Object_Under_Mouse skips every other class.
bool Is_Pickable(uint8_t class_id) {
    switch (class_id) {
        case 1: case 2: case 4: case 11: case 13: case 14: return true;
        default: return false;
    }
}

}  // namespace

void TDisplay_Object::Screen_Point_To_Ray(int32_t x, int32_t y, TD3DVector& near_point, TD3DVector& far_point) {
    const double w = Direct_X.Viewport().width, h = Direct_X.Viewport().height;
    const double aspect = h / w;
    const double t = std::tan(Field_Of_View * 0.5);
    // Maps the pixel to view space at depth 1. With an 800 x 600 viewport, t = tan(30°) ≈ 0.577
    // and x = 800 give dx = 0.577 · 1 · 800/600 ≈ 0.770; x = 400 gives 0.
    const double dx = t * (x / (w / 2) - 1.0) / aspect;
    // Screen y grows downward, so y = 0 gives dy = +t and y = h gives -t.
    const double dy = t * (1.0 - y / (h / 2));
    const double f = render::Back_Clipping_Plane();
    TD3DMatrix view, inverse;
    // Without a device the view matrix keeps its default-constructed value.
    if (platform::video::TD3DDevice* device = Device())
        device->GetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
    // The inverse view takes the view-space points back to world space.
    Matrix_Invert(view, inverse);
    Matrix_Transform_Point(inverse, TD3DVector{float(dx), float(dy), 1.0f}, near_point);
    // The far point is the near direction scaled by the back clipping distance, so both points lie
    // on the same ray through the eye.
    Matrix_Transform_Point(inverse, TD3DVector{float(dx * f), float(dy * f), float(f)}, far_point);
}

bool TDisplay_Object::Screen_To_World(int32_t x, int32_t y, double height, double& world_x, double& world_y,
                                      bool check) {
    const TD3DViewport7& vp = Direct_X.Viewport();
    // Widened to int64_t so the comparison with the viewport's size stays signed; x equal to the
    // width still passes.
    if (x < 0 || y < 0 || int64_t(x) > int64_t(vp.width) || int64_t(y) > int64_t(vp.height)) return false;
    TD3DVector near_point, far_point, hit;
    Screen_Point_To_Ray(x, y, near_point, far_point);
    const float z = float(height);
    // The three points span the horizontal plane z = height. The intersection fails, and so does
    // the call, when the ray misses that plane.
    if (!Line_Plane_Intersect(near_point, far_point, {0, 0, z}, {Play_Area, 0, z}, {Play_Area, Play_Area, z}, hit))
        return false;
    // Written as positive comparisons, so a NaN hit also fails the check.
    if (check && !(hit.x >= 0 && hit.x <= Play_Area && hit.y >= 0 && hit.y <= Play_Area)) return false;
    world_x = hit.x;
    world_y = hit.y;
    return true;
}

bool TDisplay_Object::Screen_Point_To_World(int32_t x, int32_t y, double& world_x, double& world_y) {
    // Uses height 10 and accepts hits outside the play area.
    return Screen_To_World(x, y, 10.0, world_x, world_y, false);
}

bool TDisplay_Object::Mouse_World_Pos(double& world_x, double& world_y) {
    int32_t x = 0, y = 0;
    Get_Mouse_Pos(x, y);
    // Same height as Screen_Point_To_World, but hits must fall inside the 1000 x 1000 square.
    return Screen_To_World(x, y, 10.0, world_x, world_y, true);
}

bool TDisplay_Object::Mouse_World_Pos_At(double& world_x, double& world_y, double height) {
    int32_t x = 0, y = 0;
    Get_Mouse_Pos(x, y);
    return Screen_To_World(x, y, height, world_x, world_y, false);
}

Object_ID TDisplay_Object::Object_Under_Mouse(Object_ID skip_id) {
    int32_t x = 0, y = 0;
    Get_Mouse_Pos(x, y);
    const TD3DViewport7& vp = Direct_X.Viewport();
    // A pointer off the viewport, or no object list, means no object.
    if (x < 0 || y < 0 || int64_t(x) > int64_t(vp.width) || int64_t(y) > int64_t(vp.height) || !Space_Object_List)
        return 0;
    TD3DVector near_point, far_point;
    Screen_Point_To_Ray(x, y, near_point, far_point);
    const TD3DVector direction = Vector_Normalize(far_point - near_point);
    // The sentinel is larger than any expected camera distance, so the first hit always replaces
    // it.
    double best = 9999999999.0;
    Object_ID result = 0;
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i) {
        const TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object || !Is_Pickable(object->Get_Class_ID()) || object->ID == skip_id) continue;
        double fraction = 0;
        TD3DVector hit;
        // Only a yes/no hit test. The fraction and hit point are not used afterwards.
        if (!Segment_Sphere_Intersect(near_point, direction, object->Position, Pick_Length, object->Radius, fraction, hit))
            continue;
        const double distance = object->Distance_To_Camera();
        // The winner is the hit object nearest the camera, not the one nearest along the ray; the
        // strict < keeps the earlier list index on a tie.
        if (distance < best) best = distance, result = object->ID;
    }
    return result;
}

void TDisplay_Object::Get_Mouse_Pos(int32_t& x, int32_t& y) {
    // Off the window counts as outside every viewport.
    if (!Direct_X.Video().Cursor_Position(x, y)) x = y = -1;
}
