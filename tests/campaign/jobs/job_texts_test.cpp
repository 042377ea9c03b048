// Making a job from a template: its texts and tokens, the experience by level, the system and
// place searches, captains and groups, and templates whose parameters cannot be resolved.

#include <gtest/gtest.h>

#include <set>

#include "campaign/jobs/job_creation.h"
#include "campaign/jobs/job_places.h"
#include "jobs_world.h"

using namespace jobs_test;

namespace {

// The token's value in the job's first parameter of that name.
std::string Param_Token(const TSpecific_Job& job, const std::string& param, const std::string& token) {
    // Looks up the parameter by name, then reads the token's value from it. The names are passed
    // through unchanged.
    return job.Get_Param_Token(job.Find_Param(param), token);
}

// Tarn (a site "Terra" and a site "Luna", both at the port) is the current system.
struct Texts_World : Jobs_World {
    // Terra is added before Luna. Removing the last site later therefore leaves only Terra.
    Texts_World() {
        System("Tarn", "Core");
        Site("Tarn", "Terra");
        Site("Tarn", "Luna");
        Enter("Tarn");
    }
};

// Makes a planet parameter that accepts any site type in Tarn. It returns the parameter so a test
// can override its system or give it a fixed name.
TJob_Class_Parameter_Planet& Planet_Param(TJob_Class& c, const std::string& name, const std::string& flag) {
    auto& p = Add_Param<TJob_Class_Parameter_Planet>(c, Job_Param_Kind::Planet, name);
    p.Planet_Name_Flag = flag;
    p.Allowed_Site_Types = "any";
    p.System_Location = "Tarn";
    return p;
}

// Adds a ship-with-captain parameter with one fixed captain name and sex, plus four pronoun
// tokens. The "Derelict" map-object variation gives the ship something to resolve to. An empty
// captain name leaves the name to be drawn from the name files.
TJob_Class_Parameter_Ship_With_Captain& Captain_Param(TJob_Class& c, const std::string& sex,
                                                      const std::string& captain = "") {
    auto& p = Add_Param<TJob_Class_Parameter_Ship_With_Captain>(c, Job_Param_Kind::Ship_With_Captain, "Target");
    p.Captain_Name_Flag = "[%Captain%]";
    p.Captain_His_Her_Flag = "[%His%]";
    p.Captain_Him_Her_Flag = "[%Him%]";
    p.Captain_He_She_Flag = "[%He%]";
    p.Specific_Captain_Names.push_back(captain);
    p.Specific_Captain_Sexes.push_back(sex);
    Add_Variation(p.Variations, {.Map_Object = "Derelict"});
    return p;
}

}  // namespace

// The title, body and employer are all filled while the employer is still unknown, so
// [%EmployerName%] is empty in them. This includes the lower-case spelling in the body and the
// employer text itself. The requirement texts and the expiry message are filled after, with "Guild
// of Ilse". The failure date is the game time 243700 plus the 150-day limit, 243850, shown as
// 2438.50.
TEST(Job_Texts, The_Employer_Is_Empty_In_The_Description_And_Filled_After_It) {
    Texts_World w;
    w.captain.Set_Name("Ilse");
    w.game_options.Game_Time = 243700;
    TJob_Class& c = w.Template("Courier");
    c.Min_Value = c.Max_Value = 1500;
    c.Time_Limit_Min = c.Time_Limit_Max = 150;
    c.Description_Titles = {"Work for [%EmployerName%]"};
    c.Description_Bodies = {"[%employername%] pays [%JobValue%] by [%JobFailureDate%]."};
    c.Description_Employers = {"Guild of [%PlayerCaptainName%][%EmployerName%]"};
    c.Time_Expired_Message = "[%EmployerName%] is disappointed.";
    Add_Requirement(c, "enter system 1", "", "", "Report to [%EmployerName%]", "[%EmployerName%] thanks you", "");
    ASSERT_TRUE(w.Make());
    const TSpecific_Job& job = w.Last_Job();
    EXPECT_EQ(job.Title, "Work for ");
    EXPECT_EQ(job.Body, " pays 1,500 by 2438.50.");
    EXPECT_EQ(job.Employer, "Guild of Ilse");
    EXPECT_EQ(job.Mission_Descriptions[0], "Report to Guild of Ilse");
    EXPECT_EQ(job.Completed_Descriptions[0], "Guild of Ilse thanks you");
    EXPECT_EQ(job.Time_Expired_Message, "Guild of Ilse is disappointed.");
    EXPECT_EQ(job.Offered_In_System, "Tarn");
    EXPECT_EQ(job.Job_ID, 1);
    EXPECT_EQ(job.Mission_Number, 0);
}

