/*
 * Builds and combines the 4 x 4 single-precision matrices and three-component vectors the device
 * layer draws with, and packs colours and pre-lit vertices. Each turn and move edits a matrix in
 * place. A turn goes through Matrix_Multiply, which writes B x A, so the rotation built by
 * Plane_Rotation is put in front of the matrix and acts first. Moves read the matrix's own axis
 * rows, so a move follows whatever turns the matrix has already had. Sums and products are kept in
 * double and rounded to float once.
 */
#include "platform/math/d3d_math.h"

#include <algorithm>
#include <cmath>

TD3DVector Make_D3DVector(float x, float y, float z) { return TD3DVector{x, y, z}; }

TD3DLVertex Make_D3DLVertex(float x, float y, float z, TD3DColor colour, TD3DColor specular, float tu,
                            float tv) {
    // The reserved word between the position and the colours keeps its default 0.
    TD3DLVertex v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.color = colour;
    v.specular = specular;
    v.tu = tu;
    v.tv = tv;
    return v;
}

TD3DMatrix Identity_Matrix() {
    TD3DMatrix m;
    // The matrix starts as all zeros, so only the diagonal needs setting.
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
    return m;
}

// Element (i, j) is row i of B times column j of A, so Out = B x A. The result is built in R and
// copied out last, which is what lets Out be the same object as A or B.
void Matrix_Multiply(const TD3DMatrix& a, const TD3DMatrix& b, TD3DMatrix& out) {
    TD3DMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            // The four products are summed in double and rounded to float once per element.
            for (int k = 0; k < 4; ++k) sum += double(b.m[i][k]) * double(a.m[k][j]);
            r.m[i][j] = static_cast<float>(sum);
        }
    out = r;
}

namespace {

// The rotation about one axis: rows and columns p, q form the plane that turns.
TD3DMatrix Plane_Rotation(int p, int q, double angle) {
    TD3DMatrix r = Identity_Matrix();
    const auto c = static_cast<float>(std::cos(angle));
    const auto s = static_cast<float>(std::sin(angle));
    // With row vectors, row p sends the p axis to (cos, sin) in the p, q plane, so p turns towards
    // q. For example, p = 0, q = 1 and angle pi/2 send (1, 0, 0) to (0, 1, 0).
    r.m[p][p] = c;
    r.m[p][q] = s;
    r.m[q][p] = -s;
    r.m[q][q] = c;
    return r;
}

void Rotate(TD3DMatrix& m, int p, int q, double angle) {
    // M := R x M, i.e. R applied first.
    Matrix_Multiply(m, Plane_Rotation(p, q, angle), m);
}

void Move_Along(TD3DMatrix& m, int row, double distance) {
    // A zero row normalises to the zero vector, so the move then does nothing.
    const TD3DVector axis = Vector_Normalize({m.m[row][0], m.m[row][1], m.m[row][2]});
    // Only x, y and z of the fourth row change; its fourth element stays as it was.
    for (int j = 0; j < 3; ++j)
        m.m[3][j] = static_cast<float>(double(m.m[3][j]) + double((&axis.x)[j]) * distance);
}

}  // namespace

// X: y turns towards z; Y: z turns towards x; Z: x turns towards y.
void Matrix_Rotate_X_Pos(TD3DMatrix& m, double angle) { Rotate(m, 1, 2, angle); }
void Matrix_Rotate_X_Neg(TD3DMatrix& m, double angle) { Rotate(m, 1, 2, -angle); }
void Matrix_Rotate_Y_Pos(TD3DMatrix& m, double angle) { Rotate(m, 2, 0, angle); }
void Matrix_Rotate_Y_Neg(TD3DMatrix& m, double angle) { Rotate(m, 2, 0, -angle); }
void Matrix_Rotate_Z_Pos(TD3DMatrix& m, double angle) { Rotate(m, 0, 1, angle); }
void Matrix_Rotate_Z_Neg(TD3DMatrix& m, double angle) { Rotate(m, 0, 1, -angle); }

void Matrix_Move_Along_X(TD3DMatrix& m, double distance) { Move_Along(m, 0, distance); }
void Matrix_Move_Along_Y(TD3DMatrix& m, double distance) { Move_Along(m, 1, distance); }
void Matrix_Move_Along_Z(TD3DMatrix& m, double distance) { Move_Along(m, 2, distance); }

TD3DMatrix Make_Axis_Rotation_Matrix(const TD3DVector& axis, double angle) {
    const TD3DVector n = Vector_Normalize(axis);
    const double x = n.x, y = n.y, z = n.z;
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    // With row vectors this is the usual axis-angle matrix transposed. For axis (0, 0, 1) it gives
    // r[0][1] = sin, r[1][0] = -sin and r[2][2] = 1, the same matrix Plane_Rotation(0, 1) builds
    // for Matrix_Rotate_Z_Pos.
    const double r[3][3] = {
        {t * x * x + c, t * x * y + s * z, t * x * z - s * y},
        {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
        {t * x * z + s * y, t * y * z - s * x, t * z * z + c},
    };
    // The fourth row and column stay as in the identity, so the result carries no translation.
    TD3DMatrix m = Identity_Matrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.m[i][j] = static_cast<float>(r[i][j]);
    return m;
}

TD3DMatrix Make_Scale_Matrix(float x, float y, float z) {
    // The off-diagonal elements stay 0 from the default initialisation.
    TD3DMatrix m;
    m.m[0][0] = x;
    m.m[1][1] = y;
    m.m[2][2] = z;
    m.m[3][3] = 1.0f;
    return m;
}

TD3DColor D3D_RGB(double red, double green, double blue) {
    const auto channel = [](double v) -> uint32_t {
        // For example, 0.5 x 255 = 127.5 rounds to 128 under the default round-to-nearest-even
        // mode. A value of -0.2 gives -51, which becomes 0, and 1.2 gives 306, which is clamped to
        // 255.
        const double scaled = std::nearbyint(v * 255.0);
        if (!(scaled > 0)) return 0;  // NaN too
        return static_cast<uint32_t>(std::min(scaled, 255.0));
    };
    // Alpha is always 0xFF. Red, green and blue fill bits 16-23, 8-15 and 0-7.
    return 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

TD3DVector Vector_Add(const TD3DVector& a, const TD3DVector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TD3DVector Vector_Sub(const TD3DVector& a, const TD3DVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TD3DVector Vector_Scale(const TD3DVector& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
TD3DVector Vector_Div(const TD3DVector& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
float Vector_Dot(const TD3DVector& a, const TD3DVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TD3DVector Vector_Cross(const TD3DVector& a, const TD3DVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector_Length(const TD3DVector& v) {
    // The squares are formed and summed in double, so large components do not overflow float
    // before the root is taken.
    return static_cast<float>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

TD3DVector Vector_Normalize(const TD3DVector& v) {
    const float length = Vector_Length(v);
    // Only an exact 0 length is caught here, so the division below never divides by 0.
    if (length == 0.0f) return {};
    return Vector_Div(v, length);
}
