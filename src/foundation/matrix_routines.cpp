/*
 * Works on the device layer's single-precision vectors and matrices by converting them to the
 * local double Vec, doing the arithmetic there and storing the results back as floats. The inverse
 * is the adjugate over the determinant, both built from Cofactor and Minor, which expand 3 x 3
 * determinants by hand. The intersection tests use dot and cross products on Vec.
 */
#include "foundation/matrix_routines.h"

#include <cmath>

namespace {

struct Vec {
    double x, y, z;
};

Vec To_Vec(const TD3DVector& v) { return {v.x, v.y, v.z}; }
TD3DVector To_D3D(const Vec& v) { return {float(v.x), float(v.y), float(v.z)}; }
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(const Vec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

double Determinant_2x2(double a, double b, double c, double d) { return a * d - b * c; }

double Determinant_3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1, double c2,
                       double c3) {
    return a1 * Determinant_2x2(b2, b3, c2, c3) - b1 * Determinant_2x2(a2, a3, c2, c3) +
           c1 * Determinant_2x2(a2, a3, b2, b3);
}

// The minor of element (row, col): the 3 x 3 determinant without that row and column.
double Minor(const TD3DMatrix& m, int row, int col) {
    // Collects the nine remaining elements row by row, e.g. for row 0, col 0: m[1][1..3],
    // m[2][1..3], m[3][1..3].
    double e[9];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == row) continue;
        for (int j = 0; j < 4; ++j)
            if (j != col) e[k++] = m.m[i][j];
    }
    // Determinant_3x3 takes its arguments column by column.
    return Determinant_3x3(e[0], e[3], e[6], e[1], e[4], e[7], e[2], e[5], e[8]);
}

// The sign follows (-1)^(row+col): (0,1) and (1,0) are negated, (1,1) is not.
double Cofactor(const TD3DMatrix& m, int row, int col) { return ((row + col) % 2 ? -1.0 : 1.0) * Minor(m, row, col); }

// Cofactor expansion along the first row.
double Matrix_Determinant(const TD3DMatrix& m) {
    double det = 0;
    for (int j = 0; j < 4; ++j) det += double(m.m[0][j]) * Cofactor(m, 0, j);
    return det;
}

// The transposed matrix of cofactors, in doubles.
void Matrix_Adjugate(const TD3DMatrix& m, double adj[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) adj[j][i] = Cofactor(m, i, j);
}

}  // namespace

double Vector_Distance(const TD3DVector& a, const TD3DVector& b) {
    const Vec d = To_Vec(a) - To_Vec(b);
    return std::sqrt(Dot(d, d));
}

void Vector_Midpoint(const TD3DVector& a, const TD3DVector& b, TD3DVector& r) {
    r = To_D3D(To_Vec(a) + (To_Vec(b) - To_Vec(a)) * 0.5);
}

void Make_Vector4(TD3DVector4& v, float x, float y, float z, float w) { v = TD3DVector4{x, y, z, w}; }

void Matrix_Transform_Point(const TD3DMatrix& m, const TD3DVector& p, TD3DVector& r) {
    TD3DVector4 out;
    Matrix_Transform_Vector4(m, TD3DVector4{p.x, p.y, p.z, 1.0f}, out);
    r = TD3DVector{out.x, out.y, out.z};
}

void Matrix_Transform_Vector4(const TD3DMatrix& m, const TD3DVector4& v, TD3DVector4& r) {
    const double in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int j = 0; j < 4; ++j) {
        double sum = 0;
        // Row-vector product: output j sums in[k] * m[k][j], so a point with w = 1 picks up M's
        // fourth row as its translation.
        for (int k = 0; k < 4; ++k) sum += in[k] * double(m.m[k][j]);
        out[j] = static_cast<float>(sum);
    }
    r = TD3DVector4{out[0], out[1], out[2], out[3]};
}

bool Matrix_Invert(const TD3DMatrix& m, TD3DMatrix& inverse) {
    double adj[4][4];
    Matrix_Adjugate(m, adj);
    const double det = Matrix_Determinant(m);
    // A near-singular matrix still gets the inverse written out but returns false.
    const bool ok = std::fabs(det) >= 1e-8;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) inverse.m[i][j] = static_cast<float>(det == 0 ? adj[i][j] : adj[i][j] / det);
    return ok;
}

bool Line_Plane_Intersect(const TD3DVector& p1, const TD3DVector& p2, const TD3DVector& a, const TD3DVector& b,
                          const TD3DVector& c, TD3DVector& hit) {
    const Vec va = To_Vec(a), vp2 = To_Vec(p2);
    // Plane normal from two edges of the triangle, normalised when non-zero; a degenerate triangle
    // leaves n zero, so the denominator is 0 and the call returns false.
    Vec n = Cross(va - To_Vec(b), va - To_Vec(c));
    const double n_length = std::sqrt(Dot(n, n));
    if (n_length != 0) n = n * (1.0 / n_length);
    const Vec d = To_Vec(p1) - vp2;
    const double denominator = Dot(d, n);
    const double numerator = Dot(va - vp2, n);
    // t runs from P2 towards P1: 0 is P2, 1 is P1, and values outside 0..1 lie on the line beyond
    // the segment.
    const double t = denominator == 0 ? 0.0 : numerator / denominator;
    hit = To_D3D(vp2 + d * t);
    return denominator != 0;
}

bool Segment_Sphere_Intersect(const TD3DVector& origin, const TD3DVector& direction, const TD3DVector& centre,
                              double length, double radius, double& fraction, TD3DVector& hit) {
    const Vec o = To_Vec(origin), dir = To_Vec(direction);
    const Vec l = To_Vec(centre) - o;
    // tc is the distance along Direction to the point nearest the centre, and it is a true
    // distance only for a unit Direction.
    const double tc = Dot(l, dir);
    if (tc <= 0) return false;                // the centre is not ahead
    if (tc - length > radius) return false;   // the sphere starts beyond the segment's end
    const double l2 = Dot(l, l);
    if (l2 <= radius * radius) {              // the origin is inside or on the sphere
        hit = origin;
        fraction = 0;
        return true;
    }
    // d is the squared half-chord. Example: radius 2, centre 3 ahead and 1 aside gives l2 = 10, tc
    // = 3, d = 4 - 1 = 3 and entry t = 3 - 1.732 = 1.268.
    const double d = radius * radius - (l2 - tc * tc);
    if (d < 0) return false;                  // the line passes beside the sphere
    const double t = tc - std::sqrt(d);
    if (t > length) return false;
    hit = To_D3D(o + dir * t);
    fraction = length > 0 ? t / length : 0.0;
    return true;
}
