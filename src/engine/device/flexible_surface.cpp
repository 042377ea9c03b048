/*
 * Makes the device surfaces named by Images, according to SurfaceType: one per name, one chosen
 * image, or a mip chain. It keeps their indexes into the device's list in creation order. Start
 * makes them all or, on a failure, destroys the ones already made and stays inactive; Stop
 * destroys them in reverse order. GetSurfaceInfo and GetDDBS turn a position in that list into the
 * device's record or wrapper.
 */
#include "engine/device/flexible_surface.h"

#include "engine/device/wdirectx.h"

namespace engine::device {

// A negative index from the device means failure and nothing is recorded. A success is appended,
// so positions follow the order of Images.
bool TWDirectDrawFlexibleSurface::Create(const std::string& name, TdxSurfaceType type, int32_t mip_levels,
                                         TWDirectDrawBasicSurface* parent) {
    // A mip level belongs to its chain: never shared with a surface of the same name.
    const int32_t index =
        directx_->CreateNewSurface(name, Flags, parent != nullptr, mip_levels, parent, type, SurfaceDimension,
                                   MemoryType, Stage, ColorKey, SpecifiedBits, SpecifiedHeight, SpecifiedWidth);
    if (index < 0) return false;
    indexes_.push_back(index);
    return true;
}

void TWDirectDrawFlexibleSurface::Start(TWDirectX& directx) {
    // The device is remembered even when already active, so a later Stop or restart uses it.
    directx_ = &directx;
    if (active_) return;
    indexes_.clear();
    if (directx.LogType == TdxLogging::dxlogAll) directx.Log("TDirectDrawFlexibleSurface.Start");
    const auto n = static_cast<int32_t>(Images.size());
    bool ok = true;
    switch (SurfaceType) {
        case TdxSurfaceType::dxstEmptyImage:
        case TdxSurfaceType::dxstEmptyTexture:
            for (int32_t i = 0; i < n && ok; ++i) ok = Create(Images[size_t(i)], SurfaceType, 0, nullptr);
            break;
        case TdxSurfaceType::dxstImage:
        case TdxSurfaceType::dxstTexture:
            // An image index outside Images counts as a failure and is logged with the index and
            // the image count.
            ok = image_index_ >= 0 && image_index_ < n && Create(Images[size_t(image_index_)], SurfaceType, 0, nullptr);
            break;
        case TdxSurfaceType::dxstImageList:
        case TdxSurfaceType::dxstTextureList: {
            // A list type makes each name as the matching single-image kind.
            const TdxSurfaceType one = SurfaceType == TdxSurfaceType::dxstImageList ? TdxSurfaceType::dxstImage
                                                                                    : TdxSurfaceType::dxstTexture;
            for (int32_t i = 0; i < n && ok; ++i) ok = Create(Images[size_t(i)], one, 0, nullptr);
            break;
        }
        case TdxSurfaceType::dxstMipMaps:
            // The first image carries the level count n and no parent; each later one is made with
            // the previous surface as parent. GetDDBS(i - 1) works because i indexes are recorded
            // by then. Example, n = 3: image 0 with 3 levels, image 1 under surface 0, image 2
            // under surface 1.
            for (int32_t i = 0; i < n && ok; ++i)
                ok = Create(Images[size_t(i)], TdxSurfaceType::dxstMipMaps, i == 0 ? n : 0,
                            i == 0 ? nullptr : GetDDBS(i - 1));
            break;
    }
    if (!ok) {
        if (directx.LogType != TdxLogging::dxlogNone)
            directx.Log("TDirectDrawFlexibleSurface.Start: " +
                        (SurfaceType == TdxSurfaceType::dxstImage || SurfaceType == TdxSurfaceType::dxstTexture
                             ? "image " + std::to_string(image_index_) + " of " + std::to_string(n) + " not made"
                             : std::string("a surface was not made")));
        Destroy_All();
        return;
    }
    active_ = true;
}

void TWDirectDrawFlexibleSurface::Destroy_All() {
    // Reverse creation order removes each mip level before the surface it was made under.
    for (auto it = indexes_.rbegin(); it != indexes_.rend(); ++it) directx_->DestroySurface(*it);
    indexes_.clear();
}

void TWDirectDrawFlexibleSurface::Stop() {
    if (!active_) return;
    active_ = false;
    Destroy_All();
    if (directx_->LogType == TdxLogging::dxlogAll) directx_->Log("TDirectDrawFlexibleSurface.Stop");
}

void TWDirectDrawFlexibleSurface::SetImageIndex(int32_t index) {
    image_index_ = index;
    // The index is always stored, but a restart happens only for an active single-image kind; if
    // the restart fails the component is left inactive.
    if (!active_ || (SurfaceType != TdxSurfaceType::dxstImage && SurfaceType != TdxSurfaceType::dxstTexture)) return;
    Stop();
    Start(*directx_);
}

TSurfaceInfo* TWDirectDrawFlexibleSurface::GetSurfaceInfo(int32_t n) const {
    // Null without a device or for a position out of range.
    if (!directx_ || n < 0 || n >= Surface_Count()) return nullptr;
    return directx_->GetSurfaceInfo(indexes_[size_t(n)]);
}

TWDirectDrawBasicSurface* TWDirectDrawFlexibleSurface::GetDDBS(int32_t n) const {
    const TSurfaceInfo* info = GetSurfaceInfo(n);
    return info ? info->wrapper.get() : nullptr;
}

}  // namespace engine::device
