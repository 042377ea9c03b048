// The camera's basis for billboards, recorded from every frame's view.
#include "engine/render/display_object.h"
#include "platform/math/d3d_math.h"

namespace {

// A zero-length vector is returned unchanged instead of being divided by zero.
TD3DVector Normalised(const TD3DVector& v) {
    const float length = Vector_Length(v);
    return length > 0 ? v / length : v;
}

}  // namespace

void TDisplay_Object::Set_View(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up) {
    Camera_Position = eye;
    Camera_At = at;
    Camera_Up = Normalised(up);
    const TD3DVector back = Normalised(eye - at);
    Camera_Back_Axis = back;
    // Removes the part of up along back so the up axis is square to it: up (0,1,0), back
    // (0,0.6,0.8) gives dot 0.6, then (0,0.64,-0.48), normalised (0,0.8,-0.6).
    Camera_Up_Axis = Normalised(up - back * Vector_Dot(up, back));
    Camera_Left_Axis = Vector_Cross(Camera_Up_Axis, back);
    // Under D3D row-vector multiplication, a quad point (x, y, 0) maps to x·left + y·up, so it
    // faces the camera; the translation row is zero.
    const TD3DVector rows[3] = {Camera_Left_Axis, Camera_Up_Axis, Camera_Back_Axis};
    for (int r = 0; r < 3; ++r) {
        Billboard_Matrix.m[r][0] = rows[r].x;
        Billboard_Matrix.m[r][1] = rows[r].y;
        Billboard_Matrix.m[r][2] = rows[r].z;
        Billboard_Matrix.m[r][3] = 0;
    }
    Billboard_Matrix.m[3][0] = Billboard_Matrix.m[3][1] = Billboard_Matrix.m[3][2] = 0;
    Billboard_Matrix.m[3][3] = 1;
}