// Levels 0 and 1 keep the base of 100 and 40. From level 2, the expected values fit base ×
// modifier × (level − 1). Level 5 at 0.5 gives 100 × 0.5 × 4 = 200, with a cost of 80. A modifier
// of 0.0 zeroes both.
TEST(Job_Texts, The_Experience_Modifier_Replaces_The_Experience_From_Level_2) {
    struct Case {
        uint16_t level;
        double modifier;
        int32_t experience, failure_cost;
    };
    for (const Case& k : {Case{0, 0.5, 100, 40}, Case{1, 0.5, 100, 40}, Case{2, 0.5, 50, 20}, Case{5, 0.5, 200, 80},
                          Case{2, 1.0, 100, 40}, Case{3, 0.0, 0, 0}}) {
        Texts_World w;
        w.game_options.Player_Level = k.level;
        TJob_Class& c = w.Template("Patrol");
        c.Experience_Min = c.Experience_Max = 100;
        c.Experience_Failure_Cost = 40;
        c.Experience_Modifier_Per_Level = k.modifier;
        ASSERT_TRUE(w.Make());
        EXPECT_EQ(w.Last_Job().Experience, k.experience) << "level " << k.level << " x " << k.modifier;
        EXPECT_EQ(w.Last_Job().Experience_Failure_Cost, k.failure_cost) << "level " << k.level;
    }
}

// Terra is offered, so across 20 makes the drop is always Luna. The lookups by "drop" and "Drop"
// show that parameter names are matched without regard to case.
TEST(Job_Texts, The_Place_Search_Never_Picks_The_Offering_Planet) {
    Texts_World w;
    const TPlanet& offering = w.Planet_Object("TERRA");
    Planet_Param(w.Template("Delivery"), "Drop", "[%Drop%]");
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(w.Make(1, &offering));
        EXPECT_EQ(w.Last_Job().Get_Planet_Name("drop"), "Luna");
        EXPECT_EQ(w.Last_Job().Get_Planet_System("Drop"), "Tarn");
    }
    EXPECT_EQ(w.Last_Job().Planet_Name, "TERRA");
    EXPECT_EQ(w.Last_Job().Planet_ID, offering.ID);

    // Only the offering planet is left: the job is not made.
    w.live.Map(1).Sites.pop_back();
    // The board is cleared first so that an empty board afterwards shows the failed make added no
    // job.
    w.live.Clear_Available_Jobs();
    EXPECT_FALSE(w.Make(1, &offering));
    EXPECT_TRUE(w.live.Available_Jobs.empty());
}

// With two sites and two planet parameters, each make takes both sites in some order. Twenty makes
// are expected to show both orders.
TEST(Job_Texts, Two_Planet_Parameters_Never_Share_A_Place) {
    Texts_World w;
    TJob_Class& c = w.Template("Shuttle");
    Planet_Param(c, "From", "[%From%]");
    Planet_Param(c, "To", "[%To%]");
    c.Description_Titles = {"[%From%] to [%To%]"};
    std::set<std::string> titles;
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(w.Make());
        const TSpecific_Job& job = w.Last_Job();
        EXPECT_NE(job.Get_Planet_Name("From"), job.Get_Planet_Name("To"));
        titles.insert(job.Title);
    }
    EXPECT_EQ(titles, (std::set<std::string>{"Terra to Luna", "Luna to Terra"}));

    // One place for two parameters: the second fails, and so does the job.
    w.live.Map(1).Sites.pop_back();
    // With only Terra left, the second planet parameter has no free place. The whole job then
    // fails and nothing reaches the board.
    w.live.Clear_Available_Jobs();
    EXPECT_FALSE(w.Make());
    EXPECT_TRUE(w.live.Available_Jobs.empty());
}

