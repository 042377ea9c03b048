// The mission status dialog: the two filters, the status words, closing by Esc or the bound key.

#include "campaign/character/character.h"
#include "engine/render/display_object.h"
#include "foundation/machine_options.h"
#include "interface/dialogs/sites/mission_status_dialog.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// Only the fields the filters and status words look at. The defaults make a visible mission that
// is neither completed nor failed.
struct Mission {
    std::string name;
    bool visible = true, completed = false, failed = false;
};

// Each entry is copied into a fresh TCampaign_Mission and added in order, so the list's indices
// follow the vector's.
void Add_Missions(TCampaign& campaign, const std::vector<Mission>& missions) {
    for (const Mission& m : missions) {
        TCampaign_Mission mission;
        mission.Name = m.name;
        mission.Visible = m.visible;
        mission.Completed = m.completed;
        mission.Failed = m.failed;
        campaign.Missions_List.Add_Mission(mission);
    }
}

// Unlike the other dialogs there is no Setup call. The dialog is placed at 312, 113 and shown, and
// the tests read the filters and missions from it right away.
std::unique_ptr<TDC_Dlg_Mission_Status> Open_Status() {
    auto d = std::make_unique<TDC_Dlg_Mission_Status>(nullptr, nullptr);
    d->Set_Position("Dlg Mission Status", 312, 113, true);
    d->Set_Visible(true);
    return d;
}

std::vector<std::string> Listed(TDC_Dlg_Mission_Status& d, TCampaign& c) {
    std::vector<std::string> names;
    // f_row_missions holds one campaign mission index per displayed row.
    for (const int32_t i : d.f_row_missions) names.push_back(c.Missions_List.Get_Mission(i).Name);
    // The count check keeps the list control and the index vector the same length.
    EXPECT_EQ(d.Mission_List().Count(), int32_t(names.size()));
    return names;
}

}  // namespace

TEST(Mission_Status_Dialog, The_Filters_Let_Through_What_Their_Toggles_Say) {
    Sites_World w;
    Add_Missions(w.live, {{"Running"},
                          {"Hidden", false},
                          {"Won", true, true},
                          {"Lost", true, false, true},
                          {"Both", true, true, true},
                          {"Hidden Won", false, true}});
    struct Case {
        bool completed, failed;
        std::vector<std::string> listed;
    };
    // "Running" is always listed, while "Hidden" and "Hidden Won" never are, whatever the toggles
    // say. "Both" passes only with the completed toggle on, so a completed mission is judged by
    // that toggle even when it has also failed.
    const Case cases[] = {{false, false, {"Running"}},
                          {true, false, {"Running", "Won", "Both"}},
                          {false, true, {"Running", "Lost"}},
                          {true, true, {"Running", "Won", "Lost", "Both"}}};
    for (const Case& c : cases) {
        w.game_options.Show_Completed_Missions = c.completed;
        w.game_options.Show_Failed_Missions = c.failed;
        auto d = Open_Status();
        EXPECT_EQ(d->Completed_Toggle().Is_On(), c.completed);
        EXPECT_EQ(d->Failed_Toggle().Is_On(), c.failed);
        // Each case opens a fresh dialog, whose toggles start from the two game options set just
        // above.
        EXPECT_EQ(Listed(*d, w.live), c.listed) << c.completed << c.failed;
    }

    // A click on a toggle refilters at once; the option changes only on closing.
    w.game_options.Show_Completed_Missions = w.game_options.Show_Failed_Missions = false;
    auto d = Open_Status();
    Click_Through(*d, d->Completed_Toggle());
    // Frame 2 marks the toggle as on after the click.
    EXPECT_EQ(d->Completed_Toggle().f_frame, 2);
    EXPECT_EQ(Listed(*d, w.live), (std::vector<std::string>{"Running", "Won", "Both"}));
    EXPECT_FALSE(w.game_options.Show_Completed_Missions);
    Click_Through(*d, d->Close_Button());
    EXPECT_TRUE(d->f_kill);
    // Close gives result 1, the same as Close in the jobs dialog.
    EXPECT_EQ(d->f_result, 1);
    // Closing writes the toggle back into the game options, so the next dialog opens with
    // completed missions shown.
    EXPECT_TRUE(w.game_options.Show_Completed_Missions);
}

TEST(Mission_Status_Dialog, A_Mission_Both_Completed_And_Failed_Reads_Failed) {
    TCampaign_Mission m;
    // A fresh mission reads "In Progress" in yellow (255, 255, 0).
    EXPECT_STREQ(Mission_Look(m).Word, "In Progress");
    EXPECT_EQ(Mission_Look(m).Word_Colour, TDisplay_Object::Make_RGB(255, 255, 0));
    m.Completed = true;
    EXPECT_STREQ(Mission_Look(m).Word, "Completed");
    // Failed is checked before Completed, so a mission with both flags reads "Failed", in red
    // (255, 0, 0).
    m.Failed = true;
    EXPECT_STREQ(Mission_Look(m).Word, "Failed");
    EXPECT_EQ(Mission_Look(m).Word_Colour, TDisplay_Object::Make_RGB(255, 0, 0));
}

