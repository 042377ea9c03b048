// Enemy specific appearances and job map objects; the galaxy map; the store and shipyard records.

#include <gtest/gtest.h>

#include "campaign/campaign.h"
#include "campaign/store_stock.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"

namespace {

// Elapsed is preset to 99 so the tests can show that adding an appearance resets it to 0.
TEnemy_Specific_Appearance Appearance(const std::string& system, int32_t job, int32_t delay) {
    TEnemy_Specific_Appearance a;
    a.Kind = 1;
    a.System_Name = system;
    a.Job_Number = job;
    a.Delay = delay;
    a.Elapsed = 99;  // not taken over
    return a;
}

}  // namespace

TEST(CampaignAppearances, ADelayCountsOnlyWhileThePlayerIsInItsSystem) {
    TCampaign campaign;
    campaign.Add_Enemy_Specific_Appearance(Appearance("Alpha", 1, 3));
    EXPECT_EQ(campaign.Specific_Appearances[0].Elapsed, 0);

    campaign.Advance_Appearance_Timers(1);  // no current system: nothing moves
    campaign.Set_Current_Location(2, "Beta", "Beta", 0, 0, 0);
    // Five steps spent in Beta leave Alpha's timer untouched.
    for (int i = 0; i < 5; ++i) campaign.Advance_Appearance_Timers(1);
    EXPECT_EQ(campaign.Find_Due_Appearance("Alpha"), 0);

    // The current system is given in upper case, so the match is case-insensitive.
    campaign.Set_Current_Location(1, "ALPHA", "Alpha", 0, 0, 0);
    campaign.Advance_Appearance_Timers(1);
    campaign.Advance_Appearance_Timers(1);
    // After two of the three steps nothing is due yet, and Find_Due_Appearance gives 0.
    EXPECT_EQ(campaign.Find_Due_Appearance("alpha"), 0);
    // An appearance still counting down counts as pending for its job.
    EXPECT_TRUE(campaign.Job_Appearance_Pending("1"));
    campaign.Advance_Appearance_Timers(1);
    // The third step reaches the delay of 3, so the first appearance (index 1, 1-based) is due; it
    // is not immediate because its delay is not 0.
    EXPECT_EQ(campaign.Find_Due_Appearance("alpha"), 1);
    EXPECT_EQ(campaign.Find_Immediate_Appearance("alpha"), 0);
}

TEST(CampaignAppearances, DelayZeroIsImmediateAndDue) {
    TCampaign campaign;
    campaign.Add_Enemy_Specific_Appearance(Appearance("Beta", 2, 4));
    // A delay of 0 makes this appearance immediate.
    campaign.Add_Enemy_Specific_Appearance(Appearance("Alpha", 3, 0));
    campaign.Set_Current_Location(1, "Alpha", "Alpha", 0, 0, 0);
    campaign.Advance_Appearance_Timers(10);
    EXPECT_EQ(campaign.Specific_Appearances[1].Elapsed, 0);  // only delayed ones count
    // Index 2 is the second appearance added.
    EXPECT_EQ(campaign.Find_Immediate_Appearance("Alpha"), 2);
    EXPECT_EQ(campaign.Find_Due_Appearance("Alpha"), 2);
    EXPECT_EQ(campaign.Find_Immediate_Appearance("Gamma"), 0);
    EXPECT_FALSE(campaign.Job_Appearance_Pending("3"));  // not delayed
}