// "HERE" resolves to the offering planet. A specific name and display name are taken as given:
// Relay 4 is reported in Vega even though this world has no Vega. "WHERE" is resolved as the
// system of the parameter named Where, without regard to case.
TEST(Job_Texts, A_Planet_Here_Or_Named_Takes_Its_Names_As_Given) {
    Texts_World w;
    const TPlanet& offering = w.Planet_Object("Terra");
    TJob_Class& c = w.Template("Pickup");
    Planet_Param(c, "Here", "[%Here%]").Specific_Map_Obj_Name = "HERE";
    Add_Param<TJob_Class_Parameter_System>(c, Job_Param_Kind::System, "Where").Specific_System_Name = "Vega";
    auto& named = Planet_Param(c, "Named", "[%Named%]");
    named.Specific_Map_Obj_Name = "Relay 4";
    named.Specific_Display_Name = "the relay";
    named.System_Location = "WHERE";  // the system of the parameter Where
    c.Description_Titles = {"[%Here%], [%Named%]"};
    ASSERT_TRUE(w.Make(1, &offering));
    const TSpecific_Job& job = w.Last_Job();
    EXPECT_EQ(job.Title, "Terra, the relay");
    EXPECT_EQ(job.Get_Planet_Name("Here"), "Terra");
    EXPECT_EQ(job.Get_Planet_System("Here"), "Tarn");
    EXPECT_EQ(job.Get_Planet_Name("Named"), "Relay 4");
    EXPECT_EQ(job.Get_Planet_System("Named"), "Vega");
}

// The system search over Home (Core) - Red1 (Red) - Empty (no type) - Far (Red), with Blue (Blue)
// one jump from Home and a link of Home to map 99.
TEST(Job_Texts, The_System_Search_Takes_Types_By_Substring_And_Any) {
    // From Home the jump counts are Red1 and Blue 1, Empty 2 and Far 3. The link to map 99 adds
    // nothing. "any" over 1..2 therefore finds Red1, Empty and Blue.
    Jobs_World w;
    w.System("Home", "Core");
    w.System("Red1", "Red");
    w.System("Empty", "");
    w.System("Far", "Red");
    w.System("Blue", "Blue");
    w.Link_Both("Home", "Red1");
    w.Link_Both("Red1", "Empty");
    w.Link_Both("Empty", "Far");
    w.Link("Home", "Blue");
    w.Link_To("Home", 99);
    struct Case {
        std::string allowed;
        int32_t min, max;
        std::set<std::string> found;
    };
    // A type matches when it appears inside the allowed text, ignoring case. "Reddish" takes both
    // Red systems and "blue, green" takes Blue. Only "any" accepts Empty, which has no type.
    // "Core" over 1..9 finds nothing because Home is 0 jumps away.
    const Case cases[] = {
        {"any", 1, 2, {"Red1", "Empty", "Blue"}},
        {"ANY", 0, 0, {"Home"}},
        {"Reddish", 1, 3, {"Red1", "Far"}},
        {"blue, green", 0, 9, {"Blue"}},
        {"Core", 1, 9, {}},
        {"", 0, 9, {}},
        {"any", 4, 9, {}},
    };
    for (const Case& k : cases) {
        std::set<std::string> found;
        // Each search picks at random, so forty tries are made to collect every system the range
        // allows.
        for (int n = 0; n < 40; ++n) {
            std::string name;
            if (Find_Job_System(w.live, k.min, k.max, k.allowed, w.Number("Home"), name)) found.insert(name);
        }
        EXPECT_EQ(found, k.found) << "\"" << k.allowed << "\" " << k.min << ".." << k.max;
    }
    std::string name;
    // A start of 0 or 6 finds no system at all.
    EXPECT_FALSE(Find_Job_System(w.live, 0, 9, "any", 0, name));
    EXPECT_FALSE(Find_Job_System(w.live, 0, 9, "any", 6, name));
}

