#pragma once
// Components the device component starts and stops with itself: every one belongs to an owner
// (the main window), which keeps them in the order they were made.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::device {

class TWDirectX;

enum class TComponent_Kind : uint8_t {
    Sound_Buffer, Texture, XFile, Direct_Object, Surface, Flexible_Surface, Palette, Clipper, Mouse, Keyboard,
    Joystick, Light,
};

class TDevice_Component;

// The owner of components, in creation order. Components add and remove themselves.
class TComponent_Owner {
public:
    const std::vector<TDevice_Component*>& Components() const { return components_; }
    void Add(TDevice_Component* c) { components_.push_back(c); }
    void Remove(TDevice_Component* c) { std::erase(components_, c); }
    TWDirectX* DirectX = nullptr;  // the one device component of this owner

private:
    std::vector<TDevice_Component*> components_;
};

class TDevice_Component {
public:
    TDevice_Component(TComponent_Owner* owner, TComponent_Kind kind) : owner_(owner), kind_(kind) {
        if (owner_) owner_->Add(this);
    }
    virtual ~TDevice_Component() {
        if (owner_) owner_->Remove(this);
    }
    TDevice_Component(const TDevice_Component&) = delete;
    TDevice_Component& operator=(const TDevice_Component&) = delete;

    TComponent_Kind Kind() const { return kind_; }
    TComponent_Owner* Owner() const { return owner_; }
    // Whether the device component starts and stops it (surfaces have their own switch).
    virtual bool Auto_Start() const { return true; }
    virtual void Start(TWDirectX& directx) = 0;
    virtual void Stop() = 0;

private:
    TComponent_Owner* owner_;
    TComponent_Kind kind_;
};

}  // namespace engine::device
