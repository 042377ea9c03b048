/*
 * Computes each frame's eye, look-at point and up vector from TCamera_State. Place_Camera first
 * builds the free placement from pan, offsets and zoom. Mode 9 instead takes the stored
 * free-camera position. Modes 1 to 8 replace the free placement with a view of the followed
 * object, found by ID, using its heading and the distances from Viewing_Distances_Of. Whenever the
 * eye comes from mode 9 or a followed object, Follow_Centre writes back pan X and Y so the free
 * placement continues from that spot.
 */
#include "engine/shell/camera_placement.h"

#include <cmath>
#include <numbers>

#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace engine::shell {

namespace {

// The point at distance D from (X, Y) along heading A, ships' convention.
void Along(double x, double y, double a, double d, double& px, double& py) {
    // Heading 0 points along +Y. For example, a = pi/2 and d = 10 from (0, 0) give (-10, 0).
    px = x - std::sin(a) * d;
    py = y + std::cos(a) * d;
}

// A zero in the ship's class data stands for the given default.
double Or_Default(uint16_t value, double fallback) { return value == 0 ? fallback : double(value); }

// Inverts the free placement. eye.x = Z*Cx*0.5 gives Cx = eye.x/0.5/Z, and eye.y = Z*Cy*0.5 + Z*D
// gives Cy = (eye.y - Z*D)/0.5/Z. With Z 1, D -25 and eye.y 25, Cy is 100.
void Follow_Centre(TCamera_State& c, const TD3DVector& eye) {
    c.Camera_Pan_X = float(double(eye.x) / 0.5 / double(c.Camera_Zoom));
    c.Camera_Pan_Y = float((double(eye.y) - double(c.Camera_Zoom) * double(c.Camera_Offset_Y)) / 0.5 /
                           double(c.Camera_Zoom));
}

}  // namespace

TViewing_Distances Viewing_Distances_Of(const TSpace_Object& object) {
    TViewing_Distances d;
    // Only ships carry distances, in entries 2 to 5 of View_Distances; any other object keeps the
    // struct's defaults.
    if (const auto* ship = dynamic_cast<const TShip*>(&object)) {
        d.side = Or_Default(ship->View_Distances[2], 10);
        d.overhead = Or_Default(ship->View_Distances[3], 50);
        d.behind = Or_Default(ship->View_Distances[4], 10);
        d.height = Or_Default(ship->View_Distances[5], 5);
    }
    return d;
}

TCamera_View Place_Camera(TCamera_State& c, const TSpace_Object_List* objects) {
    const double z = c.Camera_Zoom;
    TCamera_View v;
    // The eye sits over the pan centre, moved Z*D in Y and placed at -50 - Z*H in Z. With the
    // defaults (Z 1, Cx 0, Cy 100, D -25, H -15) the eye is (0, 25, -35), looking at (0, 50, 0).
    v.eye = {float(z * c.Camera_Pan_X * 0.5), float(z * c.Camera_Pan_Y * 0.5 + z * c.Camera_Offset_Y),
             float(-50.0 - z * c.Camera_Offset_Z)};
    v.at = {float(z * c.Camera_Pan_X * 0.5), float(z * c.Camera_Pan_Y * 0.5), 0.0f};

    // Mode 9 ignores any target and looks straight down the Z axis from the stored position.
    if (c.Camera_Mode == 9) {
        v.eye = c.Free_Camera_Position;
        v.at = {v.eye.x, v.eye.y, 0.0f};
        Follow_Centre(c, v.eye);
        return v;
    }
    TSpace_Object* target = nullptr;
    // If no target ID is set, following is off, no list is given or the ID is not found, the free
    // placement is returned and the centre is left alone.
    if (c.Camera_Target_ID >= 1 && c.Camera_Follow && objects) target = objects->Find_By_ID(c.Camera_Target_ID);
    if (!target) return v;

    const TD3DVector p = target->Position;
    v.eye = v.at = p;
    const double h = target->Get_Rotation_Z();
    const TViewing_Distances d = Viewing_Distances_Of(*target);
    const TD3DVector side_up{0, 0, -1};
    double x = p.x, y = p.y;
    switch (c.Camera_Mode) {
        case 1:
            // Keeps the free placement's Y offset and height but centres X on the object.
            v.eye = {p.x, float(p.y + z * c.Camera_Offset_Y), float(-50.0 - z * c.Camera_Offset_Z)};
            v.up = {0, 1, 0};
            break;
        case 2:
        case 3:
        case 4:
        case 5: {
            // Modes 2 to 5 turn the object's heading by 0, +90, -90 and 180 degrees, at the side
            // distance and at the object's own Z.
            const double turn[] = {0.0, std::numbers::pi / 2, -std::numbers::pi / 2, std::numbers::pi};
            Along(p.x, p.y, h + turn[c.Camera_Mode - 2], d.side, x, y);
            v.eye = {float(x), float(y), p.z};
            v.up = side_up;
            break;
        }
        case 6:
            v.eye = {p.x, p.y, float(-d.overhead)};
            v.up = {0, 1, 0};
            break;
        case 7:
        case 8: {
            // Behind the object: its heading plus pi, d.behind away, with the eye lifted to
            // -height.
            Along(p.x, p.y, h + std::numbers::pi, d.behind, x, y);
            // Mode 8 puts the eye on the line from the object's own target through the object,
            // d.behind beyond it. If both positions coincide, dx and dy stay 0 and the eye sits on
            // the object.
            if (c.Camera_Mode == 8 && objects) {
                const Object_ID target_id = target->Get_Target_ID();
                if (const TSpace_Object* other = target_id ? objects->Find_By_ID(target_id) : nullptr) {
                    double dx = double(p.x) - other->Position.x, dy = double(p.y) - other->Position.y;
                    const double length = std::sqrt(dx * dx + dy * dy);
                    if (length > 0) dx /= length, dy /= length;
                    x = p.x + dx * d.behind;
                    y = p.y + dy * d.behind;
                }
            }
            v.eye = {float(x), float(y), float(-d.height)};
            v.up = side_up;
            break;
        }
        // For modes outside 1 to 8, the eye and at both stay at the object's position and the
        // centre is not updated.
        default: return v;
    }
    Follow_Centre(c, v.eye);
    return v;
}

}  // namespace engine::shell
