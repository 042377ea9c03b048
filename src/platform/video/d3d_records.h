#pragma once
// Records the 3D device takes besides vectors, matrices and vertices: colours as four singles,
// materials, lights and the viewport.

#include <cstdint>

#include "platform/math/d3d_types.h"

struct TD3DColorValue {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const TD3DColorValue&, const TD3DColorValue&) = default;
};

struct TD3DMaterial7 {
    TD3DColorValue diffuse, ambient, specular, emissive;
    float power = 0;
    friend bool operator==(const TD3DMaterial7&, const TD3DMaterial7&) = default;
};

// Stored as the device's numbers.
enum class TD3DLightType : uint32_t {
    D3DLIGHT_POINT = 1,
    D3DLIGHT_SPOT = 2,
    D3DLIGHT_DIRECTIONAL = 3,
    D3DLIGHT_PARALLELPOINT = 4,
    D3DLIGHT_GLSPOT = 5,
};

struct TD3DLight7 {
    TD3DLightType type = TD3DLightType::D3DLIGHT_POINT;
    TD3DColorValue diffuse, specular, ambient;
    TD3DVector position, direction;
    float range = 0, falloff = 0;
    float attenuation0 = 0, attenuation1 = 0, attenuation2 = 0;
    float theta = 0, phi = 0;
    friend bool operator==(const TD3DLight7&, const TD3DLight7&) = default;
};

struct TD3DViewport7 {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float min_z = 0, max_z = 1;
    friend bool operator==(const TD3DViewport7&, const TD3DViewport7&) = default;
};

// A zeroed material whose diffuse and ambient colours are (R, G, B, A).
inline void Init_Material(TD3DMaterial7& material, float r, float g, float b, float a) {
    material = TD3DMaterial7{};
    material.diffuse = {r, g, b, a};
    material.ambient = {r, g, b, a};
}
