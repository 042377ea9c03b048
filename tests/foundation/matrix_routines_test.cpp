#include "foundation/matrix_routines.h"

#include <gtest/gtest.h>

#include "platform/math/d3d_math.h"

namespace {

void Expect_Matrix_Near(const TD3DMatrix& a, const TD3DMatrix& b, double tolerance) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], tolerance) << i << "," << j;
}

void Expect_Vector_Near(const TD3DVector& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5);
    EXPECT_NEAR(v.y, y, 1e-5);
    EXPECT_NEAR(v.z, z, 1e-5);
}

}  // namespace

TEST(Matrix_Routines, DistanceMidpointAndVector4) {
    EXPECT_DOUBLE_EQ(Vector_Distance({1, 2, 3}, {4, 6, 3}), 5.0);
    TD3DVector mid;
    Vector_Midpoint({-2, 0, 4}, {2, 10, 8}, mid);
    EXPECT_EQ(mid, (TD3DVector{0, 5, 6}));
    TD3DVector4 v;
    Make_Vector4(v, 1, 2, 3, 4);
    EXPECT_EQ(v, (TD3DVector4{1, 2, 3, 4}));
}

TEST(Matrix_Routines, TransformPointOfTheOriginIsTheFourthRow) {
    TD3DMatrix m = Make_Axis_Rotation_Matrix({1, 2, 3}, 0.8);
    m.m[3][0] = 7;
    m.m[3][1] = -8;
    m.m[3][2] = 9;
    m.m[3][3] = 2;  // w is dropped, never divided by
    TD3DVector r;
    Matrix_Transform_Point(m, {0, 0, 0}, r);
    EXPECT_EQ(r, (TD3DVector{7, -8, 9}));
    TD3DVector4 r4;
    Matrix_Transform_Vector4(m, {0, 0, 0, 1}, r4);
    EXPECT_EQ(r4, (TD3DVector4{7, -8, 9, 2}));
}

TEST(Matrix_Routines, TransformUsesRowVectors) {
    TD3DMatrix m = Identity_Matrix();
    Matrix_Rotate_Z_Pos(m, 1.5707963267948966);
    m.m[3][0] = 10;
    TD3DVector r;
    Matrix_Transform_Point(m, {0, 1, 0}, r);
    Expect_Vector_Near(r, 9, 0, 0);
}

TEST(Matrix_Routines, InvertGivesTheInverse) {
    TD3DMatrix inverse;
    ASSERT_TRUE(Matrix_Invert(Identity_Matrix(), inverse));
    EXPECT_EQ(inverse, Identity_Matrix());

    TD3DMatrix m = Make_Axis_Rotation_Matrix({1, -2, 0.5f}, 0.9);
    TD3DMatrix scale = Make_Scale_Matrix(2, 3, 0.5f);
    Matrix_Multiply(m, scale, m);
    m.m[3][0] = 4;
    m.m[3][1] = -5;
    m.m[3][2] = 6;
    m.m[0][3] = 0.1f;  // a projective column too
    ASSERT_TRUE(Matrix_Invert(m, inverse));
    TD3DMatrix product;
    Matrix_Multiply(m, inverse, product);
    Expect_Matrix_Near(product, Identity_Matrix(), 1e-5);
    Matrix_Multiply(inverse, m, product);
    Expect_Matrix_Near(product, Identity_Matrix(), 1e-5);
}

TEST(Matrix_Routines, InvertOfANearSingularMatrixIsFalse) {
    TD3DMatrix inverse;
    // Determinant 1e-16.
    EXPECT_FALSE(Matrix_Invert(Make_Scale_Matrix(0.0001f, 0.0001f, 0.0001f), inverse));
    EXPECT_NEAR(inverse.m[0][0], 1e4, 1.0);  // still divided: the determinant is not 0

    // Exactly singular: the adjugate is left undivided.
    TD3DMatrix singular = Make_Scale_Matrix(2, 3, 0);
    EXPECT_FALSE(Matrix_Invert(singular, inverse));
    EXPECT_FLOAT_EQ(inverse.m[2][2], 6);  // cofactor of the zero: 2 x 3 x 1
    EXPECT_FLOAT_EQ(inverse.m[0][0], 0);
}

TEST(Matrix_Routines, LinePlaneIntersect) {
    TD3DVector hit;
    // Plane z = 5.
    ASSERT_TRUE(Line_Plane_Intersect({1, 2, 10}, {1, 2, 0}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, hit));
    Expect_Vector_Near(hit, 1, 2, 5);
    // Outside the segment still hits: it is a line.
    ASSERT_TRUE(Line_Plane_Intersect({0, 0, 1}, {0, 0, 2}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, hit));
    Expect_Vector_Near(hit, 0, 0, 5);
    // Parallel: False and Hit = P2.
    EXPECT_FALSE(Line_Plane_Intersect({0, 0, 1}, {3, 4, 1}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, hit));
    EXPECT_EQ(hit, (TD3DVector{3, 4, 1}));
    // A plane of three points on one line has no normal: treated as parallel.
    EXPECT_FALSE(Line_Plane_Intersect({0, 0, 1}, {0, 0, 2}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit, (TD3DVector{0, 0, 2}));
}

TEST(Matrix_Routines, SegmentSphereIntersect) {
    double fraction = -1;
    TD3DVector hit;
    const TD3DVector x{1, 0, 0};
    // Entry point on a plain pass through the centre.
    ASSERT_TRUE(Segment_Sphere_Intersect({0, 0, 0}, x, {10, 0, 0}, 20, 2, fraction, hit));
    EXPECT_DOUBLE_EQ(fraction, 8.0 / 20);
    Expect_Vector_Near(hit, 8, 0, 0);
    // Touched exactly at the segment's end.
    ASSERT_TRUE(Segment_Sphere_Intersect({0, 0, 0}, x, {10, 0, 0}, 8, 2, fraction, hit));
    EXPECT_DOUBLE_EQ(fraction, 1.0);
    // Ends short of the sphere.
    EXPECT_FALSE(Segment_Sphere_Intersect({0, 0, 0}, x, {10, 0, 0}, 7.9, 2, fraction, hit));
    // Passes beside it.
    EXPECT_FALSE(Segment_Sphere_Intersect({0, 0, 0}, x, {10, 3, 0}, 20, 2, fraction, hit));
    // Origin inside, centre ahead: the origin at fraction 0.
    ASSERT_TRUE(Segment_Sphere_Intersect({9, 0, 0}, x, {10, 0, 0}, 20, 2, fraction, hit));
    EXPECT_EQ(fraction, 0);
    EXPECT_EQ(hit, (TD3DVector{9, 0, 0}));
    // Origin inside, centre level with or behind it: no hit.
    EXPECT_FALSE(Segment_Sphere_Intersect({10, 0, 0}, x, {10, 0, 0}, 20, 2, fraction, hit));
    EXPECT_FALSE(Segment_Sphere_Intersect({11, 0, 0}, x, {10, 0, 0}, 20, 2, fraction, hit));
    EXPECT_FALSE(Segment_Sphere_Intersect({10, -1, 0}, x, {10, 0, 0}, 20, 2, fraction, hit));
}
