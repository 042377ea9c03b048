// The campaign's state: locations, maps, races and their relations, counters and offsets.

#include <gtest/gtest.h>

#include "campaign/campaign.h"

TEST(CampaignState, StartsWithTheDefaults) {
    TCampaign campaign;
    EXPECT_EQ(campaign.System_Width, 1000);
    EXPECT_EQ(campaign.Map_Square_Size, 10);
    EXPECT_EQ(campaign.Squares_Across, 100);
    EXPECT_EQ(campaign.Ship_Ambient_Light_Level, 35);
    EXPECT_EQ(campaign.Ambient_Light_Level, 0);
    EXPECT_EQ(campaign.Map_Count(), 0);
    EXPECT_EQ(campaign.Speech(), &campaign.Speech_Table);
}
