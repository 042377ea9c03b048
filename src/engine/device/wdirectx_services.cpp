// What the started device component offers: the surface list, clearing and presenting, the
// transforms, the default states and material, the frame rate and the log.

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/device/media_file.h"
#include "engine/device/wdirectx.h"
#include "platform/image/decoded_image.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "platform/video/d3d_view_math.h"
#include "platform/video/memory_surface.h"
#include "platform/video/texture_size.h"

namespace engine::device {

using namespace platform::video;

namespace {

// Copies Image onto Surface, scaled (nearest) to the surface's size.
void Copy_Image(const platform::image::TDecoded_Image& image, TMemory_Surface& surface) {
    const uint32_t w = surface.Width(), h = surface.Height();
    uint32_t* out = surface.Pixels();
    for (uint32_t y = 0; y < h; ++y) {
        const uint32_t sy = uint32_t((uint64_t(y) * 2 + 1) * image.height / (uint64_t(h) * 2));
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t sx = uint32_t((uint64_t(x) * 2 + 1) * image.width / (uint64_t(w) * 2));
            out[size_t(y) * w + x] = image.Pixel(sx, sy);
        }
    }
    surface.Changed();
}

// A surface of Width x Height showing Image, scaled (nearest) to that size: an image of that very
// size gives its pixels to the surface.
std::unique_ptr<TMemory_Surface> Surface_Of_Image(platform::image::TDecoded_Image& image, uint32_t width,
                                                  uint32_t height, bool alpha) {
    if (image.width == width && image.height == height && image.pixels.size() == size_t(width) * height) {
        auto surface = std::make_unique<TMemory_Surface>(width, height, std::move(image.pixels), alpha);
        surface->Changed();
        return surface;
    }
    auto surface = std::make_unique<TMemory_Surface>(width, height, alpha);
    Copy_Image(image, *surface);
    return surface;
}

// Texture transparency: every pixel of the transparent colour gets alpha 0, every other full alpha.
void Apply_Transparency(TMemory_Surface& surface, Td3dTextr flags) {
    const bool white = flags & d3dTRANSPARENTWHITE;
    const uint32_t transparent = white ? 0xFFFFFF : 0;
    uint32_t* p = surface.Pixels();
    for (size_t i = 0, n = size_t(surface.Width()) * surface.Height(); i < n; ++i) {
        const uint32_t colour = p[i] & 0xFFFFFF;
        p[i] = colour | (colour == transparent ? 0 : 0xFF000000u);
    }
    surface.Changed();
}

}  // namespace

