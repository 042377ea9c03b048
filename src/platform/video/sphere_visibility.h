#pragma once
// The device's sphere test on the CPU: a sphere against the six planes of the view volume of
// World x View x Projection (depth 0..1).

#include <cstdint>

#include "platform/math/d3d_types.h"

namespace platform::video {

// The D3DSTATUS_CLIPUNION* bits of the planes the sphere crosses or lies outside, plus the
// D3DSTATUS_CLIPINTERSECTION* bits of the planes it lies wholly outside.
uint32_t Sphere_Clip_Status(const TD3DMatrix& world_view_projection, const TD3DVector& center, float radius);

}  // namespace platform::video
