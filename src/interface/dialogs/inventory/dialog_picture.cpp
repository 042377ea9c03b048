/*
 * Holds at most one surface. Load frees any old one and, only when there is a device, builds a
 * surface that reads the file at its own size with the sheets' colour key, then starts it. Draw
 * copies the whole sheet only while that surface is active.
 */
#include "interface/dialogs/inventory/dialog_picture.h"

#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/sheet_copy.h"

TDialog_Picture::TDialog_Picture() = default;
TDialog_Picture::~TDialog_Picture() = default;

void TDialog_Picture::Load(engine::device::TWDirectX* directx, engine::device::TComponent_Owner* owner,
                           const std::string& path) {
    Free();
    if (directx == nullptr) return;
    surface_ = std::make_unique<engine::device::TWDirectDrawSurface>(owner);
    surface_->UseFile = true;
    surface_->Image = path;
    surface_->SurfaceDimension = engine::device::TddSurfaceDimension::sdFromFile;
    surface_->SetColorKey(Sheet_Colour_Key);
    surface_->Start(*directx);
}

void TDialog_Picture::Free() { surface_.reset(); }

// A surface that was made but failed to start counts as not loaded.
bool TDialog_Picture::Loaded() const { return surface_ && surface_->Active(); }

void TDialog_Picture::Draw(TCanvas& canvas, int32_t x, int32_t y) const {
    if (Loaded()) Copy_Whole_Sheet(canvas, x, y, surface_.get());
}