TEST(CampaignAppearances, PendingJobAppearances) {
    TCampaign campaign;
    EXPECT_FALSE(campaign.Job_Appearance_Pending("5"));  // no current system
    campaign.Set_Current_Location(1, "Alpha", "Alpha", 0, 0, 0);
    EXPECT_FALSE(campaign.Job_Appearance_Pending("5"));  // no appearance
    campaign.Add_Enemy_Specific_Appearance(Appearance("Alpha", 5, 2));
    campaign.Add_Enemy_Specific_Appearance(Appearance("Beta", 6, 2));
    struct Case {
        const char* text;
        bool pending;
    };
    // The text is read as a job number and surrounding spaces are allowed. "6" is false because
    // that job's appearance is in Beta, not the current system; 0, negative, non-numeric and empty
    // texts are false too.
    for (const Case c : {Case{"5", true}, Case{" 5 ", true}, Case{"6", false}, Case{"0", false}, Case{"-5", false},
                         Case{"five", false}, Case{"", false}})
        EXPECT_EQ(campaign.Job_Appearance_Pending(c.text), c.pending) << "'" << c.text << "'";
}

TEST(CampaignAppearances, RemovingAJobsAppearancesAndIndexLimits) {
    TCampaign campaign;
    for (int i = 0; i < 5; ++i) campaign.Add_Enemy_Specific_Appearance(Appearance("Alpha", 9, i));
    campaign.Add_Enemy_Specific_Appearance(Appearance("Alpha", 8, 0));
    // Every appearance of job 9 goes, whatever its delay.
    campaign.Remove_Job_Appearances(9);
    ASSERT_EQ(campaign.Specific_Appearance_Count(), 1);
    EXPECT_EQ(campaign.Specific_Appearances[0].Job_Number, 8);

    TEnemy_Specific_Appearance out;
    out.Ship_Name = "untouched";
    // Indices are 1-based; with one entry, index 2 fails and leaves out unchanged.
    EXPECT_FALSE(campaign.Get_Enemy_Specific_Appearance(2, out));
    EXPECT_EQ(out.Ship_Name, "untouched");
    EXPECT_TRUE(campaign.Get_Enemy_Specific_Appearance(1, out));
    EXPECT_EQ(out.Job_Number, 8);
    // Indices 0 and 2 are out of range, so neither removes anything.
    campaign.Delete_Enemy_Specific_Appearance(0);
    campaign.Delete_Enemy_Specific_Appearance(2);
    EXPECT_EQ(campaign.Specific_Appearance_Count(), 1);
    campaign.Clear_Enemy_Specific_Appearances();
    EXPECT_EQ(campaign.Specific_Appearance_Count(), 0);

    campaign.Add_Job_Map_Object("Alpha", 4, "Beacon", "", "Signal", "Terra");
    campaign.Add_Job_Map_Object("Beta", 1, "Hulk", "wrecks", "", "");
    EXPECT_EQ(campaign.Get_Job_Map_Object(2).Appearance_Group, "wrecks");
    // A job map index past the count throws.
    EXPECT_THROW(campaign.Get_Job_Map_Object(3), platform::ERange_Error);
    campaign.Delete_Job_Map_Object(3);
    // Index 3 is ignored, and removing 1 shifts Beta to index 1.
    campaign.Delete_Job_Map_Object(1);
    ASSERT_EQ(campaign.Job_Map_Object_Count(), 1);
    EXPECT_EQ(campaign.Get_Job_Map_Object(1).System_Name, "Beta");
}

class Galaxy_Map_Test : public ::testing::Test {
protected:
    // Tarn links to Vega and Sol, Sol links to Vega, and every link type starts at 1.
    void SetUp() override {
        Add(10, "Tarn", {20, 30});
        Add(20, "Vega", {});
        Add(30, "Sol", {20});
    }
    // Each link adds its ID and type 1 to two parallel lists.
    void Add(uint16_t id, const std::string& name, std::initializer_list<uint16_t> links) {
        TQuadrant_Map_System s;
        s.System_ID = id;
        s.Name = name;
        s.System_Type = 1;
        for (uint16_t link : links) {
            s.Link_System_IDs.Add(link);
            s.Link_Types.Add(1);
        }
        map.Add_System(std::move(s));
    }
    TQuadrant_Map_System_List map;
};

