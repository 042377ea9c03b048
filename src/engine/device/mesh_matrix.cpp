/*
 * The identity matrix, the matrix product and the point transform used by the mesh frames. They
 * use the row-vector convention, with translation in the fourth row.
 */
#include "engine/device/mesh_matrix.h"

TD3DMatrix Mesh_Identity_Matrix() {
    TD3DMatrix m;
    // Only the diagonal is set here; the other entries keep whatever TD3DMatrix initialises them
    // to.
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    return m;
}

TD3DMatrix Mesh_Matrix_Product(const TD3DMatrix& a, const TD3DMatrix& b) {
    TD3DMatrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            // Row i of A times column j of B. With row vectors, p × (A × B) applies A first.
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            out.m[i][j] = sum;
        }
    return out;
}

TD3DVector Mesh_Transform_Point(const TD3DVector& p, const TD3DMatrix& m) {
    // w is taken as 1, so row 3 adds the translation. The fourth column is ignored and nothing is
    // divided by w.
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}