// Returns the new surface's index in surfaces_, or -1 on any failure. A name already listed is
// shared unless ignore_duplicates is set. Picture types are read from a file found under
// PathImages, AltImagePath or Program_Folder; empty types read no file. The size comes from
// dimension and is then checked against Max_Image_Side. Texture types are rounded to what the
// device needs, or halved from a parent mip level. Every failure is logged when logging is on,
// kept in last_error_, and returns -1.
int32_t TWDirectX::CreateNewSurface(const std::string& name, Td3dTextr flags, bool ignore_duplicates,
                                    int32_t mip_map_count, TWDirectDrawBasicSurface* parent, TdxSurfaceType type,
                                    TddSurfaceDimension dimension, TdxMemoryType, int32_t, uint32_t color_key,
                                    int32_t bits, int32_t height, int32_t width) {
    Step_Log("TDirectX.CreateNewSurface: " + name);
    // Before the surface list has been started there is nowhere to register a surface, so -1 is
    // returned and nothing is logged.
    if (!surface_list_exists_) return -1;
    if (!ignore_duplicates) {
        // A live entry with the same name is shared: its user count goes up and its existing index
        // is returned. No file is read and no new entry is made.
        if (TSurfaceInfo* existing = SurfaceExists(name)) {
            ++existing->users;
            return existing->index;
        }
    }
    int32_t w = 0, h = 0, b = 0;
    std::string error;
    platform::image::TImage_Result loaded;
    const bool empty = type == TdxSurfaceType::dxstEmptyImage || type == TdxSurfaceType::dxstEmptyTexture;
    const bool is_texture = type == TdxSurfaceType::dxstEmptyTexture || type == TdxSurfaceType::dxstTexture ||
                            type == TdxSurfaceType::dxstMipMaps;
    // List types are rejected before any file lookup. The error text stops the file and size
    // steps, and the function ends in the failure branch.
    if (type == TdxSurfaceType::dxstImageList || type == TdxSurfaceType::dxstTextureList) error = "Surface type not supported";
    if (error.empty() && !empty) {
        const auto file = Find_Media_File(name, PathImages, AltImagePath, Program_Folder);
        if (file) loaded = platform::image::Load_Image_File(*file);
        // Both a missing file and a file that does not decode give "File not found". Only the
        // decode case also logs the loader's own message.
        if (!file || !loaded.ok) {
            error = "File not found";
            if (file) Log("TDirectX.CreateNewSurface " + name + ": " + loaded.error);
        }
    }
    if (error.empty()) {
        // While the primary surface is inactive, the game's configured size stands in for the
        // screen size.
        const int32_t primary_w = primary_->Active() ? primary_->Width() : int32_t(Game_Width);
        const int32_t primary_h = primary_->Active() ? primary_->Height() : int32_t(Game_Height);
        switch (dimension) {
            case TddSurfaceDimension::sdFromScreen: w = primary_w, h = primary_h; break;
            case TddSurfaceDimension::sdExact:
                w = width, h = height, b = bits;
                break;
            case TddSurfaceDimension::sdFromWindow: w = ScreenWidth(), h = ScreenHeight(); break;
            case TddSurfaceDimension::sdFromFile:
                // An empty surface asked to take its size from a file keeps 0 here. The checks
                // just below then fall back to the primary size.
                if (!empty) w = int32_t(loaded.image.width), h = int32_t(loaded.image.height);
                break;
        }
        // Any size still at 0 or below (for example sdExact with width 0) takes the primary's
        // size, so no surface is ever made 0 pixels wide.
        if (w <= 0) w = primary_w;
        if (h <= 0) h = primary_h;
        if (w > int32_t(platform::image::Max_Image_Side) || h > int32_t(platform::image::Max_Image_Side))
            error = "Surface too large";
    }
    const TSurfaceInfo* parent_info = parent ? FindSurfaceInfo(parent) : nullptr;
    // A child level is only made for texture or mip-map types, under a parent that is in the list
    // and has more than one mip level left. Otherwise the request fails.
    if (error.empty() && parent && (!parent_info || parent_info->mip_levels <= 1 ||
                                    (type != TdxSurfaceType::dxstTexture && type != TdxSurfaceType::dxstMipMaps)))
        error = "GetAttachedSurface";
    // Each child has one level fewer than its parent, so a chain ends where mip_levels reaches 1.
    // Without a parent the count is at least 1: a mip_map_count of 0 gives 1, and a parent with 4
    // levels gives a child with 3.
    const int32_t mip_levels = parent_info ? parent_info->mip_levels - 1 : std::max(mip_map_count, 1);
    std::unique_ptr<TMemory_Surface> surface;
    bool alpha = false;
    if (error.empty()) {
        if (!is_texture) {
            // A picture of any kind (a run-length image included): its pixels moved when it has the
            // surface's size, else scaled onto it.
            surface = empty ? std::make_unique<TMemory_Surface>(uint32_t(w), uint32_t(h))
                            : Surface_Of_Image(loaded.image, uint32_t(w), uint32_t(h), false);
        } else {
            const auto device = GetD3DDeviceInfo();
            // With no device info, neither power-of-two nor square rounding is applied.
            const TTexture_Size size = Round_Texture_Size(uint32_t(w), uint32_t(h), device && device->needs_power_of_two,
                                                          device && device->needs_square);
            w = int32_t(size.width), h = int32_t(size.height);
            // A child level ignores the rounded size and takes half the parent's size per side.
            // For example, a 256x64 parent gives 128x32, and a 1x64 parent gives 1x32.
            if (parent) {
                // The level attached below the parent: half its size, no smaller than a pixel.
                w = std::max(parent->Width() / 2, 1);
                h = std::max(parent->Height() / 2, 1);
            }
            // The texture gets an alpha channel when the caller asks for one or the decoded RGBA
            // buffer carries alpha. Either transparency flag also forces alpha, because those
            // flags are written into the alpha byte.
            alpha = (flags & d3dCREATEWITHALPHA) ||
                    (!empty && loaded.image.kind == platform::image::TImage_Kind::RGBA_Buffer && loaded.image.has_alpha);
            if (flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)) alpha = true;
            if (empty) {
                surface = std::make_unique<TMemory_Surface>(uint32_t(w), uint32_t(h), alpha);
            } else {
                surface = Surface_Of_Image(loaded.image, uint32_t(w), uint32_t(h), alpha);
                // Only Bitmap images get the colour-to-alpha pass; other kinds keep the alpha they
                // were decoded with.
                if (loaded.image.kind == platform::image::TImage_Kind::Bitmap &&
                    (flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)))
                    Apply_Transparency(*surface, flags);
            }
        }
        b = 32;
    }
    if (!error.empty()) {
        char size[48];
        // In failure texts, the bit depth is 0 unless sdExact supplied one. The 32 set above only
        // applies to surfaces that were made.
        std::snprintf(size, sizeof size, " (%dx%dx%d) ", w, h, b);
        const std::string text = MakeErrorText("TDirectX.CreateNewSurface " + name + size + error, TdxError_Kind::DirectDraw, 1);
        // A picture that cannot be had is reported to the caller; the device carries on.
        if (LogType != TdxLogging::dxlogNone) Log(text);
        // The error text is kept even when logging is off, so the caller can read why -1 came
        // back.
        last_error_ = text;
        return -1;
    }

    TSurfaceInfo info;
    info.wrapper = std::make_unique<TWDirectDrawBasicSurface>();
    TMemory_Surface* memory = surface.get();
    info.wrapper->Start(this, memory, std::move(surface));
    // An empty picture starts out filled with its colour-key colour. Mip-map surfaces are given no
    // colour key at all.
    if (type == TdxSurfaceType::dxstEmptyImage) info.wrapper->Fill(info.wrapper->ColorToPixel(color_key));
    if (type != TdxSurfaceType::dxstMipMaps) info.wrapper->SetColorKey(color_key);
    // The colour key is kept in the texture only for non-texture surfaces.
    memory->Set_Key_In_Texture(!is_texture);
    info.name = name;
    info.has_alpha = alpha;
    // Only a top-level surface owns its memory. Child mip levels are never stopped when destroyed,
    // only cleared from the list.
    info.owns_surface = parent == nullptr;
    info.parent = parent;
    info.mip_levels = mip_levels;
    info.live = true;
    // Entries are only ever appended, and destroyed ones are blanked in place. An index therefore
    // stays valid for the lifetime of the list, and a freed slot is never reused.
    info.index = int32_t(surfaces_.size());
    surfaces_.push_back(std::move(info));
    Step_Log("TDirectX.CreateNewSurface: " + name + ", Result:" + std::to_string(surfaces_.back().index));
    return surfaces_.back().index;
}

