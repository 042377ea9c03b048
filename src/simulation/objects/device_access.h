#pragma once
// How a space object reaches the drawing side of the device component it borrows. The device
// component (TWDirectX) is defined above this layer, so the start-up code installs the resolver
// that turns it into its mesh device; tests install their own. Without a resolver or without a
// device component there is no device: meshes stay unloaded and nothing is drawn.

class TWDirectX;
class TMesh_Device;

using TMesh_Device_Resolver = TMesh_Device* (*)(TWDirectX* directx);

// The mesh device of DirectX, or nullptr.
TMesh_Device* Mesh_Device_Of(TWDirectX* directx);

// Installs the resolver (nullptr removes it) and returns the previous one.
TMesh_Device_Resolver Set_Mesh_Device_Resolver(TMesh_Device_Resolver resolver);

// Installs a resolver for the lifetime of this guard, then restores the previous one.
class Scoped_Mesh_Device_Resolver {
public:
    explicit Scoped_Mesh_Device_Resolver(TMesh_Device_Resolver resolver)
        : previous_(Set_Mesh_Device_Resolver(resolver)) {}
    ~Scoped_Mesh_Device_Resolver() { Set_Mesh_Device_Resolver(previous_); }
    Scoped_Mesh_Device_Resolver(const Scoped_Mesh_Device_Resolver&) = delete;
    Scoped_Mesh_Device_Resolver& operator=(const Scoped_Mesh_Device_Resolver&) = delete;

private:
    TMesh_Device_Resolver previous_;
};
