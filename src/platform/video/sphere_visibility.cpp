#include "platform/video/sphere_visibility.h"

#include <cmath>

#include "platform/video/d3d_device.h"

namespace platform::video {

uint32_t Sphere_Clip_Status(const TD3DMatrix& m, const TD3DVector& center, float radius) {
    // Column j of the row-vector matrix gives clip coordinate j; the planes in clip space are
    // x >= -w, x <= w, y <= w, y >= -w, z >= 0, z <= w. Each plane as a x + b y + c z + d >= 0.
    auto column = [&](int j, float out[4]) {
        for (int i = 0; i < 4; ++i) out[i] = m.m[i][j];
    };
    float cx[4], cy[4], cz[4], cw[4];
    column(0, cx), column(1, cy), column(2, cz), column(3, cw);
    float planes[6][4];
    for (int i = 0; i < 4; ++i) {
        planes[0][i] = cw[i] + cx[i];  // left
        planes[1][i] = cw[i] - cx[i];  // right
        planes[2][i] = cw[i] - cy[i];  // top
        planes[3][i] = cw[i] + cy[i];  // bottom
        planes[4][i] = cz[i];          // front
        planes[5][i] = cw[i] - cz[i];  // back
    }
    uint32_t status = 0;
    for (int p = 0; p < 6; ++p) {
        const float* pl = planes[p];
        const float length = std::sqrt(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2]);
        if (length <= 0) continue;
        const float distance = (pl[0] * center.x + pl[1] * center.y + pl[2] * center.z + pl[3]) / length;
        if (distance < radius) status |= D3DSTATUS_CLIPUNIONLEFT << p;
        if (distance < -radius) status |= D3DSTATUS_CLIPINTERSECTIONLEFT << p;
    }
    return status;
}

}  // namespace platform::video
