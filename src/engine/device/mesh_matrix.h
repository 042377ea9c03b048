#pragma once
// The two matrix routines the mesh frames need (row vectors, translation in the fourth row).

#include "platform/math/d3d_types.h"

TD3DMatrix Mesh_Identity_Matrix();
// A x B: A is applied first.
TD3DMatrix Mesh_Matrix_Product(const TD3DMatrix& a, const TD3DMatrix& b);
// The point (x, y, z, 1) transformed by M.
TD3DVector Mesh_Transform_Point(const TD3DVector& p, const TD3DMatrix& m);
