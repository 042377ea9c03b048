// The campaign's state: maps and locations, races and their relations, counters, offsets and the
// jump-range search.

#include <gtest/gtest.h>

#include "campaign/campaign.h"
#include "foundation/game_singletons.h"
#include "support/fakes/fake_campaign.h"
#include "platform/sys/errors.h"

namespace {

// Each race carries only its name and its allies text. Relations exist only once
// Rebuild_Race_Relations runs.
void Add_Races(TCampaign& campaign, std::initializer_list<std::pair<const char*, const char*>> races) {
    for (const auto& [name, allies] : races) campaign.Races.push_back({name, "", allies, "", 0});
}

}  // namespace

// The width of 1000 in squares of 10 gives the 100 squares across.
TEST(CampaignState, StartsWithTheDefaults) {
    TCampaign campaign;
    EXPECT_EQ(campaign.System_Width, 1000);
    EXPECT_EQ(campaign.Map_Square_Size, 10);
    EXPECT_EQ(campaign.Squares_Across, 100);
    EXPECT_EQ(campaign.Ship_Ambient_Light_Level, 35);
    EXPECT_EQ(campaign.Ambient_Light_Level, 0);
    EXPECT_EQ(campaign.Map_Count(), 0);
    EXPECT_TRUE(campaign.Collision_Target_Include_Shields);
    EXPECT_EQ(campaign.Speech(), &campaign.Speech_Table);
    // Events and presets accept calls before they exist.
    campaign.Events().Event_Ship_Killed("7");
    // A preset name that no preset has gives 0.
    EXPECT_EQ(campaign.Presets().Find_By_Name("Cargo Pod"), 0);

    // Current_Campaign answers only while the singleton is a real TCampaign. It gives nullptr
    // before one is installed and again under the fake, and the guards restore in reverse order as
    // they end.
    EXPECT_EQ(Current_Campaign(), nullptr);
    Scoped_Singleton<TCampaign_Services> guard(Campaign, &campaign);
    EXPECT_EQ(Current_Campaign(), &campaign);
    test_fakes::Fake_Campaign fake;
    Scoped_Singleton<TCampaign_Services> fake_guard(Campaign, &fake);
    EXPECT_EQ(Current_Campaign(), nullptr);
}

// A race counts another as an ally when its allies text holds the other's name as a substring,
// ignoring case. Relations are kept for races 1..20, and any other pair answers 0.
TEST(CampaignState, RaceRelations) {
    TCampaign campaign;
    Add_Races(campaign, {{"Krell", "the Vossks and humans"}, {"Vossk", ""}, {"Human", "krell"}});
    campaign.Rebuild_Race_Relations();
    struct Case {
        int32_t a, b;
        uint8_t allied;
    };
    const Case cases[] = {
        {1, 2, 1},   // "Vossks" holds "Vossk": a plural names the singular race
        {1, 3, 1},   // "humans" holds "Human", any case
        {2, 1, 0},   // not symmetric
        {2, 2, 1},   // an empty text: only itself
        {2, 3, 0},
        {3, 1, 1},
        {0, 1, 0},   // outside 1..20
        {1, 0, 0},
        {21, 21, 0},
        {4, 4, 0},   // no such race
    };
    for (const Case& c : cases) EXPECT_EQ(campaign.Get_Race_Relation(c.a, c.b), c.allied) << c.a << "," << c.b;

    // Names match ignoring case, and the new allies take effect without another rebuild. Vossk's
    // relation to Krell stays 0.
    campaign.Change_Race_Allies("VOSSK", "Human");
    EXPECT_EQ(campaign.Get_Race_Relation(2, 3), 1);
    EXPECT_EQ(campaign.Get_Race_Relation(2, 1), 0);
}