TEST_F(Galaxy_Map_Test, ColoursChangeOnlyByTheirExactText) {
    // The system name matches regardless of case, but the colour text must match exactly: "Dark
    // Green" gives 8.
    map.Change_System_Type("vega", "Dark Green");
    EXPECT_EQ(map.Find_System("Vega")->System_Type, 8);
    // A lower-case colour changes nothing, and neither does an unknown system on the next line.
    map.Change_System_Type("Vega", "dark green");
    map.Change_System_Type("Nowhere", "Red");
    EXPECT_EQ(map.Find_System("Vega")->System_Type, 8);
}

TEST_F(Galaxy_Map_Test, RecolouringReachesLinksPointingToTheSystem) {
    // Links from other systems that point at Vega become Red (3), while Tarn's link to Sol stays
    // 1; Link_Types indices are 1-based.
    map.Change_Link_Types("Vega", "Red");  // Vega has no links of its own
    EXPECT_EQ(map.Get_System(1).Link_Types[1], 3);  // Tarn -> Vega
    EXPECT_EQ(map.Get_System(1).Link_Types[2], 1);  // Tarn -> Sol
    EXPECT_EQ(map.Get_System(3).Link_Types[1], 3);  // Sol -> Vega
    // Recolouring Tarn changes every link of its own to Orange (7).
    map.Change_Link_Types("Tarn", "Orange");
    EXPECT_EQ(map.Get_System(1).Link_Types[1], 7);
    EXPECT_EQ(map.Get_System(1).Link_Types[2], 7);
    map.Change_Link_Types("Tarn", "orange");
    EXPECT_EQ(map.Get_System(1).Link_Types[1], 7);
}

TEST_F(Galaxy_Map_Test, LookUpsTakeTheLaterSystem) {
    // These add a second Tarn differing only in case and a second system with ID 20; both lookups
    // return the later one.
    Add(40, "TARN", {});
    Add(20, "Vega Two", {});
    EXPECT_EQ(map.Find_System("tarn")->System_ID, 40);
    EXPECT_EQ(map.Find_System_By_ID(20)->Name, "Vega Two");
    EXPECT_EQ(map.Find_System("Rigel"), nullptr);
    EXPECT_EQ(map.Find_System_By_ID(99), nullptr);
    // There are five systems, so index 6 throws.
    EXPECT_THROW(map.Get_System(6), platform::ERange_Error);
    // Get_System returns a reference, so the change shows through Find_System.
    map.Get_System(2).Set_Visible(true);
    EXPECT_TRUE(map.Find_System("Vega")->Visible);
}

