#pragma once
// A texture list for tests: hands out slots 1, 2, ... per distinct file name (any case) and
// keys 1000 + slot.

#include <string>
#include <vector>

#include "foundation/services/texture_list_services.h"

namespace test_fakes {

class Fake_Texture_List : public TTexture_List_Services {
public:
    struct Load {
        std::string File_Name;
        uint8_t Group = 0;
        int32_t Flag = 0;
    };
    std::vector<Load> Loads;           // every call
    std::vector<std::string> Slots;    // slot n is Slots[n - 1]

    uint16_t Load_Texture(const std::string& file_name, uint8_t group, int32_t flag) override;
    void Get_Texture_Key(uint16_t slot, TTexture_Key& key) override;
};

}  // namespace test_fakes