TEST(CampaignState, RacesBeyondTwentyHaveNoRelations) {
    TCampaign campaign;
    // Every race lists "Race21 Race22", but the rebuild covers only the first twenty. Races 21 and
    // 22 therefore get no relations, not even to themselves.
    for (int i = 1; i <= 22; ++i) campaign.Races.push_back({"Race" + std::to_string(i), "", "Race21 Race22", "", 0});
    campaign.Rebuild_Race_Relations();  // runs inside the table
    EXPECT_EQ(campaign.Get_Race_Relation(20, 20), 1);
    EXPECT_EQ(campaign.Get_Race_Relation(1, 2), 1);  // "Race2" occurs in "Race21"
    EXPECT_EQ(campaign.Get_Race_Relation(21, 21), 0);
    EXPECT_EQ(campaign.Get_Race_Relation(22, 1), 0);
    EXPECT_EQ(campaign.Find_Race("race22"), 22);  // still a race by name
}

// Find_Race gives a 1-based position, and with two Krell entries it gives the later one. The file
// and speech look-ups follow the same last match.
TEST(CampaignState, RaceLookUpsTakeTheLastMatch) {
    TCampaign campaign;
    campaign.Races = {{"Krell", "krell1.txt", "", "speech1.txt", 0x10}, {"Vossk", "vossk.txt", "", "", 0x20},
                      {"KRELL", "krell2.txt", "", "speech2.txt", 0x30}};
    EXPECT_EQ(campaign.Find_Race("krell"), 3);
    EXPECT_EQ(campaign.Find_Race("Human"), 0);
    EXPECT_EQ(campaign.Get_Race_Ship_Names_File("Krell"), "krell2.txt");
    EXPECT_EQ(campaign.Get_Race_Ship_Names_File("Human"), "");
    // The outputs are overwritten even on a miss, so "old" becomes "".
    std::string file = "old";
    uint32_t colour = 0;
    campaign.Get_Race_Speech("krell", file, colour);
    EXPECT_EQ(file, "speech2.txt");
    EXPECT_EQ(colour, 0x30u);
    campaign.Get_Race_Speech("Human", file, colour);
    EXPECT_EQ(file, "");
    EXPECT_EQ(colour, 0xFFFFFFu);  // white
}

// Add_Map numbers maps from 1 and Map(n) takes that number. Names compare ignoring case, and the
// later map wins.
TEST(CampaignState, MapsByNameAndNumber) {
    TCampaign campaign;
    campaign.Add_Map().Map_Name = "Tarn";
    campaign.Add_Map().Map_Name = "tarn";
    campaign.Map(1).Music_File = "first.ogg";
    campaign.Map(2).Music_File = "second.ogg";
    EXPECT_EQ(campaign.Map(2).Map_Number, 2);
    EXPECT_EQ(campaign.Find_Map_By_Name("TARN"), 2);  // the later one
    EXPECT_EQ(campaign.Find_Map_By_Name("Vega"), 0);

    // Setters by name reach only the last match, which is map 2; an unknown name changes nothing.
    campaign.Set_Map_System_Type("Tarn", "Contested");
    campaign.Set_Map_Enemy_Appearance_Group("tarn", "Raiders");
    campaign.Set_Map_System_Type("Vega", "Nothing");
    EXPECT_EQ(campaign.Map(2).System_Type, "Contested");
    EXPECT_EQ(campaign.Map(2).Enemy_Appearance_Group, "Raiders");
    EXPECT_EQ(campaign.Map(1).System_Type, "");

    // Numbers 0, 3 and 65535 (from -1) name no map and so give no music. The last three arguments
    // are the position, with Z being 3.
    for (int32_t number : {0, 1, 2, 3, -1}) {
        campaign.Set_Current_Location(static_cast<uint16_t>(number), "Tarn", "Tarn", 1, 2, 3);
        const std::string expected = number == 1 ? "first.ogg" : number == 2 ? "second.ogg" : "";
        EXPECT_EQ(campaign.Get_Current_Map_Music(), expected) << number;  // no map, no music
    }
    EXPECT_EQ(campaign.Current_Location().Z, 3);

    // Planets and sites go to the map of that number at the given position. Maps 3 and 0 do not
    // exist, so those calls add nothing, and map 1 gets only the site.
    campaign.Add_Map_Planet(2, 5, 1, "Terra", "terra", {1, 2, 3}, 4);
    campaign.Add_Map_Site(1, 6, 4, "Dock", "dock", {}, 2, "", "Dock Bay");
    campaign.Add_Map_Planet(3, 5, 1, "Lost", "lost", {}, 1);
    campaign.Add_Map_Site(0, 5, 1, "Lost", "lost", {}, 1, "", "");
    EXPECT_EQ(campaign.Map(2).Planets.size(), 1u);
    EXPECT_EQ(campaign.Map(2).Planets[0].Position.z, 3);
    ASSERT_EQ(campaign.Map(1).Sites.size(), 1u);
    EXPECT_EQ(campaign.Map(1).Sites[0].Landing_Site_Name, "Dock Bay");
    EXPECT_TRUE(campaign.Map(1).Planets.empty());

    campaign.Clear_Maps();
    EXPECT_EQ(campaign.Map_Count(), 0);
}

