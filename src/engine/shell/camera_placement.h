#pragma once
// Where the frame puts the camera: the free placement from the camera's centre, offsets and zoom,
// the system map's free camera, or one of eight views of the followed object.

#include <cstdint>

#include "foundation/game_types.h"
#include "platform/math/d3d_types.h"

class TSpace_Object_List;
class TSpace_Object;

namespace engine::shell {

// The camera state the display object keeps (defaults as a new game has them).
struct TCamera_State {
    int32_t Camera_Mode = 7;  // 1..9; 9 is the system map's free camera
    Object_ID Camera_Target_ID = 0;
    bool Camera_Follow = true;
    float Camera_Offset_Z = -15.0f;  // H
    float Camera_Pan_X = 0.0f;       // Cx
    float Camera_Pan_Y = 100.0f;     // Cy
    float Camera_Offset_Y = -25.0f;  // D
    float Camera_Zoom = 1.0f;        // Z
    TD3DVector Free_Camera_Position{};
};

struct TCamera_View {
    TD3DVector eye{}, at{}, up{0, 1, 0};
};

// The viewing distances of an object: side, overhead, above-behind horizontal and height; a ship
// takes them from its class (0 stands for 10, 50, 10 and 5), any other object has the defaults.
struct TViewing_Distances {
    double side = 10, overhead = 50, behind = 10, height = 5;
};
TViewing_Distances Viewing_Distances_Of(const TSpace_Object& object);

// Places the camera for this frame. Updates the centre (Cx, Cy) when the view follows an object
// or the system map's camera, so that the free placement goes on from there.
TCamera_View Place_Camera(TCamera_State& camera, const TSpace_Object_List* objects);

}  // namespace engine::shell
