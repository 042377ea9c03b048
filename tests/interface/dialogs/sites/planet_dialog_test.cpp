// The planet dialog: the site's sections as a radio group, the section remembered per planet, the
// entry fee of a restricted centre, the result the root reads back.

#include <filesystem>
#include <optional>

#include "campaign/events/event_types.h"
#include "campaign/jobs/job_board.h"
#include "gamedata/site_class.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/sites/planet_dialog.h"
#include "simulation/ships/ship_component_list.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// The dialog as the root opens it: set up, then centred on a 1024 x 768 screen, shown.
std::unique_ptr<TDC_Dlg_Planet> Open_Planet(Object_ID planet, bool by_shuttle = false) {
    auto dialog = std::make_unique<TDC_Dlg_Planet>(nullptr, nullptr);
    // BY_SHUTTLE is what starts the site's music in the first test. The other tests open without
    // it.
    dialog->Setup(planet, by_shuttle);
    dialog->Set_Position("Dlg Planet", 162, 87, true);
    dialog->Set_Visible(true);
    return dialog;
}

// The dialog with the club chosen (section 3, its centre restricted) and "Go To Area" pressed.
std::unique_ptr<TDC_Dlg_Planet> Go_To_The_Club(Object_ID planet) {
    auto d = Open_Planet(planet);
    Click_Through(*d, d->Section_Toggle(3));
    Click_Through(*d, d->Go_Button());
    return d;
}

}  // namespace

// Sections past the site's count have toggles that are both hidden and disabled.
TEST(Planet_Dialog, Three_Sections_Show_Three_Toggles_With_The_First_Selected) {
    Sites_World w;
    auto d = Open_Planet(w.terra, true);
    EXPECT_EQ(d->Section_Count(), 3);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(d->Section_Toggle(n).f_visible, n <= 3) << n;
        EXPECT_EQ(d->Section_Toggle(n).f_enabled, n <= 3) << n;
    }
    EXPECT_EQ(d->Selected_Section(), 1);
    EXPECT_EQ(d->Section_Toggle(1).f_frame, 2);  // ticked
    EXPECT_EQ(d->Section_Toggle(2).f_frame, 4);  // empty

    // Toggles 1..4 in the left column, 30 pixels apart; the hidden ones cannot be clicked.
    EXPECT_EQ(d->Section_Toggle(3).f_left, 162 + 54);
    // Toggle 1 is 369 below the dialog's top, so toggle 3 is 369 + 2 × 30 = 429 below it.
    EXPECT_EQ(d->Section_Toggle(3).f_top, 87 + 369 + 60);
    // Toggle 5, the first of the right column, is 345 right of the dialog's left edge.
    EXPECT_EQ(d->Section_Toggle(5).f_left, 162 + 345);
    // Toggle 5 is hidden because the site has only three sections, so clicking it leaves section 1
    // selected.
    Click_Through(*d, d->Section_Toggle(5));
    EXPECT_EQ(d->Selected_Section(), 1);
    Click_Through(*d, d->Section_Toggle(3));
    EXPECT_EQ(d->Selected_Section(), 3);
    // The toggles form a radio group: selecting 3 turns 1 off.
    EXPECT_FALSE(d->Section_Toggle(1).Is_On());
    // A second click on the selected section keeps it selected.
    Click_Through(*d, d->Section_Toggle(3));
    EXPECT_EQ(d->Selected_Section(), 3);

    // Landing by shuttle starts the site's music, and the visit is announced.
    ASSERT_FALSE(w.sound.Of_Kind("Queue_Play_Music").empty());
    // The music is queued through the sound kind "Queue_Play_Music" with the site's "port.ogg".
    EXPECT_EQ(w.sound.Of_Kind("Queue_Play_Music").back().Name, "port.ogg");
    // "Window Opened" plays on opening. Destroying the dialog with reset plays "Window Closed".
    EXPECT_EQ(w.UI_Sounds().front(), "Window Opened");
    d.reset();
    EXPECT_EQ(w.UI_Sounds().back(), "Window Closed");
}

// The remembered section holds only for the planet it was chosen on.
TEST(Planet_Dialog, The_Section_Last_Clicked_Comes_Back_At_The_Same_Planet_Only) {
    Sites_World w;
    const Object_ID luna = w.Planet("Luna").ID;
    {
        // Section 2 is chosen and Go To Area pressed. The dialog closes and Terra with section 2
        // is remembered.
        auto d = Open_Planet(w.terra);
        Click_Through(*d, d->Section_Toggle(2));
        Click_Through(*d, d->Go_Button());
        ASSERT_TRUE(d->f_kill);
    }
    {
        auto d = Open_Planet(w.terra);  // back from the section's dialog
        EXPECT_EQ(d->Selected_Section(), 2);
    }
    {
        // Opening Luna makes Luna the remembered planet and starts at section 1.
        auto d = Open_Planet(luna);  // another planet starts at 1
        EXPECT_EQ(d->Selected_Section(), 1);
    }
    {
        // Terra is no longer the remembered planet, so its section 2 is forgotten.
        auto d = Open_Planet(w.terra);  // the remembered planet is now Luna
        EXPECT_EQ(d->Selected_Section(), 1);
    }
}