// The answer is the 1-based position of the last connection whose destination map has that name.
// Connections to 2, 1, 2, 99 give 3 for Vega and 2 for Tarn, and 99, which is no map, is passed
// over.
TEST(CampaignState, ConnectionToAMapIsTheLastOne) {
    TCampaign campaign;
    TCampaign_Map& tarn = campaign.Add_Map();
    tarn.Map_Name = "Tarn";
    campaign.Add_Map().Map_Name = "Vega";
    TCampaign_Map& home = campaign.Map(1);
    for (uint16_t destination : {2, 1, 2, 99}) home.Connections.push_back({.Destination_Map = destination});
    EXPECT_EQ(home.Find_Connection_To_Map("vega", campaign.Maps), 3);
    EXPECT_EQ(home.Find_Connection_To_Map("Tarn", campaign.Maps), 2);
    EXPECT_EQ(home.Find_Connection_To_Map("Nowhere", campaign.Maps), 0);
}

// Each counter starts at 1 and rises by one per call, separately from the other. Offsets exist for
// target types 1..19: reading outside gives 0, and setting outside throws ERange_Error.
TEST(CampaignState, CountersOffsetsAndJobs) {
    TCampaign campaign;
    EXPECT_EQ(campaign.Next_Job_Number(), 1);
    EXPECT_EQ(campaign.Next_Job_Number(), 2);
    EXPECT_EQ(campaign.Next_Specific_Job_ID(), 1);

    campaign.Set_Target_Type_Defense_Offset(19, 12);
    campaign.Set_Target_Type_Attack_Offset(1, -4);
    EXPECT_EQ(campaign.Get_Target_Type_Defense_Offset(19), 12);
    EXPECT_EQ(campaign.Get_Target_Type_Attack_Offset(1), -4);
    EXPECT_EQ(campaign.Get_Target_Type_Defense_Offset(0), 0);  // a ship of no type meets no offset
    EXPECT_EQ(campaign.Get_Target_Type_Attack_Offset(20), 0);
    EXPECT_THROW(campaign.Set_Target_Type_Defense_Offset(20, 1), platform::ERange_Error);
    EXPECT_THROW(campaign.Set_Target_Type_Attack_Offset(0, 1), platform::ERange_Error);

    campaign.Available_Jobs.resize(3);
    campaign.Remove_Job(12345);  // no job carries it
    campaign.Clear_Available_Jobs();
    EXPECT_TRUE(campaign.Available_Jobs.empty());
    campaign.Clear_Jobs_In_Progress();
    EXPECT_TRUE(campaign.Jobs_In_Progress.empty());
}

