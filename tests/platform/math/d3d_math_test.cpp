/*
 * Checks the row-vector matrix helpers of the D3D math header, where a point is transformed as (x,
 * y, z, 1) times M. Under that convention row 3 holds the translation, and a product's second
 * argument acts first. Local helpers build translations, read rows and transform points by hand,
 * and the results are compared with a tolerance of 1e-5. The tests cover multiplication order and
 * aliasing, the heading rotations and how they pre-multiply, moves along normalised rows, axis
 * rotations, colour packing, vector operations and the vertex makers.
 */
#include "platform/math/d3d_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Compares each component with an absolute tolerance of 1e-5, since the rotations go through sin
// and cos in floats and are never exactly zero.
void Expect_Vector_Near(const TD3DVector& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5);
    EXPECT_NEAR(v.y, y, 1e-5);
    EXPECT_NEAR(v.z, z, 1e-5);
}

// Returns the first three entries of row r; with r = 3 that is the translation a point picks up.
TD3DVector Row(const TD3DMatrix& m, int r) { return {m.m[r][0], m.m[r][1], m.m[r][2]}; }

// (x, y, z, 1) x M.
TD3DVector Transform(const TD3DMatrix& m, const TD3DVector& p) {
    TD3DVector r;
    float* out = &r.x;
    // Output column j sums p's components times column j of rows 0 to 2, then adds row 3's
    // translation; the fourth column is ignored, so there is no perspective divide.
    for (int j = 0; j < 3; ++j) out[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + m.m[3][j];
    return r;
}

// Identity with the offset placed in row 3, the row Transform adds as translation.
TD3DMatrix Translation(float x, float y, float z) {
    TD3DMatrix m = Identity_Matrix();
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

}  // namespace

TEST(D3D_Math, MultiplyAppliesSecondArgumentFirst) {
    // B scales by 2, A moves by (10, 0, 0): B first gives 2 * 1 + 10.
    TD3DMatrix out;
    Matrix_Multiply(Translation(10, 0, 0), Make_Scale_Matrix(2, 2, 2), out);
    Expect_Vector_Near(Transform(out, {1, 0, 0}), 12, 0, 0);
    // The other way round: (1 + 10) * 2.
    Matrix_Multiply(Make_Scale_Matrix(2, 2, 2), Translation(10, 0, 0), out);
    Expect_Vector_Near(Transform(out, {1, 0, 0}), 22, 0, 0);
}

// The output aliases the first argument and then the second, and both must still give 12. The test
// fails if writing the product corrupts an input that is still being read.
TEST(D3D_Math, MultiplyInPlaceOnEitherArgument) {
    TD3DMatrix a = Translation(10, 0, 0);
    Matrix_Multiply(a, Make_Scale_Matrix(2, 2, 2), a);
    Expect_Vector_Near(Transform(a, {1, 0, 0}), 12, 0, 0);
    TD3DMatrix b = Make_Scale_Matrix(2, 2, 2);
    Matrix_Multiply(Translation(10, 0, 0), b, b);
    Expect_Vector_Near(Transform(b, {1, 0, 0}), 12, 0, 0);
}

TEST(D3D_Math, RotationsTurnTheWayTheHeadingConventionSays) {
    struct Case {
        void (*rotate)(TD3DMatrix&, double);
        TD3DVector in, out;
    };
    // Each case starts from identity and applies a quarter turn, with Pos and Neg turning opposite
    // ways. For example Z_Pos takes +y to -x, which is why heading pi/2 faces -x.
    const Case cases[] = {
        {Matrix_Rotate_Z_Pos, {0, 1, 0}, {-1, 0, 0}},  // heading pi/2 faces -x
        {Matrix_Rotate_Z_Pos, {1, 0, 0}, {0, 1, 0}},
        {Matrix_Rotate_Z_Neg, {0, 1, 0}, {1, 0, 0}},
        {Matrix_Rotate_X_Pos, {0, 1, 0}, {0, 0, 1}},
        {Matrix_Rotate_X_Neg, {0, 1, 0}, {0, 0, -1}},
        {Matrix_Rotate_Y_Pos, {0, 0, 1}, {1, 0, 0}},
        {Matrix_Rotate_Y_Neg, {0, 0, 1}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        TD3DMatrix m = Identity_Matrix();
        c.rotate(m, pi / 2);
        const TD3DVector r = Transform(m, c.in);
        Expect_Vector_Near(r, c.out.x, c.out.y, c.out.z);
    }
}

TEST(D3D_Math, RotationIsAppliedBeforeTheExistingMatrix) {
    // M := R x M: a point is rotated first, then moved by M's translation.
    TD3DMatrix m = Translation(5, 0, 0);
    Matrix_Rotate_Z_Pos(m, pi / 2);
    // (0, 1, 0) rotates to (-1, 0, 0) and then gains the translation 5, giving 4. Had the
    // translation come first, the result would be (-1, 5, 0).
    Expect_Vector_Near(Transform(m, {0, 1, 0}), 4, 0, 0);
    // Pre-multiplying by a pure rotation leaves the translation row as it was.
    Expect_Vector_Near(Row(m, 3), 5, 0, 0);
}

TEST(D3D_Math, HeadingRotationMovesAlongMinusSinCos) {
    const double h = 0.7;
    TD3DMatrix m = Identity_Matrix();
    Matrix_Rotate_Z_Pos(m, h);
    Matrix_Move_Along_Y(m, 10);
    // Z_Pos turns +y into (-sin h, cos h), and moving 10 along that row adds 10 times it to row 3.
    // With h = 0.7 that is about (-6.44, 7.65, 0).
    Expect_Vector_Near(Row(m, 3), float(-10 * std::sin(h)), float(10 * std::cos(h)), 0);
}

TEST(D3D_Math, MoveAlongUsesTheNormalisedRow) {
    TD3DMatrix m = Make_Scale_Matrix(3, 4, 5);
    Matrix_Move_Along_X(m, 2);
    Matrix_Move_Along_Z(m, -1);
    // Rows 0 and 2 have lengths 3 and 5, yet the moves give exactly 2 and -1, not 6 and -5,
    // because each row is normalised before it is scaled by the distance.
    Expect_Vector_Near(Row(m, 3), 2, 0, -1);
}

TEST(D3D_Math, AxisRotationMatchesTheAxisRotationsAndNormalisesItsAxis) {
    TD3DMatrix expected = Identity_Matrix();
    Matrix_Rotate_X_Pos(expected, 0.3);
    // An axis of length 7 must give the same matrix as Matrix_Rotate_X_Pos, so the axis length may
    // not scale the result; the z case repeats this with length 2.
    const TD3DMatrix m = Make_Axis_Rotation_Matrix({7, 0, 0}, 0.3);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m.m[i][j], expected.m[i][j], 1e-6) << i << "," << j;
    TD3DMatrix z = Identity_Matrix();
    Matrix_Rotate_Z_Pos(z, 1.1);
    const TD3DMatrix mz = Make_Axis_Rotation_Matrix({0, 0, 2}, 1.1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(mz.m[i][j], z.m[i][j], 1e-6) << i << "," << j;
}

TEST(D3D_Math, ColourRoundsEachChannelAndIsOpaque) {
    // Each channel is scaled by 255 and rounded, and alpha is always 0xFF.
    EXPECT_EQ(D3D_RGB(1, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(D3D_RGB(0, 0.5, 1), 0xFF0080FFu);  // 127.5 rounds to even 128
    // 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153, which are 0x33, 0x66 and 0x99.
    EXPECT_EQ(D3D_RGB(0.2, 0.4, 0.6), 0xFF336699u);
    // Out-of-range inputs clamp: -1 gives 0 and 2 gives 255.
    EXPECT_EQ(D3D_RGB(-1, 2, 0), 0xFF00FF00u);
}

TEST(D3D_Math, VectorOperations) {
    const TD3DVector a{1, 2, 3}, b{4, 5, 6};
    Expect_Vector_Near(Vector_Add(a, b), 5, 7, 9);
    Expect_Vector_Near(Vector_Sub(a, b), -3, -3, -3);
    Expect_Vector_Near(Vector_Scale(a, 2), 2, 4, 6);
    Expect_Vector_Near(Vector_Div(b, 2), 2, 2.5f, 3);
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_FLOAT_EQ(Vector_Dot(a, b), 32);
    Expect_Vector_Near(Vector_Cross({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
    EXPECT_FLOAT_EQ(Vector_Length({3, 4, 0}), 5);
    // (0, 3, 4) has length 5, so it becomes (0, 0.6, 0.8).
    Expect_Vector_Near(Vector_Normalize({0, 3, 4}), 0, 0.6f, 0.8f);
}

TEST(D3D_Math, NormalisingTheZeroVectorGivesTheZeroVector) {
    const TD3DVector n = Vector_Normalize({0, 0, 0});
    // Compared exactly: dividing by the zero length would give NaN, which would fail this check.
    EXPECT_EQ(n, (TD3DVector{0, 0, 0}));
    TD3DMatrix m;  // all zero: moving along a zero row moves nothing
    Matrix_Move_Along_X(m, 5);
    Expect_Vector_Near(Row(m, 3), 0, 0, 0);
}

TEST(D3D_Math, MakersFillEveryField) {
    // Every argument differs from the others, so a swapped field would show.
    const TD3DLVertex v = Make_D3DLVertex(1, 2, 3, 0xFF112233u, 0xFF000000u, 0.25f, 0.75f);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(v.color, 0xFF112233u);
    EXPECT_EQ(v.specular, 0xFF000000u);
    EXPECT_EQ(v.tu, 0.25f);
    EXPECT_EQ(v.tv, 0.75f);
    EXPECT_EQ(Make_D3DVector(1, 2, 3), (TD3DVector{1, 2, 3}));
}
