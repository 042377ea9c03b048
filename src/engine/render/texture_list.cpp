/*
 * Keeps a one-based table of started textures, with a group tag for each slot. Load_Texture
 * returns an active slot that already holds the same file name, or else starts a new texture in a
 * reused or appended slot. The Get_ methods turn a slot into the device's surface index or texture
 * id. Index 0 of both vectors is a placeholder so slot numbers index them directly. count_ is the
 * highest slot and drops only in Free_All; freeing a slot resets its pointer, which leaves it
 * empty for the next load.
 */
#include "engine/render/texture_list.h"

#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "foundation/game_log.h"
#include "platform/sys/checked.h"

using engine::device::TWDirect3DTexture;

TTexture_List::TTexture_List(engine::device::TWDirectX& direct_x, engine::device::TComponent_Owner* owner)
    : direct_x_(direct_x), owner_(owner) {
    // Entry 0 stays empty so that textures_[slot] addresses slots from 1; groups_ gets its
    // matching entry from its initializer.
    textures_.resize(1);
}

TTexture_List::~TTexture_List() { Free_All(); }

uint16_t TTexture_List::Load_Texture(const std::string& file_name, uint8_t group, int32_t flag) {
    int32_t found = 0;
    // Every slot is checked and the last match is kept. A failed or freed entry never matches, so
    // loading a failed file again takes another slot.
    for (int32_t slot = 1; slot <= count_; ++slot) {
        const TWDirect3DTexture* texture = textures_[size_t(slot)].get();
        if (texture && texture->Image == file_name && texture->Active()) found = slot;
    }
    if (found > 0) return platform::Range_Checked<uint16_t>(found);

    // Searches downward from count_ for a null pointer. A slot holding a failed texture is not
    // null and is not reused. For example, with count_ 5 and slots 2 and 4 freed, the new texture
    // goes into 4.
    int32_t slot = count_;
    while (slot >= 1 && textures_[size_t(slot)]) --slot;
    // With no empty slot, one is appended. The new number passes Range_Checked<uint16_t> before
    // count_ and both vectors grow, so the vectors stay at count_ + 1 entries.
    if (slot == 0) {
        slot = platform::Checked_Add(count_, 1);
        platform::Range_Checked<uint16_t>(slot);
        count_ = slot;
        groups_.resize(size_t(count_) + 1);
        textures_.resize(size_t(count_) + 1);
    }
    auto texture = std::make_unique<TWDirect3DTexture>(owner_);
    texture->AutoStart = false;
    texture->Image = file_name;
    // Only flag 1 sets d3dTRANSPARENTBLACK; any other value leaves Flags at 0.
    texture->Flags = flag == 1 ? engine::device::d3dTRANSPARENTBLACK : 0;
    texture->SurfaceDimension = engine::device::TddSurfaceDimension::sdFromFile;
    texture->Width = texture->Height = texture->Bits = 0;
    // Every property is set before Start, since AutoStart is off.
    texture->Start(direct_x_);
    // A failed load is logged but still stored, so its slot reports handle 0 and key 0.
    if (!texture->Active()) Write_Log(1, "Error: Texture List [" + std::to_string(slot) + "] - " + file_name);
    textures_[size_t(slot)] = std::move(texture);
    groups_[size_t(slot)] = group;
    return static_cast<uint16_t>(slot);
}

void TTexture_List::Get_Texture_Key(uint16_t slot, TTexture_Key& key) {
    key = 0;
    // The handle is the surface index plus 1, so "no texture" becomes -1 here and the key stays 0.
    const int32_t index = Get_Texture_Handle(slot) - 1;
    if (index >= 0) key = direct_x_.GetTexture(index).id;
}

int32_t TTexture_List::Get_Texture_Handle(int32_t slot) const {
    if (slot < 1 || slot > count_) return 0;
    const TWDirect3DTexture* texture = textures_[size_t(slot)].get();
    if (!texture || !texture->Active()) return 0;
    return texture->SurfaceIndex() + 1;
}

void TTexture_List::Free_Texture(int32_t slot) {
    if (slot < 1 || slot > count_) return;
    textures_[size_t(slot)].reset();  // stops it
    // Clearing the group keeps later Free_Group calls from matching this emptied slot.
    groups_[size_t(slot)] = 0;
}

void TTexture_List::Free_Group(uint8_t group) {
    for (int32_t slot = 1; slot <= count_; ++slot)
        if (groups_[size_t(slot)] == group) Free_Texture(slot);
}

void TTexture_List::Free_All() {
    for (int32_t slot = 1; slot <= count_; ++slot) Free_Texture(slot);
    // Resetting count_ and both vectors to the single placeholder makes the next load start again
    // at slot 1.
    count_ = 0;
    groups_.assign(1, 0);
    textures_.resize(1);
}

uint8_t TTexture_List::Group_Of(int32_t slot) const {
    return slot >= 1 && slot <= count_ ? groups_[size_t(slot)] : 0;
}