// Five systems: Tarn - Vega - Sol - Rigel, Tarn - Hidden (not visible) - Rigel; Vega also leads to
// map 99, which does not exist.
class Jumps_Test : public ::testing::Test {
protected:
    // Maps and galaxy systems are added in the same loop, so map numbers 1..5 follow the names'
    // order. Each map has a system carrying its visibility.
    void SetUp() override {
        const char* names[] = {"Tarn", "Vega", "Sol", "Rigel", "Hidden"};
        for (const char* name : names) {
            campaign.Add_Map().Map_Name = name;
            TQuadrant_Map_System s;
            s.Name = name;
            s.Visible = std::string(name) != "Hidden";
            campaign.Galaxy_Map.Add_System(std::move(s));
        }
        Link(1, 2);
        Link(2, 3);
        Link(3, 4);
        Link(1, 5);
        Link(5, 4);
        campaign.Map(2).Connections.push_back({.Destination_Map = 99});
    }
    // Connections are one-way, so a link adds one in each direction.
    void Link(uint16_t a, uint16_t b) {
        campaign.Map(a).Connections.push_back({.Destination_Map = b});
        campaign.Map(b).Connections.push_back({.Destination_Map = a});
    }
    std::vector<std::string> Within(const std::string& start, int32_t jumps) {
        // The "stale" entry shows that the search replaces the list rather than adding to it.
        std::vector<std::string> list{"stale"};
        campaign.Systems_Within_Jumps(start, jumps, list);
        return list;
    }

    TCampaign campaign;
};

// The list is sorted ignoring case and holds the start as given ("tarn"). An unknown start, or
// zero or negative jumps, give the start alone, and 50 jumps stop once nothing new is reachable.
TEST_F(Jumps_Test, PassesOnlyThroughVisibleSystems) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Within("Tarn", 0), (List{"Tarn"}));
    EXPECT_EQ(Within("Tarn", 1), (List{"Tarn", "Vega"}));  // Hidden neither listed nor passed
    EXPECT_EQ(Within("tarn", 2), (List{"Sol", "tarn", "Vega"}));
    EXPECT_EQ(Within("Tarn", 3), (List{"Rigel", "Sol", "Tarn", "Vega"}));
    EXPECT_EQ(Within("Tarn", 50), (List{"Rigel", "Sol", "Tarn", "Vega"}));
    EXPECT_EQ(Within("Hidden", 1), (List{"Hidden", "Rigel", "Tarn"}));  // a hidden start is listed
    EXPECT_EQ(Within("Nowhere", 3), (List{"Nowhere"}));
    EXPECT_EQ(Within("Vega", -1), (List{"Vega"}));
}

TEST_F(Jumps_Test, NeighboursInvisibleOnTheGalaxyMapAreNotReached) {
    // Visibility comes from the galaxy map, so with Tarn and Sol hidden, Vega reaches neither.
    for (const char* name : {"Tarn", "Sol"}) campaign.Galaxy_Map.Find_System(name)->Set_Visible(false);
    EXPECT_EQ(Within("Vega", 1), (std::vector<std::string>{"Vega"}));
    campaign.Galaxy_Map.Clear();  // no galaxy map: nothing is visible
    EXPECT_EQ(Within("Tarn", 2), (std::vector<std::string>{"Tarn"}));
}

// This is a one-way chain of 400 maps. From S390, 3 jumps reach S391..S393, and 1000 jumps from S1
// reach all 400, so depth is not capped at 300.
TEST(CampaignJumps, AChainLongerThanThreeHundredMaps) {
    TCampaign campaign;
    for (int i = 1; i <= 400; ++i) {
        TCampaign_Map& map = campaign.Add_Map();
        map.Map_Name = "S" + std::to_string(i);
        if (i < 400) map.Connections.push_back({.Destination_Map = static_cast<uint16_t>(i + 1)});
        TQuadrant_Map_System s;
        s.Name = map.Map_Name;
        s.Visible = true;
        campaign.Galaxy_Map.Add_System(std::move(s));
    }
    std::vector<std::string> list;
    campaign.Systems_Within_Jumps("S390", 3, list);
    EXPECT_EQ(list, (std::vector<std::string>{"S390", "S391", "S392", "S393"}));
    campaign.Systems_Within_Jumps("S1", 1000, list);
    EXPECT_EQ(list.size(), 400u);
}
