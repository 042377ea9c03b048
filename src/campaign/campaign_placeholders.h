#pragma once
// A stand-in for the campaign's presets until those are built: it accepts every call and does
// nothing, so the simulation can look presets up against a real campaign.

#include "foundation/services/campaign_services.h"

class TNo_Campaign_Presets : public TCampaign_Presets_Services {
public:
    int32_t Find_By_Name(std::string_view) const override { return 0; }
    TClass_XFile* Get_Class(int32_t) override { return nullptr; }
    TWDirect3DxFile* Get_Mesh(int32_t) override { return nullptr; }
};
