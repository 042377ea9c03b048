#pragma once
// What the simulation uses of the DirectX device component: its 3D device. The device component
// derives from TWDirectX; tests give one over a recording device. A space object keeps a borrowed
// pointer to it (Set_DirectX) and draws through it.

#include "platform/video/d3d_device.h"

class TWDirectX {
public:
    virtual ~TWDirectX() = default;
    virtual platform::video::TD3DDevice& D3DDevice() = 0;
};
