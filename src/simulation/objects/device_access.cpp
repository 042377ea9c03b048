/*
 * Keeps one resolver in a function-local static. Mesh_Device_Of calls it only when both the
 * resolver and the device component are set, and Set_Mesh_Device_Resolver swaps it.
 */
#include "simulation/objects/device_access.h"

namespace {

TMesh_Device_Resolver& Resolver() {
    static TMesh_Device_Resolver resolver = nullptr;
    return resolver;
}

}  // namespace

TMesh_Device* Mesh_Device_Of(TWDirectX* directx) {
    if (directx == nullptr || Resolver() == nullptr) return nullptr;
    return Resolver()(directx);
}

TMesh_Device_Resolver Set_Mesh_Device_Resolver(TMesh_Device_Resolver resolver) {
    const TMesh_Device_Resolver previous = Resolver();
    Resolver() = resolver;
    return previous;
}
