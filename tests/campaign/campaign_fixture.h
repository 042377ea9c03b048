#pragma once
// A small campaign holding something in every table, and the campaign file frame around it: the
// cipher start value and the version text, then the campaign record.

#include <string>

#include "campaign/campaign.h"
#include "foundation/program_strings.h"

namespace campaign_test {

// Two maps joined both ways, a site and a planet, races, storage, prices, a site text, an
// appearance, two job map objects and a small galaxy map.
void Fill_Fixture_Campaign(TCampaign& campaign);

// The campaign file of Campaign: cipher start 7, Version, the record.
std::string Campaign_File_Bytes(const TCampaign& campaign, const std::string& version = "1.15");

// Reads the frame's version into Save_File_Version, then the record into Campaign.
void Read_Campaign_File(TCampaign& campaign, const std::string& bytes, const std::string& file_name = "Campaign.dat");

// Keeps Save_File_Version for the lifetime of the guard.
class Version_Kept {
public:
    Version_Kept() : saved_(Save_File_Version) {}
    ~Version_Kept() { Save_File_Version = saved_; }
    Version_Kept(const Version_Kept&) = delete;
    Version_Kept& operator=(const Version_Kept&) = delete;

private:
    std::string saved_;
};

}  // namespace campaign_test