TEST(Job_Texts, The_Captain_Takes_The_Pronouns_Of_The_Sex) {
    struct Case {
        std::string sex, his, him, he;
    };
    // The sex is compared without regard to case, so "female" gives the female pronouns. Any other
    // value, "Other" included, gives the male ones.
    for (const Case& k : {Case{"FEMALE", "her", "her", "she"}, Case{"female", "her", "her", "she"},
                          Case{"Male", "his", "him", "he"}, Case{"Other", "his", "him", "he"}}) {
        Texts_World w;
        Captain_Param(w.Template("Bounty"), k.sex, "Vessa Krane");
        ASSERT_TRUE(w.Make());
        const TSpecific_Job& job = w.Last_Job();
        EXPECT_EQ(Param_Token(job, "Target", "[%His%]"), k.his) << k.sex;
        EXPECT_EQ(Param_Token(job, "Target", "[%Him%]"), k.him) << k.sex;
        EXPECT_EQ(Param_Token(job, "Target", "[%He%]"), k.he) << k.sex;
        EXPECT_EQ(job.Get_Ship_Captain("Target"), "Vessa Krane");
    }
}

// Missing files and an empty file each give an empty part, so the name is "first last" with one or
// both parts empty. Lines are trimmed of spaces, tabs and the CR: "  Varga \r\n" gives "Varga".
// With both files present the name is "Ilse Varga", and the [%Captain%] token shows the same.
TEST(Job_Texts, A_Captain_Without_A_Name_Is_Named_From_The_Name_Files) {
    Texts_World w;
    Program_Folder folder;
    Captain_Param(w.Template("Bounty"), "Female");
    ASSERT_TRUE(w.Make());
    EXPECT_EQ(w.Last_Job().Get_Ship_Captain("Target"), " ");  // both files missing

    folder.Write("PeopleNames_Last.txt", "  Varga \r\n");
    ASSERT_TRUE(w.Make());
    EXPECT_EQ(w.Last_Job().Get_Ship_Captain("Target"), " Varga");
    folder.Write("PeopleNames_First_Female.txt", "");  // a file with no line
    ASSERT_TRUE(w.Make());
    EXPECT_EQ(w.Last_Job().Get_Ship_Captain("Target"), " Varga");
    folder.Write("PeopleNames_First_Female.txt", "\tIlse\n");
    folder.Write("PeopleNames_First_Male.txt", "Anton\n");
    ASSERT_TRUE(w.Make());
    EXPECT_EQ(w.Last_Job().Get_Ship_Captain("Target"), "Ilse Varga");
    EXPECT_EQ(Param_Token(w.Last_Job(), "Target", "[%Captain%]"), "Ilse Varga");
}

