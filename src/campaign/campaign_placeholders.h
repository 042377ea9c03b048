#pragma once
// Stand-ins for the campaign's event list and presets until those are built: they accept every
// call and do nothing, so the simulation can fire triggers and look presets up against a real
// campaign.

#include "foundation/services/campaign_services.h"

class TNo_Campaign_Events : public TCampaign_Events_Services {
public:
    void Event_Ship_Killed(const std::string&) override {}
    void Event_Player_Within_Range_Of_Space_Obj(const std::string&, const std::string&, int32_t) override {}
};

class TNo_Campaign_Presets : public TCampaign_Presets_Services {
public:
    int32_t Find_By_Name(std::string_view) const override { return 0; }
    TClass_XFile* Get_Class(int32_t) override { return nullptr; }
    TWDirect3DxFile* Get_Mesh(int32_t) override { return nullptr; }
};