// Another game in play: the planet of the same ID in it opens at its first section, and the hand
// and the component report hold nothing of the game left.
TEST(Planet_Dialog, A_Game_Change_Forgets_The_Section_The_Hand_And_The_Report) {
    Sites_World w;
    {
        auto d = Open_Planet(w.terra);
        Click_Through(*d, d->Section_Toggle(2));
    }
    // A component is put into the hand and a component report is set, both to be cleared by the
    // game change.
    TShip_Component carried;
    carried.Name = "Carried";
    DisplayInv_Add_Comp_To_Hand(w.components.Get(w.components.Add(carried)));
    Set_Component_Report(1, 10, 20);
    ASSERT_TRUE(DisplayInv_Comp_In_Hand());

    // Forget_Game_In_Dialogs empties the hand, resets the report's Component_ID to 0, and drops
    // the remembered section chosen just above.
    Forget_Game_In_Dialogs();
    EXPECT_FALSE(DisplayInv_Comp_In_Hand());
    EXPECT_EQ(Component_Report_State().Component_ID, 0);
    auto d = Open_Planet(w.terra);
    EXPECT_EQ(d->Selected_Section(), 1);
}

// The site file is spoiled in three ways: missing, empty, or cut in half. Each way should produce
// one error list per game.
TEST(Planet_Dialog, A_Broken_Site_File_Is_Shown_Once_A_Game_Not_At_Every_Section) {
    std::string whole;
    {
        Sites_World w;
        whole = w.folder.Read("Campaigns/Sites/Sites.txt");
    }
    // The size check keeps the halved file from being trivially short.
    ASSERT_GT(whole.size(), 40u);
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nullopt: no file
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"cut", whole.substr(0, whole.size() / 2)},
    };
    // Each case builds a fresh world, so the error lists counted belong to that case alone.
    for (const Case& c : cases) {
        Sites_World w;
        if (c.text) w.Write("Sites.txt", *c.text);
        else std::filesystem::remove(w.folder.Path() / "Campaigns/Sites/Sites.txt");
        // Counts the error-list dialogs shown so far whose text names Sites.txt.
        const auto lists = [&] {
            int n = 0;
            for (const auto& shown : w.dialogs.shown)
                n += shown.error_list && shown.text.find("Sites.txt") != std::string::npos;
            return n;
        };
        // A landing and a section after another: the dialog comes back each time.
        for (int section = 1; section <= 7; ++section) Open_Planet(w.terra);
        // Seven openings, each destroyed at once, still show the error a single time.
        EXPECT_EQ(lists(), 1) << c.name << ": " << w.Shown();
        // The next game shows it again, once.
        Forget_Game_In_Dialogs();
        for (int section = 1; section <= 3; ++section) Open_Planet(w.terra);
        // After the game change, three more openings add exactly one more list, bringing the total
        // to 2.
        EXPECT_EQ(lists(), 2) << c.name << ": " << w.Shown();
    }
}

TEST(Planet_Dialog, A_Remembered_Section_The_Site_No_Longer_Has_Is_Not_Selected) {
    Sites_World w;
    Last_Planet_Dialog_Planet = w.terra;
    // 4 is past the site's three sections, 9 past the eight toggles, and -1 below the first. Each
    // falls back to section 1.
    for (const int remembered : {4, 9, -1}) {
        Last_Planet_Dialog_Section = remembered;
        Last_Planet_Dialog_Planet = w.terra;
        auto d = Open_Planet(w.terra);
        EXPECT_EQ(d->Selected_Section(), 1) << remembered;
    }
}

TEST(Planet_Dialog, Go_To_Area_Hands_Back_The_Section_As_Written) {
    Sites_World w;
    auto d = Open_Planet(w.terra);
    Click_Through(*d, d->Section_Toggle(2));
    Click_Through(*d, d->Go_Button());
    ASSERT_TRUE(d->f_kill);
    // Get_Result is read after the dialog has closed.
    const TPlanet_Choice choice = d->Get_Result();
    EXPECT_TRUE(choice.Chosen);
    EXPECT_EQ(choice.Area.Object_ID, w.terra);
    EXPECT_EQ(choice.Area.Section_Name, "Job Hall");
    // Section 2's name "Job Hall", area code 3 and centre "Hall" come from the site file. These
    // are the same values the jobs tests pass to their own Setup.
    EXPECT_EQ(choice.Area.Area_Code, 3);
    EXPECT_EQ(choice.Area.Centre_ID, "Hall");
    EXPECT_EQ(choice.Planet_Name, "Terra Prime");
}

