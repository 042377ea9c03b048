/*
 * Components that each own one entry of the device component's surface list. The entry is located
 * by the index that CreateNewSurface returns. Start asks for the surface with the component's
 * settings, becomes active only when the index is non-negative, and keeps the index. Stop hands
 * the index back through DestroySurface and resets it to -1.
 */
#include "engine/device/surface_components.h"

#include "engine/device/wdirectx.h"

namespace engine::device {

void TWDirectDrawSurface::Start(TWDirectX& directx) {
    directx_ = &directx;
    if (active_) return;
    // The log line names the image even when UseFile is off and an empty surface is made.
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectDrawSurface.Start(" + Image + ")");
    // The handler can change Width, Height and Bits before they are passed to CreateNewSurface.
    if (OnSettingDimension) OnSettingDimension(Width, Height, Bits);
    TdxMemoryType memory = TdxMemoryType::dxmtAuto;
    if (MustUseSystemMemory) memory = TdxMemoryType::dxmtSystemMemory;
    // Checked after the system-memory flag, so video memory wins when both are set.
    if (MustUseVideoMemory) memory = TdxMemoryType::dxmtVideoMemory;
    std::string name;
    TdxSurfaceType type;
    if (UseFile) {
        name = Image;
        type = TdxSurfaceType::dxstImage;
    } else {
        int n = 0;
        while (directx.SurfaceExists("Empty-" + std::to_string(n))) ++n;
        name = "Empty-" + std::to_string(n);
        type = TdxSurfaceType::dxstEmptyImage;
    }
    index_ = directx.CreateNewSurface(name, 0, IgnoreDuplicateTextures, 0, type, SurfaceDimension, memory, 0,
                                      color_key_, Bits, Height, Width);
    // A negative index leaves the component inactive, and the index stays negative.
    if (index_ < 0) return;
    active_ = true;
    // Reads back the size and depth the device actually made, such as the file's size when
    // SurfaceDimension takes it from the file.
    if (TWDirectDrawBasicSurface* s = DDBS()) Width = s->Width(), Height = s->Height(), Bits = s->Bits();
}

void TWDirectDrawSurface::Stop() {
    if (!active_) return;
    active_ = false;
    if (directx_) {
        directx_->DestroySurface(index_);
        if (directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawSurface.Stopped");
    }
    index_ = -1;
}

void TWDirectDrawSurface::SetColorKey(uint32_t color) {
    color_key_ = color;
    // The key is stored even while inactive, so the next Start passes it to CreateNewSurface.
    if (TWDirectDrawBasicSurface* s = DDBS()) s->SetColorKey(color);
}

TWDirectDrawBasicSurface* TWDirectDrawSurface::DDBS() const {
    return active_ && directx_ ? directx_->GetSurfaceInterface(index_) : nullptr;
}

void TWDirect3DTexture::Start(TWDirectX& directx) {
    directx_ = &directx;
    if (active_) return;
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirect3dTexture.Start");
    if (OnSettingDimension) OnSettingDimension(Width, Height, Bits);
    // The texture always asks for a file image with automatic memory, no duplicate check and
    // colour key 0.
    index_ = directx.CreateNewSurface(Image, Flags, false, 0, TdxSurfaceType::dxstTexture, SurfaceDimension,
                                      TdxMemoryType::dxmtAuto, 0, 0, Bits, Height, Width);
    if (index_ >= 0) {
        active_ = true;
        return;
    }
    // A missing texture is the caller's to report; the device keeps running.
    if (directx.LogType != TdxLogging::dxlogNone) directx.Log("TDirect3dTexture.Start (Creating)");
}

void TWDirect3DTexture::Stop() {
    if (!active_) return;
    active_ = false;
    if (directx_) {
        directx_->DestroySurface(index_);
        if (directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirect3dTexture.Stopped");
    }
    index_ = -1;
}

TWDirectDrawBasicSurface* TWDirect3DTexture::GetSurface() const {
    // Looked up by the image name, not by the stored index, so it works while the component is
    // inactive if the device component still has that image.
    return directx_ ? directx_->GetSurfaceInterfaceByName(Image) : nullptr;
}

}  // namespace engine::device