void TWDirectX::DestroySurface(int32_t index) {
    TSurfaceInfo* info = GetSurfaceInfo(index);
    if (!info) return;
    // Shared by name: the last user's release destroys it.
    if (--info->users > 0) return;
    Step_Log("TDirectX.DestroySurface: " + std::to_string(index));
    // Only an owning wrapper is stopped. A child level's memory belongs to its parent chain.
    if (info->owns_surface && info->wrapper) {
        info->wrapper->Stop();
        Step_Log("TDirectX.DestroySurface STOPPED: " + std::to_string(index));
    }
    // The slot is reset in place, not erased, so the indices of later surfaces do not shift.
    surfaces_[size_t(index)] = TSurfaceInfo{};
}

TSurfaceInfo* TWDirectX::GetSurfaceInfo(int32_t index) {
    // An index that is negative, past the end or on a blanked slot gives null. This is how -1 from
    // a failed name lookup becomes "no surface".
    if (index < 0 || index >= int32_t(surfaces_.size()) || !surfaces_[size_t(index)].live) return nullptr;
    return &surfaces_[size_t(index)];
}

TSurfaceInfo* TWDirectX::FindSurfaceInfo(const TWDirectDrawBasicSurface* surface) {
    for (TSurfaceInfo& info : surfaces_)
        if (info.live && info.wrapper.get() == surface) return &info;
    return nullptr;
}