TEST(Job_Texts, A_Ship_Takes_Its_Class_Size_Name_And_Tokens) {
    Texts_World w;
    Program_Folder folder;
    // The race's name file supplies the ship name, trimmed to "Night Heron".
    folder.Write("KrellNames.txt", " Night Heron \n");
    w.live.Races.push_back({"Krell", "KrellNames.txt", "", "", 0});
    TEnemy_Class raider;
    raider.Name = "Raider";
    raider.Race_Group = "Krell";
    raider.Purchase_Ship_Class_Name = "Cutter Hull";
    w.enemy_classes.Add(raider);
    auto hull = std::make_unique<TClass_Starting_Player_Ship>();
    hull->Ship_Class_Name = "Cutter Hull";
    hull->Displayed_Size_Name = "Small";
    hull->Side_View_Portrait = "cutter.bmp";
    // The size name "Small" and the portrait are reached through the enemy class's purchase ship
    // class, "Cutter Hull".
    Starting_Player_Ship_Classes.Store_At(1, std::move(hull));
    auto group = std::make_unique<TCampaign_Enemy_Group>();
    group->Name = "Pack";
    // The second member's true flag makes Raider the group's leader, and the leader becomes the
    // ship's enemy class.
    group->Members = {{"Scout", false, 0, {}}, {"Raider", true, 0, {}}, {"Scout", false, 0, {}}};
    Enemy_Groups.Store_At(1, std::move(group));

    TJob_Class& c = w.Template("Hunt");
    auto& ship = Add_Param<TJob_Class_Parameter_Ship>(c, Job_Param_Kind::Ship, "Prey");
    ship.Ship_Name_Flag = "[%Ship%]";
    ship.Ship_Size_Flag = "[%Size%]";
    ship.System_Location = "Tarn";
    // "PACK" finds the group "Pack", and the delay text "3" becomes the number 3.
    Add_Variation(ship.Variations, {.Enemy_Group = "PACK", .Route = "Hold", .Location = "Terra", .Delay = "3"});
    c.Portrait_Type = "Parameter";
    c.Portrait_Param = "prey";
    c.List_Display_Height = 90;
    ASSERT_TRUE(w.Make());
    const TSpecific_Job& job = w.Last_Job();
    EXPECT_EQ(job.Get_Ship_Enemy_Class("Prey"), "Raider");  // the group's leader
    EXPECT_EQ(job.Get_Ship_Name("Prey"), "Night Heron");
    EXPECT_EQ(Param_Token(job, "Prey", "[%Size%]"), "Small");
    EXPECT_EQ(job.Get_Ship_System("Prey"), "Tarn");
    EXPECT_EQ(job.Get_Ship_Group("Prey"), "PACK");
    EXPECT_EQ(job.Get_Ship_Movement_Pattern("Prey"), "Hold");
    EXPECT_EQ(job.Get_Ship_Start_Location("Prey"), "Terra");
    EXPECT_EQ(job.Get_Ship_Start_Delay("Prey"), 3);
    EXPECT_EQ(job.Get_Ship_Captain("Prey"), "");  // a ship has no captain
    // The parameter's own flags come first, followed by the fixed set of internal ship tokens.
    EXPECT_EQ(job.Parameter(1).Tokens,
              (std::vector<std::string>{"[%Ship%]", "[%Size%]", "***ENEMY_CLASS_NAME***", "***SHIP_NAME***",
                                        "***SHIP_GROUP_NAME***", "***MOVEMENT_PATTERN***", "***START_LOCATION***",
                                        "***START_DELAY***", "***MAP_OBJ_NAME***"}));
    // The portrait type "Parameter" with "prey" picks the Prey ship. Its side-view picture is the
    // portrait, and its quoted name is the caption.
    EXPECT_EQ(job.Portrait_Kind, Job_Portrait_Kind::Ship);
    EXPECT_EQ(job.Portrait_Parameter, "cutter.bmp");
    EXPECT_EQ(job.Portrait_Caption, "\"Night Heron\"");
    EXPECT_EQ(job.List_Row_Height, 90);
}

