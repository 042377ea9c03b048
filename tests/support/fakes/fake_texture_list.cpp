/*
 * Records every texture load and gives each file name not already matched by Same_Text the next
 * 1-based slot. A slot's key is 1000 plus the slot, and any out-of-range slot gets 0.
 */
#include "support/fakes/fake_texture_list.h"

#include "platform/sys/text.h"

namespace test_fakes {

uint16_t Fake_Texture_List::Load_Texture(const std::string& file_name, uint8_t group, int32_t flag) {
    Loads.push_back({file_name, group, flag});
    for (size_t i = 0; i < Slots.size(); ++i)
        if (platform::Same_Text(Slots[i], file_name)) return static_cast<uint16_t>(i + 1);
    Slots.push_back(file_name);
    return static_cast<uint16_t>(Slots.size());
}

void Fake_Texture_List::Get_Texture_Key(uint16_t slot, TTexture_Key& key) {
    key = (slot >= 1 && slot <= Slots.size()) ? 1000u + slot : 0u;
}

}  // namespace test_fakes