TEST(Mission_Status_Dialog, Esc_And_The_Bound_Key_Close_Keeping_The_Filters) {
    Sites_World w;
    TMachine_Options& machine = w.machine;
    // The Display_Missions command is bound to plain 'M'. Both Esc (27) and 'M' then close the
    // dialog.
    machine.Key_Bindings[TDC_Dlg_Mission_Status::Display_Missions_Command] = 'M';
    for (const uint16_t key : {uint16_t(27), uint16_t('M')}) {
        w.game_options.Show_Completed_Missions = w.game_options.Show_Failed_Missions = true;
        auto d = Open_Status();
        Click_Through(*d, d->Failed_Toggle());
        // An unbound key is not taken (Key returns false) and leaves the dialog open.
        EXPECT_FALSE(Key(*d, 'X'));
        EXPECT_FALSE(d->f_kill);
        EXPECT_TRUE(Key(*d, key));
        EXPECT_TRUE(d->f_kill);
        // Whichever key closes it, the toggles are saved: completed stays on, and failed is off
        // after the click.
        EXPECT_TRUE(w.game_options.Show_Completed_Missions);
        EXPECT_FALSE(w.game_options.Show_Failed_Missions);
    }
    // A binding with Ctrl (1000 + key) never matches a key.
    machine.Key_Bindings[TDC_Dlg_Mission_Status::Display_Missions_Command] = 1000 + 'M';
    auto d = Open_Status();
    EXPECT_FALSE(Key(*d, 'M'));
    EXPECT_FALSE(d->f_kill);
}

TEST(Mission_Status_Dialog, Opening_Clears_The_New_Mission_Notice) {
    Sites_World w;
    // Opening alone, with no Setup, is enough to clear the captain's new-mission notice.
    w.captain.Set_New_Mission_Flag(true);
    auto d = Open_Status();
    EXPECT_FALSE(w.captain.New_Mission_Notice);
}

TEST(Stardate_Label, Follows_The_Game_Time_And_Is_Empty_Without_Options) {
    Sites_World w;
    ASSERT_NE(Game_Options, nullptr);
    sites::TStardate_Label label("Stardate: ");
    // 243700 shows as 2437.00 and 243812 as 2438.12. The part before the point is Game_Time / 100,
    // and the two digits after it are the remainder.
    Game_Options->Game_Time = 243700;
    EXPECT_EQ(label.Text(), "Stardate: 2437.00");
    Game_Options->Game_Time = 243812;
    EXPECT_EQ(label.Text(), "Stardate: 2438.12");
    TGame_Options_Services* options = Game_Options;
    // The label reads Game_Options on every Text() call. With null the text is empty, and
    // restoring the pointer brings the old text back at once.
    Game_Options = nullptr;
    EXPECT_EQ(label.Text(), "");
    Game_Options = options;
    EXPECT_EQ(label.Text(), "Stardate: 2438.12");
}

TEST(Mission_Status_Dialog, The_Text_Starts_Clear_Of_A_Wide_Status_Word) {
    struct Case {
        int32_t word_width, column;
    };
    // The column is 70 until the word is wider than 60, then the word width plus 10. So 61 gives
    // 71, 66 gives 76 and 120 gives 130, that is the larger of 70 and width + 10.
    for (const Case& c : {Case{0, 70}, Case{40, 70}, Case{60, 70}, Case{61, 71}, Case{66, 76}, Case{120, 130}})
        EXPECT_EQ(Mission_Text_Column(c.word_width), c.column) << c.word_width;
}

TEST(Mission_Status_Dialog, The_Text_Wraps_Short_Of_The_List_Arrows) {
    // The dialog's list: 325 wide at 349, rows 317 wide, arrows from 642.
    struct Case {
        int32_t text_left, row_width, arrows_left, width;
    };
    // The width is the lesser of arrows_left − 4 and list_left + row_width − 20, less text_left.
    // First case: 638 is below 646, giving 638 − 419 = 219. Second: 696 is above 646, giving 646 −
    // 419 = 227. Third: 638 − 449 = 189.
    for (const Case& c : {Case{419, 317, 642, 219},    // the arrows come before the row's margin
                          Case{419, 317, 700, 227},    // the margin comes first
                          Case{449, 317, 642, 189}})   // a wide status word moves the text right
        EXPECT_EQ(Mission_Text_Width(c.text_left, 349, c.row_width, c.arrows_left), c.width) << c.arrows_left;
    Sites_World w;
    auto d = Open_Status();
    const TDC_List& list = d->Mission_List();
    // Arrows_Left is the left edge of the list's scroll-up button, which caps the text width in
    // the cases above.
    EXPECT_EQ(list.Arrows_Left(), list.f_scroll_up->f_left);
}
