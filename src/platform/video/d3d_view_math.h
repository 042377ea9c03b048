#pragma once
// The view, projection and rotation matrices of the device layer (row vectors, translation in the
// fourth row, angles in radians). Degenerate input returns D3DERR_INVALIDPARAMS and leaves the
// matrix as it was.

#include "platform/video/d3d_device.h"

namespace platform::video {

TD3DMatrix Identity_D3D_Matrix();

// Look-at: columns Right, Up, View; translation -(From . axis).
TD3DResult Set_View_Matrix(TD3DMatrix& matrix, const TD3DVector& from, const TD3DVector& at,
                           const TD3DVector& world_up);

// Perspective with Aspect = height / width and depth mapped to 0..1.
TD3DResult Set_Projection_Matrix(TD3DMatrix& matrix, float field_of_view, float aspect, float near_plane,
                                 float far_plane);

void Make_Rotation_X_Matrix(TD3DMatrix& matrix, float angle);
void Make_Rotation_Y_Matrix(TD3DMatrix& matrix, float angle);
void Make_Rotation_Z_Matrix(TD3DMatrix& matrix, float angle);

// A x B as row-vector matrices: a point goes through A first.
TD3DMatrix Multiply_D3D(const TD3DMatrix& a, const TD3DMatrix& b);

}  // namespace platform::video