TEST(GalaxyMapBuild, CopiesTheQuadrantMapFile) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("Quadrant.txt", R"(A galaxy map.
*BEGIN*
skipped
skipped
Systems Xloc Offset := 10
Systems Yloc Offset := 20
Number of Legend Items := 2
Legend 1 System Type := Blue
Legend 1 Description := Core worlds
Legend 2 System Type := Dark Green
Legend 2 Description := Frontier

System ID := 1
System Name := Sol
System Type := Yellow
System Xloc := 5
System Yloc := 7
Is Visible := yes
Number Of Links := 2
Link 1 System ID := 2
Link 1 Type := Red
Link 2 System ID := 2
Link 2 Type := Orange
Number Of Text Lines := 2
Text Line 1 := Home
Text Line 2 := Capital
Number Of Icons := 1
Icon 1 := star.bmp

System ID := 2
System Name := Vega
System Type := Blue
System Xloc := 0
System Yloc := 0
Is Visible := no
Number Of Links := 0
Number Of Text Lines := 0
Number Of Icons := 0
*END*
)").string();
    // Dialogs are recorded instead of shown while the guard is in scope.
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialog_guard(dialogs);
    TQuadrant_Map_System_List map;
    ASSERT_TRUE(map.Build_From_Class(file));
    // On failure the first recorded dialog line is printed.
    ASSERT_EQ(map.System_Count(), 2) << (dialogs.shown.empty() ? "" : dialogs.shown[0].lines[0]);
    const TQuadrant_Map_System& sol = map.Get_System(1);
    EXPECT_EQ(sol.Name, "Sol");
    EXPECT_EQ(sol.System_ID, 1);
    EXPECT_EQ(sol.System_Type, 4);  // Yellow
    // The Xloc offset of 10 is added to Sol's Xloc of 5, giving 15.
    EXPECT_EQ(sol.X, 15);
    EXPECT_TRUE(sol.Visible);
    EXPECT_EQ(sol.Link_Count(), 2);
    EXPECT_EQ(sol.Link_System_IDs[1], 2);
    // The second link's Orange gives 7, the same code that Change_Link_Types uses.
    EXPECT_EQ(sol.Link_Types[2], 7);
    EXPECT_EQ(sol.Text_Lines, (std::vector<std::string>{"Home", "Capital"}));
    EXPECT_EQ(sol.Icons, (std::vector<std::string>{"star.bmp"}));
    EXPECT_FALSE(map.Get_System(2).Visible);
    ASSERT_EQ(map.Legend_Item_Count(), 2);
    EXPECT_EQ(map.Legend[0].Description, "Core worlds");
    // The second legend item's Dark Green gives 8.
    EXPECT_EQ(map.Legend[1].System_Type, 8);

    // A file with faults (shown to the player) leaves the map empty.
    EXPECT_TRUE(map.Build_From_Class(test_support::Fixture_Path("gamedata/QuadrantMap.txt").string()));
    // Sol and Vega from the first build are gone as well.
    EXPECT_EQ(map.System_Count(), 0);
    EXPECT_EQ(map.Legend_Item_Count(), 0);
    EXPECT_FALSE(dialogs.shown.empty());
}

TEST(StoreStock, ClearingRestoresTheDefaults) {
    TStore_Info store;
    EXPECT_EQ(store.Buy_Percentage, 100);
    // Row 30, column 27 is a valid shelf cell.
    store.Shelf(30, 27) = {12, "Laser", 3, true};
    store.Buy_Percentage = 80;
    store.Sell_Percentage = 120;
    store.Hull_Repair_Cost_Per_Unit = 4;
    store.Buys_Illegal_Cargo = true;
    store.Store_Definition = 2;
    store.Visit = {"Spacedock", 2, "yard", "Tarn", "Terra"};
    // Row 31 and column 0 are outside the shelf.
    EXPECT_THROW(store.Shelf(31, 1), platform::ERange_Error);
    EXPECT_THROW(store.Shelf(1, 0), platform::ERange_Error);
    store.Clear();
    EXPECT_EQ(store.Shelf(30, 27), TStore_Shelf_Cell{});
    EXPECT_EQ(store.Buy_Percentage, 100);
    EXPECT_EQ(store.Sell_Percentage, 100);
    // Clear restores the repair defaults: hull and cargo at 10, energy and crew at 1.
    EXPECT_EQ(store.Hull_Repair_Cost_Per_Unit, 10.0);
    EXPECT_EQ(store.Energy_Repair_Cost_Per_Unit, 1.0);
    EXPECT_EQ(store.Crew_Repair_Cost_Per_Unit, 1.0);
    EXPECT_EQ(store.Cargo_Repair_Cost_Per_Unit, 10.0);
    EXPECT_FALSE(store.Buys_Illegal_Cargo);
    EXPECT_EQ(store.Store_Definition, 0);
    EXPECT_EQ(store.Visit, TStore_Visit{});  // the next visit rolls anew, even at the same place

    TShip_Purchase_Info yard;
    yard.Offered_Ships.Add(3);
    yard.Visit.System_Name = "Tarn";
    // Clearing the shipyard empties its offer and resets the visit.
    yard.Clear();
    EXPECT_EQ(yard.Offered_Ships.Count(), 0);
    EXPECT_EQ(yard.Visit, TStore_Visit{});
}
