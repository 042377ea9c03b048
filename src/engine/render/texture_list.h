#pragma once
// TTexture_List: the one cache of 3D textures (the singleton Texture_List). It hands out slots
// 1..Count, finds a file already loaded by its exact name, and tags every slot with a group so that
// the textures of one kind go together when the player changes system. Slots are never removed;
// an emptied slot is reused by the next load, the highest first.
//
// Groups: 1 bitmap effects, 2 meshes, 3 nebula clouds, 4 warp point centres, 5 warp point clouds,
// 6 sky box, 7 background stars and the waypoint.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/texture_list_services.h"

namespace engine::device {
class TWDirectX;
class TWDirect3DTexture;
class TComponent_Owner;
}  // namespace engine::device

class TTexture_List final : public TTexture_List_Services {
public:
    // Textures are started on Direct_X and belong to Owner's components (may be null).
    TTexture_List(engine::device::TWDirectX& direct_x, engine::device::TComponent_Owner* owner);
    ~TTexture_List() override;
    TTexture_List(const TTexture_List&) = delete;
    TTexture_List& operator=(const TTexture_List&) = delete;

    // The slot of the file (exact, case-sensitive name), loading it into the highest empty slot or
    // a new one. A file that cannot be loaded still takes a slot (and is logged); its key is none.
    // Flag 1 makes black texels transparent.
    uint16_t Load_Texture(const std::string& file_name, uint8_t group, int32_t flag) override;
    // The slot's texture for SetTexture; 0 outside 1..Count or for an empty or failed slot.
    void Get_Texture_Key(uint16_t slot, TTexture_Key& key) override;
    // The slot's texture as the meshes name it (its place in the device's surface list, from 1);
    // 0 outside 1..Count or for an empty or failed slot.
    int32_t Get_Texture_Handle(int32_t slot) const;
    // Outside 1..Count does nothing.
    void Free_Texture(int32_t slot);
    void Free_Group(uint8_t group);
    void Free_All();

    int32_t Count() const { return count_; }
    // 0 for an empty slot or outside 1..Count.
    uint8_t Group_Of(int32_t slot) const;

private:
    engine::device::TWDirectX& direct_x_;
    engine::device::TComponent_Owner* owner_;
    int32_t count_ = 0;
    // Index 0 is never a slot.
    std::vector<uint8_t> groups_{0};
    std::vector<std::unique_ptr<engine::device::TWDirect3DTexture>> textures_;
};
