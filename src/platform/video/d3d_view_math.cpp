/*
 * Builds the row-vector matrices the device layer uses: a look-at view, a perspective projection
 * with depth mapped to 0..1, rotations about one axis, and a plain 4x4 product. The view and
 * projection builders check their input first and write the out matrix only on success, so a
 * failed call leaves it as it was. The small vector helpers in the unnamed namespace serve only
 * the view builder.
 */
#include "platform/video/d3d_view_math.h"

#include <cmath>

namespace platform::video {

namespace {

TD3DVector Sub(const TD3DVector& a, const TD3DVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TD3DVector Scale(const TD3DVector& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(const TD3DVector& a, const TD3DVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(const TD3DVector& a) { return std::sqrt(Dot(a, a)); }
TD3DVector Cross(const TD3DVector& a, const TD3DVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

TD3DMatrix Identity_D3D_Matrix() {
    TD3DMatrix m;
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    return m;
}

TD3DResult Set_View_Matrix(TD3DMatrix& matrix, const TD3DVector& from, const TD3DVector& at,
                           const TD3DVector& world_up) {
    // The view axis is the unit vector from From to At; points closer than 1e-6 give no direction
    // and fail.
    TD3DVector view = Sub(at, from);
    const float length = Length(view);
    if (length < 1e-6f) return D3DERR_INVALIDPARAMS;
    view = Scale(view, 1.0f / length);

    // Removes the part of World_Up along View so that Up is perpendicular to it; e.g. View (0,0,1)
    // and World_Up (0,1,1) give Up (0,1,0).
    TD3DVector up = Sub(world_up, Scale(view, Dot(world_up, view)));
    // A World_Up parallel to View leaves nothing, so the Y axis is tried in its place, then Z.
    if (Length(up) < 1e-6f) {
        up = Sub(TD3DVector{0, 1, 0}, Scale(view, view.y));
        if (Length(up) < 1e-6f) {
            up = Sub(TD3DVector{0, 0, 1}, Scale(view, view.z));
            if (Length(up) < 1e-6f) return D3DERR_INVALIDPARAMS;
        }
    }
    up = Scale(up, 1.0f / Length(up));
    // Up x View gives Right; e.g. Up (0,1,0) and View (0,0,1) give Right (1,0,0).
    const TD3DVector right = Cross(up, view);

    TD3DMatrix m = Identity_D3D_Matrix();
    m.m[0][0] = right.x, m.m[1][0] = right.y, m.m[2][0] = right.z;
    m.m[0][1] = up.x, m.m[1][1] = up.y, m.m[2][1] = up.z;
    m.m[0][2] = view.x, m.m[1][2] = view.y, m.m[2][2] = view.z;
    // The fourth row moves From to the origin: a point at From maps to (0,0,0) in view space.
    m.m[3][0] = -Dot(from, right);
    m.m[3][1] = -Dot(from, up);
    m.m[3][2] = -Dot(from, view);
    matrix = m;
    return D3D_OK;
}

TD3DResult Set_Projection_Matrix(TD3DMatrix& matrix, float field_of_view, float aspect, float near_plane,
                                 float far_plane) {
    // Near and far within 0.01 of each other, or a half-angle whose sine is near zero, would
    // divide by almost nothing below.
    if (std::fabs(far_plane - near_plane) < 0.01f || std::fabs(std::sin(field_of_view / 2)) < 0.01f)
        return D3DERR_INVALIDPARAMS;
    // h is the cotangent of half the field of view; e.g. a field of view of pi/2 gives h = 1, and
    // aspect 0.75 then gives w = 0.75.
    const float h = std::cos(field_of_view / 2) / std::sin(field_of_view / 2);
    const float w = aspect * h;
    // q maps z = near to 0 and z = far to 1 after the divide by w = z; e.g. near 1 and far 101
    // give q = 1.01, so z = 101 gives (101 x 1.01 - 1.01) / 101 = 1.
    const float q = far_plane / (far_plane - near_plane);
    TD3DMatrix m;
    m.m[0][0] = w;
    m.m[1][1] = h;
    m.m[2][2] = q;
    // Copies view-space z into w for the perspective divide.
    m.m[2][3] = 1.0f;
    m.m[3][2] = -q * near_plane;
    matrix = m;
    return D3D_OK;
}

void Make_Rotation_X_Matrix(TD3DMatrix& matrix, float angle) {
    matrix = Identity_D3D_Matrix();
    // Row-vector rotation: an angle of pi/2 turns the Y axis (0,1,0) into (0,0,1).
    matrix.m[1][1] = std::cos(angle), matrix.m[1][2] = std::sin(angle);
    matrix.m[2][1] = -std::sin(angle), matrix.m[2][2] = std::cos(angle);
}

void Make_Rotation_Y_Matrix(TD3DMatrix& matrix, float angle) {
    matrix = Identity_D3D_Matrix();
    matrix.m[0][0] = std::cos(angle), matrix.m[0][2] = -std::sin(angle);
    matrix.m[2][0] = std::sin(angle), matrix.m[2][2] = std::cos(angle);
}

void Make_Rotation_Z_Matrix(TD3DMatrix& matrix, float angle) {
    matrix = Identity_D3D_Matrix();
    matrix.m[0][0] = std::cos(angle), matrix.m[0][1] = std::sin(angle);
    matrix.m[1][0] = -std::sin(angle), matrix.m[1][1] = std::cos(angle);
}

TD3DMatrix Multiply_D3D(const TD3DMatrix& a, const TD3DMatrix& b) {
    TD3DMatrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            // Row i of A times column j of B, so for row vectors A is applied before B.
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            out.m[i][j] = sum;
        }
    return out;
}

}  // namespace platform::video