// Close and Esc both close with nothing chosen, though the planet name is still filled in.
TEST(Planet_Dialog, Close_And_Esc_Choose_Nothing) {
    Sites_World w;
    for (const bool by_key : {false, true}) {
        auto d = Open_Planet(w.terra);
        if (by_key) {
            EXPECT_TRUE(Key(*d, 27));
        } else {
            Click_Through(*d, d->Close_Button());
        }
        EXPECT_TRUE(d->f_kill);
        const TPlanet_Choice choice = d->Get_Result();
        EXPECT_FALSE(choice.Chosen);
        EXPECT_EQ(choice.Planet_Name, "Terra Prime");
        // Once closed, the dialog does not take 'A'.
        EXPECT_FALSE(Key(*d, 'A'));
    }
}

// The club's fee of 1500 equals the captain's 1500 credits. It is asked with "General Message 1",
// not refused.
TEST(Planet_Dialog, A_Fee_Equal_To_The_Credits_Is_Asked_Paid_Once_And_Then_Free) {
    Sites_World w;
    w.captain.Add_Credits(1500);
    auto d = Go_To_The_Club(w.terra);
    EXPECT_FALSE(d->f_kill);
    ASSERT_NE(d->Message_Box(), nullptr);
    EXPECT_EQ(d->Message_Box()->f_name, "General Message 1");
    EXPECT_EQ(d->f_pending_fee, 1500);
    // The pending centre and the flag set on payment are in lower case, "club". The result below
    // keeps the site file's "Club".
    EXPECT_EQ(d->f_pending_centre, "club");

    Answer(*d, 2);  // OK
    EXPECT_EQ(d->Message_Box(), nullptr);
    EXPECT_TRUE(d->f_kill);
    // Paying takes the whole 1500 and sets the centre's flag.
    EXPECT_EQ(w.captain.Credits, 0);
    EXPECT_TRUE(w.captain.Has_Flag("club"));
    EXPECT_TRUE(d->Get_Result().Chosen);
    EXPECT_EQ(d->Get_Result().Area.Centre_ID, "Club");

    // Section 3 is remembered. With the flag held, Go To Area closes at once with no box, and the
    // credits stay at 0.
    auto again = Open_Planet(w.terra);
    EXPECT_EQ(again->Selected_Section(), 3);
    Click_Through(*again, again->Go_Button());
    EXPECT_TRUE(again->f_kill);
    EXPECT_EQ(again->Message_Box(), nullptr);
    EXPECT_EQ(w.captain.Credits, 0);
}

TEST(Planet_Dialog, Cancelling_The_Fee_Keeps_The_Credits_And_The_Dialog) {
    Sites_World w;
    w.live.Restricted_Sites.push_back({"CLUB", "Credits", 9000});  // a later entry of the centre is not read
    w.captain.Add_Credits(2000);
    auto d = Go_To_The_Club(w.terra);
    // The fee is still 1500: only the first restriction entry for the centre is read, even though
    // "CLUB" matches without regard to case.
    EXPECT_EQ(d->f_pending_fee, 1500);
    Answer(*d, 1);  // Cancel
    EXPECT_EQ(d->Message_Box(), nullptr);
    EXPECT_FALSE(d->f_kill);
    EXPECT_EQ(w.captain.Credits, 2000);
    EXPECT_FALSE(w.captain.Has_Flag("club"));
}

TEST(Planet_Dialog, A_Fee_Above_The_Credits_Is_Refused_With_The_Grouped_Amount) {
    Sites_World w;
    // The last restriction entry is the club's. The captain's credits are one short of the fee.
    w.live.Restricted_Sites.back().Amount = 1234567;
    w.captain.Add_Credits(1234566);
    auto d = Go_To_The_Club(w.terra);
    ASSERT_NE(d->Message_Box(), nullptr);
    // "General Message 2" is the refusal. Answering it leaves the dialog open and the credits
    // untouched.
    EXPECT_EQ(d->Message_Box()->f_name, "General Message 2");
    Answer(*d, 1);
    EXPECT_EQ(d->Message_Box(), nullptr);
    EXPECT_FALSE(d->f_kill);
    EXPECT_EQ(w.captain.Credits, 1234566);
}

TEST(Planet_Dialog, A_Restriction_Other_Than_Credits_Shows_Nothing_And_Stays_Open) {
    Sites_World w;
    // The restriction word must be "Credits" exactly. "Rank" and lower-case "credits" both leave
    // the dialog open with no box, neither charging a fee nor going to the area.
    for (const char* restriction : {"Rank", "credits"}) {
        w.live.Restricted_Sites.back().Restriction = restriction;
        w.captain.Add_Credits(5000);
        auto d = Go_To_The_Club(w.terra);
        EXPECT_EQ(d->Message_Box(), nullptr) << restriction;
        EXPECT_FALSE(d->f_kill) << restriction;
    }
}

