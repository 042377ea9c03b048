#pragma once
// The 3D value types the game's drawing and simulation share: vectors of three singles, 4 x 4
// matrices of singles used with row vectors (translation in the fourth row), and the two vertex
// layouts of the device (lit by the device, and pre-lit).

#include <cstdint>

struct TD3DVector {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const TD3DVector&, const TD3DVector&) = default;
};

struct TD3DVector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const TD3DVector4&, const TD3DVector4&) = default;
};

// m[row][col]; element _RC of the usual notation is m[R-1][C-1].
struct TD3DMatrix {
    float m[4][4] = {};
    friend bool operator==(const TD3DMatrix&, const TD3DMatrix&) = default;
};

// A 32-bit colour 0xAARRGGBB.
using TD3DColor = uint32_t;

// Position, normal and texture coordinates (32 bytes): lit by the device.
struct TD3DVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float tu = 0, tv = 0;
};

// Position, diffuse and specular colour and texture coordinates: pre-lit.
struct TD3DLVertex {
    float x = 0, y = 0, z = 0;
    uint32_t reserved = 0;
    TD3DColor color = 0;
    TD3DColor specular = 0;
    float tu = 0, tv = 0;
};

static_assert(sizeof(TD3DVertex) == 32);
static_assert(sizeof(TD3DLVertex) == 32);
