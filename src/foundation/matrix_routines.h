#pragma once
// 3D arithmetic beyond the device layer's vector helpers: distance, midpoint, point and vector
// transforms, the 4 x 4 inverse, a line-plane intersection and a segment-sphere test. Row
// vectors; intermediate results in doubles, stored back as singles.

#include "platform/math/d3d_types.h"

double Vector_Distance(const TD3DVector& a, const TD3DVector& b);
// R := A + (B - A) / 2.
void Vector_Midpoint(const TD3DVector& a, const TD3DVector& b, TD3DVector& r);
void Make_Vector4(TD3DVector4& v, float x, float y, float z, float w);

// R := (P, 1) x M, the fourth component dropped (no division by it).
void Matrix_Transform_Point(const TD3DMatrix& m, const TD3DVector& p, TD3DVector& r);
// R := V x M.
void Matrix_Transform_Vector4(const TD3DMatrix& m, const TD3DVector4& v, TD3DVector4& r);

// Inverse := adjugate / determinant. False when |determinant| < 1e-8; a determinant of exactly
// 0 leaves the adjugate undivided.
bool Matrix_Invert(const TD3DMatrix& m, TD3DMatrix& inverse);

// Where the line through P1 and P2 meets the plane through A, B and C. False (Hit = P2) when
// the line is parallel to the plane.
bool Line_Plane_Intersect(const TD3DVector& p1, const TD3DVector& p2, const TD3DVector& a, const TD3DVector& b,
                          const TD3DVector& c, TD3DVector& hit);

// Whether the segment from Origin along the unit Direction for Length enters the sphere; the
// entry point and its fraction of Length (Origin and 0 when Origin is inside, the centre ahead).
bool Segment_Sphere_Intersect(const TD3DVector& origin, const TD3DVector& direction, const TD3DVector& centre,
                              double length, double radius, double& fraction, TD3DVector& hit);