// Terra's site matches "port", and "Unknown Site" matches no name.
TEST(Planet_Dialog, A_Site_Is_Matched_By_Name_Else_Default_Else_None) {
    Sites_World w;
    // The heading block that every sites file here starts with.
    const std::string base = "Sites\n*BEGIN*\n--\n--\n";
    auto site = [](const std::string& name, int sections) {
        std::string text = "Site Name := " + name + "\nSite Music := m\nNumber of Sections Present := " +
                           std::to_string(sections) + "\n";
        for (int i = 1; i <= sections; ++i)
            text += "Section " + std::to_string(i) + " Name := S" + std::to_string(i) + "\nSection " +
                    std::to_string(i) + " Type := Storage\nSection " + std::to_string(i) + " Center ID := \n";
        return text + "\n";
    };
    const Object_ID nowhere = w.Planet("Nowhere", "Unknown Site").ID;
    // The file lists default (1 section), PORT (2), port (4) and Default (5).
    w.Write("Sites.txt", base + site("default", 1) + site("PORT", 2) + site("port", 4) + site("Default", 5) + "*END*\n");
    EXPECT_EQ(Open_Planet(w.terra)->Section_Count(), 4);  // the last of that name, any case
    // Nowhere's site name is not found, so the last site named "default" in any case is used, with
    // 5 sections.
    EXPECT_EQ(Open_Planet(nowhere)->Section_Count(), 5);  // the last "default"

    // Neither: no sections, and "Go To Area" closes with nothing chosen.
    w.Write("Sites.txt", base + site("port", 2) + "*END*\n");
    // The file now has only "port", so Nowhere matches nothing, not even a default site.
    auto d = Open_Planet(nowhere);
    EXPECT_EQ(d->Section_Count(), 0);
    EXPECT_EQ(d->Selected_Section(), 0);
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d->Section_Toggle(n).f_visible);
    Click_Through(*d, d->Go_Button());
    EXPECT_TRUE(d->f_kill);
    EXPECT_FALSE(d->Get_Result().Chosen);
}

// The file declares 12 sections, all of type "Commodity Lists", with centre "c".
TEST(Planet_Dialog, More_Than_Eight_Sections_Show_Eight) {
    Sites_World w;
    std::string text = "Sites\n*BEGIN*\n--\n--\nSite Name := port\nSite Music := m\nNumber of Sections Present := 12\n";
    for (int i = 1; i <= 12; ++i)
        text += "Section " + std::to_string(i) + " Name := S" + std::to_string(i) + "\nSection " + std::to_string(i) +
                " Type := Commodity Lists\nSection " + std::to_string(i) + " Center ID := c\n";
    w.Write("Sites.txt", text + "*END*\n");
    auto d = Open_Planet(w.terra);
    // Only the first eight sections are taken, one per toggle.
    EXPECT_EQ(d->Section_Count(), 8);
    Click_Through(*d, d->Section_Toggle(8));
    Click_Through(*d, d->Go_Button());
    EXPECT_EQ(d->Get_Result().Area.Section_Name, "S8");
    // Section 8 keeps its own name, "S8". Its area code 6 comes from its type, Commodity Lists,
    // just as the Job Hall section's type gave 3.
    EXPECT_EQ(d->Get_Result().Area.Area_Code, 6);
}

// Setting up refreshes the job board for the planet, fires Player_Enters_Site, and records the
// planet as the last one opened.
TEST(Planet_Dialog, Setting_Up_Refreshes_The_Board_And_Fires_Player_Enters_Site) {
    Sites_World w;
    w.Add("Landed", {{Trigger_Type::Player_Enters_Site, "Alpha", "Terra"}}, {w.Say("Welcome")});
    // Job_Board_Planet is cleared first, so the check below shows that setup set it to Terra.
    Job_Board_Planet = 0;
    // A components file that does not exist does not stop the setup.
    w.live.Components_Filename = "Missing.txt";
    auto d = Open_Planet(w.terra);
    EXPECT_EQ(Job_Board_Planet, w.terra);
    EXPECT_EQ(w.Said(), std::vector<std::string>{"Welcome"});
    EXPECT_EQ(Last_Planet_Dialog_Planet, w.terra);
    // The site definitions live as long as the dialog.
    EXPECT_GT(Site_Classes.Count(), 0);
    d.reset();
    // Destroying the dialog empties Site_Classes.
    EXPECT_EQ(Site_Classes.Count(), 0);
}