TEST(Job_Texts, Cargo_Groups_And_Distances_Fill_Their_Tokens) {
    Texts_World w;
    TComp_Class armour;
    armour.Class_Name = "Plate Armor";
    armour.Tonnage = 25;
    armour.Picture_Index = 17;
    w.comp_classes.Add(armour);
    TJob_Class& c = w.Template("Haul");
    auto& cargo = Add_Param<TJob_Class_Parameter_Component>(c, Job_Param_Kind::Component, "Cargo");
    cargo.Cargo_Name_Flag = "[%Cargo%]";
    cargo.Num_Comps_Flag = "[%Count%]";
    cargo.Display_Names = {"plates"};
    cargo.Class_Names = {"plate armor"};
    cargo.Min_Counts.Add(3);
    cargo.Max_Counts.Add(3);
    auto& groups = Add_Param<TJob_Class_Parameter_Ship_Groups>(c, Job_Param_Kind::Ship_Groups, "Raiders");
    groups.Specific_Group_Name_Flag = "[%Raiders%]";
    groups.Specific_Group_Names = {"the Red Hand"};
    // Chances 0, 100, 0, 100 keep groups 2 and 4. These are then numbered 1 and 2. That is why
    // group 1 is "Group 2" and group 2 has "Route 4", "Place 4" and delay 4.
    for (uint16_t chance : {0, 100, 0, 100}) {
        groups.Group_Chances.Add(chance);
        const std::string n = std::to_string(groups.Group_Chances.Count());
        groups.Group_Specific_Enemy_Groups.push_back("Group " + n);
        groups.Group_Route_Patterns.push_back("Route " + n);
        groups.Group_Locations.push_back("Place " + n);
        groups.Group_Delay_Days.push_back(n);
    }
    auto& distance = Add_Param<TJob_Class_Parameter_Distance>(c, Job_Param_Kind::Distance, "Range");
    distance.Distance_Amount_Flag = "[%Range%]";
    distance.Min_Amount = distance.Max_Amount = 400;
    c.Portrait_Type = "parameter";
    c.Portrait_Param = "Cargo";
    c.Description_Titles = {"[%Count%] [%Cargo%] past [%Raiders%] within [%Range%]"};
    ASSERT_TRUE(w.Make());
    const TSpecific_Job& job = w.Last_Job();
    EXPECT_EQ(job.Title, "3 plates past the Red Hand within 400");
    // The tonnage comes from the class found as "plate armor": 3 × 25 = 75 kT.
    EXPECT_EQ(job.Cargo_Text, "3 x plates (75 kT total)");
    EXPECT_EQ(job.Get_Component_Class("Cargo"), "plate armor");
    EXPECT_EQ(job.Get_Component_Count("Cargo"), "3");
    EXPECT_EQ(job.Get_Groups_Name("Raiders"), "the Red Hand");
    ASSERT_EQ(job.Get_Group_Count("Raiders"), 2);  // the chosen groups, numbered anew
    EXPECT_EQ(job.Get_Group_Name("Raiders", 1), "Group 2");
    EXPECT_EQ(job.Get_Group_Movement_Pattern("Raiders", 2), "Route 4");
    EXPECT_EQ(job.Get_Group_Start_Location("Raiders", 2), "Place 4");
    EXPECT_EQ(job.Get_Group_Start_Delay("Raiders", 2), 4);
    EXPECT_EQ(job.Get_Distance("Range"), 400);
    EXPECT_EQ(job.Portrait_Kind, Job_Portrait_Kind::Component_Picture);
    EXPECT_EQ(job.Portrait_Parameter, "17");

    // Every group failing its chance: a count of 0 and no numbered tokens.
    for (int32_t g = 1; g <= groups.Group_Chances.Count(); ++g) groups.Group_Chances.Put(g, 0);
    ASSERT_TRUE(w.Make());
    // With no chosen group, only the count token and the set's name flag remain.
    EXPECT_EQ(w.Last_Job().Parameter(2).Tokens, (std::vector<std::string>{"***SHIP_GROUP_COUNT***", "[%Raiders%]"}));
    EXPECT_EQ(Param_Token(w.Last_Job(), "Raiders", "***SHIP_GROUP_COUNT***"), "0");
}