int32_t TWDirectX::IndexOfSurface(const std::string& name) const {
    // The search runs from the newest entry backwards, so the latest live surface with a matching
    // name wins. Names are compared with Same_Text.
    for (int32_t i = int32_t(surfaces_.size()) - 1; i >= 0; --i)
        if (surfaces_[size_t(i)].live && platform::Same_Text(surfaces_[size_t(i)].name, name)) return i;
    return -1;
}

TSurfaceInfo* TWDirectX::SurfaceExists(const std::string& name) { return GetSurfaceInfo(IndexOfSurface(name)); }

TWDirectDrawBasicSurface* TWDirectX::GetSurfaceInterface(int32_t index) {
    TSurfaceInfo* info = GetSurfaceInfo(index);
    return info ? info->wrapper.get() : nullptr;
}

TWDirectDrawBasicSurface* TWDirectX::GetSurfaceInterfaceByName(const std::string& name) {
    return GetSurfaceInterface(IndexOfSurface(name));
}

TTexture_Handle TWDirectX::GetTexture(int32_t index) {
    TWDirectDrawBasicSurface* wrapper = GetSurfaceInterface(index);
    TTexture_Uploader* uploader = video_.Uploader();
    // A null handle is returned when the surface is missing, has no memory surface, or there is no
    // uploader yet. Otherwise the memory surface produces its texture through the uploader.
    if (!wrapper || !wrapper->Memory() || !uploader) return {};
    return wrapper->Memory()->Texture(*uploader);
}

TTexture_Handle TWDirectX::GetTextureByName(const std::string& name) { return GetTexture(IndexOfSurface(name)); }

void TWDirectX::ClearRecViewPort(uint32_t color) {
    // The rect is left, top, right, bottom. For example, a viewport at (0,0) sized 640x480 gives
    // {0,0,640,480}.
    Clear(color, {int32_t(viewport_.x), int32_t(viewport_.y), int32_t(viewport_.x + viewport_.width),
                  int32_t(viewport_.y + viewport_.height)});
}

void TWDirectX::Clear(uint32_t color, const TRect& rect) {
    // Nothing happens while the device is inactive. Any failure is raised under the name
    // TDirect3D.ClearRecViewPort, even when Clear is called directly.
    if (!active_) return;
    if (TD3DResult r = video_.Clear(rect, color, UseZBuffer); r != D3D_OK)
        RaiseError("TDirect3D.ClearRecViewPort", TdxError_Kind::Direct3D, r);
}

void TWDirectX::Flip() {
    // Presents only while the device is active. FlipWait below does the same call.
    if (active_) video_.Flip();
}

void TWDirectX::FlipWait() {
    if (active_) video_.Flip();
}

void TWDirectX::SetViewTransform(const TD3DVector& from, const TD3DVector& at, const TD3DVector& up) {
    TD3DMatrix view;
    // The view transform is left as it was when there is no device or the look-at matrix cannot be
    // built.
    if (!active_or_starting_device_ || Set_View_Matrix(view, from, at, up) != D3D_OK) return;
    active_or_starting_device_->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
}

void TWDirectX::SetWorldTransform(const TD3DMatrix& matrix) {
    if (active_or_starting_device_)
        active_or_starting_device_->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, matrix);
}

