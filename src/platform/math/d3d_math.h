#pragma once
// Vector and matrix helpers of the device layer. Row vectors: a point is multiplied from the
// left, the translation sits in the fourth row, and A x B applies A first.

#include <cstdint>

#include "platform/math/d3d_types.h"

TD3DVector Make_D3DVector(float x, float y, float z);
TD3DLVertex Make_D3DLVertex(float x, float y, float z, TD3DColor colour, TD3DColor specular, float tu,
                            float tv);

TD3DMatrix Identity_Matrix();

// M := R x M, R the rotation about that axis by +Angle or -Angle (radians). A positive turn
// about Z takes +y towards -x (heading h faces (-sin h, cos h)); about X, +y towards +z; about
// Y, +z towards +x.
void Matrix_Rotate_X_Pos(TD3DMatrix& m, double angle);
void Matrix_Rotate_X_Neg(TD3DMatrix& m, double angle);
void Matrix_Rotate_Y_Pos(TD3DMatrix& m, double angle);
void Matrix_Rotate_Y_Neg(TD3DMatrix& m, double angle);
void Matrix_Rotate_Z_Pos(TD3DMatrix& m, double angle);
void Matrix_Rotate_Z_Neg(TD3DMatrix& m, double angle);

// The translation row += the matrix's own first, second or third row, normalised, x Distance.
void Matrix_Move_Along_X(TD3DMatrix& m, double distance);
void Matrix_Move_Along_Y(TD3DMatrix& m, double distance);
void Matrix_Move_Along_Z(TD3DMatrix& m, double distance);

// Rotation by Angle about Axis (normalised first), the same sense as the X/Y/Z rotations.
TD3DMatrix Make_Axis_Rotation_Matrix(const TD3DVector& axis, double angle);
TD3DMatrix Make_Scale_Matrix(float x, float y, float z);

// Out := B x A: B is applied first. Out may be A or B.
void Matrix_Multiply(const TD3DMatrix& a, const TD3DMatrix& b, TD3DMatrix& out);

// Opaque colour from red, green and blue in 0..1 (each x 255 to the nearest whole number,
// clamped to 0..255).
TD3DColor D3D_RGB(double red, double green, double blue);

TD3DVector Vector_Add(const TD3DVector& a, const TD3DVector& b);
TD3DVector Vector_Sub(const TD3DVector& a, const TD3DVector& b);
TD3DVector Vector_Scale(const TD3DVector& v, float s);
TD3DVector Vector_Div(const TD3DVector& v, float s);
float Vector_Dot(const TD3DVector& a, const TD3DVector& b);
TD3DVector Vector_Cross(const TD3DVector& a, const TD3DVector& b);
float Vector_Length(const TD3DVector& v);
// V / length; the zero vector stays the zero vector.
TD3DVector Vector_Normalize(const TD3DVector& v);

inline TD3DVector operator+(const TD3DVector& a, const TD3DVector& b) { return Vector_Add(a, b); }
inline TD3DVector operator-(const TD3DVector& a, const TD3DVector& b) { return Vector_Sub(a, b); }
inline TD3DVector operator*(const TD3DVector& v, float s) { return Vector_Scale(v, s); }
inline TD3DVector operator/(const TD3DVector& v, float s) { return Vector_Div(v, s); }