// Templates whose parameters cannot be resolved make no job, and read nothing outside their lists.
TEST(Job_Texts, A_Parameter_That_Cannot_Be_Resolved_Drops_The_Job) {
    // Each case builds one broken parameter on a fresh world. The board must stay empty
    // afterwards.
    struct Case {
        const char* what;
        void (*make)(TJob_Class&);
    };
    const Case cases[] = {
        {"no component variation",
         [](TJob_Class& c) { Add_Param<TJob_Class_Parameter_Component>(c, Job_Param_Kind::Component, "Cargo"); }},
        {"a component class list shorter than the display names",
         [](TJob_Class& c) {
             auto& p = Add_Param<TJob_Class_Parameter_Component>(c, Job_Param_Kind::Component, "Cargo");
             p.Display_Names = {"crates"};
             p.Min_Counts.Add(1);
             p.Max_Counts.Add(1);
         }},
        {"a ship variation list cut short",
         [](TJob_Class& c) {
             auto& p = Add_Param<TJob_Class_Parameter_Ship>(c, Job_Param_Kind::Ship, "Target");
             Add_Variation(p.Variations, {.Map_Object = "Hulk"});
             // Clearing one list leaves the variation's lists of unequal length.
             p.Variations.Delay_Days.clear();
         }},
        {"a captain without a sex", [](TJob_Class& c) { Captain_Param(c, "Male").Specific_Captain_Sexes.clear(); }},
        {"no captain variation",
         [](TJob_Class& c) {
             Add_Param<TJob_Class_Parameter_Ship_With_Captain>(c, Job_Param_Kind::Ship_With_Captain, "T");
         }},
        {"an enemy class that does not exist",
         [](TJob_Class& c) {
             auto& p = Add_Param<TJob_Class_Parameter_Ship>(c, Job_Param_Kind::Ship, "Target");
             Add_Variation(p.Variations, {.Enemy_Class = "Nobody"});
         }},
        {"an enemy group without a leader",
         [](TJob_Class& c) {
             auto& p = Add_Param<TJob_Class_Parameter_Ship>(c, Job_Param_Kind::Ship, "Target");
             Add_Variation(p.Variations, {.Enemy_Group = "Nobody"});
         }},
        {"group lists shorter than the chances",
         [](TJob_Class& c) {
             auto& p = Add_Param<TJob_Class_Parameter_Ship_Groups>(c, Job_Param_Kind::Ship_Groups, "Raiders");
             p.Group_Chances.Add(100);
         }},
        {"no system in range",
         [](TJob_Class& c) {
             // This world has only Tarn, so no system lies 1 to 5 jumps away.
             auto& p = Add_Param<TJob_Class_Parameter_System>(c, Job_Param_Kind::System, "Where");
             p.Allowed_System_Types = "any";
             p.Min_System_Distance = 1;
             p.Max_System_Distance = 5;
         }},
        {"a planet in a system that is no map",
         [](TJob_Class& c) { Planet_Param(c, "Drop", "[%Drop%]").System_Location = "Nowhere"; }},
        {"a planet without a system",
         [](TJob_Class& c) { Planet_Param(c, "Drop", "[%Drop%]").System_Location.clear(); }},
    };
    for (const Case& k : cases) {
        Texts_World w;
        k.make(w.Template("Broken"));
        EXPECT_FALSE(w.Make()) << k.what;
        EXPECT_TRUE(w.live.Available_Jobs.empty()) << k.what;
    }
}

// An entry of kind 0 with no class parameter is still copied into the job as kind 0 without
// stopping it. The system named "Here" resolves to the current system, Tarn. Its empty flag means
// no token is defined.
TEST(Job_Texts, Parameters_Of_Unknown_Kind_Resolve_To_Nothing) {
    Texts_World w;
    TJob_Class& c = w.Template("Odd");
    c.Parameter_Types.push_back(0);
    c.Parameters.push_back(nullptr);
    auto& system = Add_Param<TJob_Class_Parameter_System>(c, Job_Param_Kind::System, "Where");
    system.Specific_System_Name = "Here";
    system.System_Name_Flag = "";  // defines no token
    ASSERT_TRUE(w.Make());
    const TSpecific_Job& job = w.Last_Job();
    ASSERT_EQ(job.Parameter_Count(), 2);
    EXPECT_EQ(job.Parameter(1).Kind, 0);
    EXPECT_EQ(job.Get_System_Name("Where"), "Tarn");
    EXPECT_TRUE(job.Parameter(2).Tokens.empty());
}