void TWDirectX::SetProjectionTransform(float field_of_view, float near_plane, float far_plane) {
    // A zero-width viewport returns early, before the aspect division below could divide by zero.
    if (!active_or_starting_device_ || viewport_.width == 0) return;
    TD3DMatrix projection;
    // Aspect here is height over width. For example, 640x480 gives 0.75.
    const float aspect = float(viewport_.height) / float(viewport_.width);
    if (Set_Projection_Matrix(projection, field_of_view, aspect, near_plane, far_plane) != D3D_OK) return;
    active_or_starting_device_->SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
}

void TWDirectX::SetMaterial(float dr, float dg, float db, float ar, float ag, float ab, float sr, float sg, float sb,
                            float er, float eg, float eb, float power) {
    if (!active_or_starting_device_) return;
    TD3DMaterial7 m;
    // Every material colour gets an alpha of 1; only the RGB parts come from the caller.
    m.diffuse = {dr, dg, db, 1};
    m.ambient = {ar, ag, ab, 1};
    m.specular = {sr, sg, sb, 1};
    m.emissive = {er, eg, eb, 1};
    m.power = power;
    active_or_starting_device_->SetMaterial(m);
}

void TWDirectX::SetDefaultRenderStates() {
    TD3DDevice* d = active_or_starting_device_;
    if (!d) return;
    using RS = TD3DRenderStateType;
    d->SetRenderState(RS::D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_DESTBLEND, uint32_t(TD3DBlend::D3DBLEND_ONE));
    d->SetRenderState(RS::D3DRENDERSTATE_SRCBLEND, uint32_t(TD3DBlend::D3DBLEND_ONE));
    d->SetRenderState(RS::D3DRENDERSTATE_ALPHATESTENABLE, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_AMBIENT, 0);
    // Depth testing follows UseZBuffer. The other states are fixed starting values: blending and
    // alpha test off, Gouraud shading, solid fill, counter-clockwise culling and
    // perspective-correct texturing.
    d->SetRenderState(RS::D3DRENDERSTATE_ZENABLE, UseZBuffer ? 1 : 0);
    d->SetRenderState(RS::D3DRENDERSTATE_SPECULARENABLE, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_ANTIALIAS, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_SHADEMODE, uint32_t(TD3DShadeMode::D3DSHADE_GOURAUD));
    d->SetRenderState(RS::D3DRENDERSTATE_FILLMODE, uint32_t(TD3DFillMode::D3DFILL_SOLID));
    d->SetRenderState(RS::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_CCW));
    d->SetRenderState(RS::D3DRENDERSTATE_COLORKEYENABLE, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_DITHERENABLE, 0);
    d->SetRenderState(RS::D3DRENDERSTATE_TEXTUREPERSPECTIVE, 1);
}

int32_t TWDirectX::FrameRate() {
    // Each call counts one frame and records in frame_duration_ how many milliseconds passed since
    // the previous call.
    ++frames_counted_;
    const uint64_t now = platform::Tick_Count_Ms();
    frame_duration_ = int64_t(now - last_frame_tick_);
    last_frame_tick_ = now;
    // The rate is recomputed only after at least a second has passed; until then the last value is
    // returned. For example, 75 frames over 1250 ms gives 75*1000/1250 = 60.
    if (now - last_rate_tick_ < 1000) return frames_per_second_;
    frames_per_second_ = int32_t(uint64_t(frames_counted_) * 1000 / (now - last_rate_tick_));
    frames_counted_ = 0;
    last_rate_tick_ = now;
    return frames_per_second_;
}

void TWDirectX::Log(const std::string& text) {
    const std::string path = Program_Folder + LogFile;
    // The log file is reopened and closed for every line. If it cannot be opened, the text is
    // silently dropped.
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Each line starts with the local time, as day/month/year hours:minutes:seconds.
    std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &local);
    std::fprintf(f, "%s %s\n", stamp, text.c_str());
    std::fclose(f);
}

}  // namespace engine::device
