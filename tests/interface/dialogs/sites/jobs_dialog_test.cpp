// The job board: the rows of this planet's and section's jobs, the tick boxes, acceptance with its
// messages one box after another, and the result the root reads back.

#include "campaign/events/event_types.h"
#include "interface/dialogs/sites/jobs_dialog.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// Builds a jobs dialog for PLANET and SECTION, passing null for both constructor arguments, then
// places it at 162, 87 and shows it. The caller becomes the only owner.
std::unique_ptr<TDC_Dlg_Jobs> Open_Jobs(Object_ID planet, const std::string& section = "Job Hall") {
    auto dialog = std::make_unique<TDC_Dlg_Jobs>(nullptr, nullptr);
    // The section name picks which offers are listed. In the first test the "Guild House" offer is
    // left out, while "JOB HALL" still matches the default "Job Hall".
    dialog->Setup({planet, section, 3, "Hall"});
    dialog->Set_Position("Dlg Jobs", 162, 87, true);
    dialog->Set_Visible(true);
    return dialog;
}

// The centre of row R's tick box, moved by (DX, DY).
void Press_Tick_Box(TDC_Dlg_Jobs& d, int32_t row, int32_t dx = 0, int32_t dy = 0) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // ASSERT_TRUE in a void helper returns only from the helper. A missing row therefore records a
    // fatal failure and skips the clicks, but the calling test carries on.
    ASSERT_TRUE(d.Job_List().Get_Row_Rect(row, left, top, right, bottom));
    // 534 and 25 are the middle of the box, which spans x 520..549 and y 10..40 from the row's
    // corner (see the boundary test). DX and DY push the click off centre.
    d.MouseDown(TMouse_Button::mbLeft, {}, left + 534 + dx, top + 25 + dy);
    // Down and up go to the same point. It is the release over the box that flips the tick (see
    // the hover test).
    d.MouseUp(TMouse_Button::mbLeft, {}, left + 534 + dx, top + 25 + dy, false);
}

std::vector<std::string> Titles(const TDC_Dlg_Jobs& d, const TCampaign& c) {
    std::vector<std::string> titles;
    // Each row holds a 1-based position in the campaign's Available_Jobs, hence the minus one: a
    // row with Job 1 names element 0.
    for (const auto& row : d.f_rows) titles.push_back(c.Available_Jobs[row.Job - 1u]->Title);
    return titles;
}

// "Courier" and "Escort" on the board of the job hall, and the board open.
struct Two_Jobs : Sites_World {
    Two_Jobs() {
        // The order of the offers gives the order of the rows, so Courier is row 1 and Escort is
        // row 2.
        Offer(terra, "Job Hall", "Courier");
        Offer(terra, "Job Hall", "Escort");
        d = Open_Jobs(terra);
    }
    // The corner of row R.
    void Row_Corner(int32_t row, int32_t& left, int32_t& top) const {
        int32_t right = 0, bottom = 0;
        // As in Press_Tick_Box, a failed assert here returns only from this helper, leaving LEFT
        // and TOP as the caller set them.
        ASSERT_TRUE(d->Job_List().Get_Row_Rect(row, left, top, right, bottom));
    }
    std::unique_ptr<TDC_Dlg_Jobs> d;
};

}  // namespace

TEST(Jobs_Dialog, Only_This_Planets_And_Sections_Jobs_Are_Listed_At_The_Tallest_Height) {
    Sites_World w;
    const Object_ID luna = w.Planet("Luna").ID;
    w.Offer(w.terra, "Job Hall", "Courier", 120);
    w.Offer(w.terra, "Guild House", "Other Section");
    w.Offer(luna, "Job Hall", "Other Planet", 300);
    w.Offer(w.terra, "JOB HALL", "Escort", 150);
    // The trigger names centre "Hall", the same centre ID passed to Setup. The check further down
    // shows opening the board fires it exactly once.
    w.Add("Entered", {{Trigger_Type::Player_Enters_Site_Center, "Hall", "Alpha", "Terra Prime"}}, {w.Say("In")});

    auto d = Open_Jobs(w.terra);
    // Luna's offer and the "Guild House" offer are gone. "JOB HALL" is kept, so the section name
    // is matched without regard to case.
    EXPECT_EQ(Titles(*d, w.live), (std::vector<std::string>{"Courier", "Escort"}));
    EXPECT_EQ(d->Job_List().Count(), 2);
    // 150 is the larger of the two listed offers' heights, 120 and 150. Luna's 300 belongs to an
    // unlisted offer and does not count.
    EXPECT_EQ(d->Job_List().f_row_height, 150);
    EXPECT_EQ(w.Said(), std::vector<std::string>{"In"});

    // A section without jobs: an empty board.
    auto empty = Open_Jobs(w.terra, "Bar");
    EXPECT_EQ(empty->Job_List().Count(), 0);
}

TEST(Jobs_Dialog, The_Tick_Box_Starts_At_Row_Left_Plus_520) {
    Two_Jobs w;
    auto& d = w.d;
    int32_t left = 0, top = 0;
    w.Row_Corner(2, left, top);
    // The list starts 50 pixels right of the dialog's left edge of 162, so row 2's corner is at x
    // 212.
    EXPECT_EQ(left, 162 + 50);

    struct Case {
        int32_t x, y;
        bool on_box;
    };
    // Each edge of the box is paired with the pixel just outside it. Across, 520 and 549 are in
    // while 519 and 550 are out. Down, 10 and 40 are in while 9 and 41 are out.
    const Case cases[] = {{519, 25, false}, {520, 25, true}, {549, 25, true}, {550, 25, false},
                          {534, 9, false},  {534, 10, true}, {534, 40, true}, {534, 41, false}};
    for (const Case& c : cases) {
        // The hit test and a real press and release at the same point must agree for every case.
        EXPECT_EQ(d->Tick_Box_Hit(2, left + c.x, top + c.y), c.on_box) << c.x << ", " << c.y;
        d->MouseDown(TMouse_Button::mbLeft, {}, left + c.x, top + c.y);
        d->MouseUp(TMouse_Button::mbLeft, {}, left + c.x, top + c.y, false);
        EXPECT_EQ(d->f_rows[1].Ticked, c.on_box) << c.x << ", " << c.y;
        // The tick is cleared after each case, so every case starts from an unticked row 2 and a
        // hit always shows as true.
        d->f_rows[1].Ticked = false;
    }
    // Clicks aimed at row 2's box never touch row 1.
    EXPECT_FALSE(d->f_rows[0].Ticked);
}

TEST(Jobs_Dialog, Hover_And_Press_Follow_The_Mouse_And_A_Release_Flips_The_Box) {
    Two_Jobs w;
    auto& d = w.d;
    int32_t left = 0, top = 0;
    w.Row_Corner(1, left, top);
    // (530, 20) from row 1's corner lies inside its box (x 520..549, y 10..40). Only row 1 shows
    // hover; row 2 does not.
    d->MouseMove({}, left + 530, top + 20);
    EXPECT_TRUE(d->f_rows[0].Hover);
    EXPECT_FALSE(d->f_rows[1].Hover);
    d->MouseDown(TMouse_Button::mbLeft, {}, left + 530, top + 20);
    EXPECT_TRUE(d->f_rows[0].Pressed);
    // Released elsewhere on the list: nothing flips, nothing stays pressed.
    d->MouseUp(TMouse_Button::mbLeft, {}, left + 100, top + 20, false);
    // Pressed is dropped on any release, not only one over the box.
    EXPECT_FALSE(d->f_rows[0].Pressed);
    EXPECT_FALSE(d->f_rows[0].Ticked);
    // A press elsewhere released over a box flips it.
    d->MouseDown(TMouse_Button::mbLeft, {}, left + 100, top + 20);
    // The press began at x 100, outside the box. Only where the release lands decides the flip.
    d->MouseUp(TMouse_Button::mbLeft, {}, left + 530, top + 20, false);
    EXPECT_TRUE(d->f_rows[0].Ticked);
    // A second full click on row 1's box clears the tick, so a release toggles it rather than
    // setting it.
    Press_Tick_Box(*d, 1);
    EXPECT_FALSE(d->f_rows[0].Ticked);
}

// Rows 1 and 3 are ticked and Accept (button 2) is pressed. The chosen jobs move into
// Jobs_In_Progress in row order. Escort stays as the only row and is unticked, the result is
// Result_Accept, the dialog stays open and no message box is shown.
TEST(Jobs_Dialog, Accepting_Takes_The_Ticked_Jobs_Off_The_Board) {
    Sites_World w;
    w.Offer(w.terra, "Job Hall", "Courier");
    w.Offer(w.terra, "Job Hall", "Escort");
    w.Offer(w.terra, "Job Hall", "Survey");
    w.Add("Back", {{Trigger_Type::Player_Enters_Site, "Alpha", "Terra"}}, {w.Say("Back")}, true);
    auto d = Open_Jobs(w.terra);
    Press_Tick_Box(*d, 1);
    Press_Tick_Box(*d, 3);
    Click(*d, d->Button(2));
    EXPECT_EQ(d->f_result, TDC_Dlg_Jobs::Result_Accept);
    EXPECT_FALSE(d->f_kill);
    ASSERT_EQ(w.live.Jobs_In_Progress.size(), 2u);
    EXPECT_EQ(w.live.Jobs_In_Progress[0]->Title, "Courier");
    EXPECT_EQ(w.live.Jobs_In_Progress[1]->Title, "Survey");
    EXPECT_EQ(Titles(*d, w.live), std::vector<std::string>{"Escort"});
    EXPECT_FALSE(d->f_rows[0].Ticked);
    EXPECT_EQ(d->Message_Box(), nullptr);

    // Nothing ticked: only "Player Enters Site".
    Click(*d, d->Button(2));
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 2u);
    // "Back" is said once per click on Accept, whether or not anything was ticked.
    EXPECT_EQ(w.Said(), (std::vector<std::string>{"Back", "Back"}));
}

// Three jobs are already in progress. Accepting the ticked Escort then changes nothing: both rows
// remain, row 2 keeps its tick, and a "General Message" box appears. Answering it with 1 removes
// the box without closing the dialog.
TEST(Jobs_Dialog, With_Three_Jobs_In_Progress_The_Refusal_Keeps_Rows_And_Ticks) {
    Sites_World w;
    for (int n = 0; n < 3; ++n) w.live.Jobs_In_Progress.push_back(std::make_unique<TSpecific_Job>());
    w.Offer(w.terra, "Job Hall", "Courier");
    w.Offer(w.terra, "Job Hall", "Escort");
    auto d = Open_Jobs(w.terra);
    Press_Tick_Box(*d, 2);
    Click(*d, d->Button(2));
    EXPECT_EQ(Titles(*d, w.live), (std::vector<std::string>{"Courier", "Escort"}));
    EXPECT_TRUE(d->f_rows[1].Ticked);
    ASSERT_NE(d->Message_Box(), nullptr);
    EXPECT_EQ(d->Message_Box()->f_name, "General Message");
    Answer(*d, 1);
    EXPECT_EQ(d->Message_Box(), nullptr);
    EXPECT_FALSE(d->f_kill);
}

TEST(Jobs_Dialog, Messages_Are_Shown_One_Box_After_Another) {
    Sites_World w;
    auto d = Open_Jobs(w.terra);
    // The messages are queued directly. Show_Messages opens a box for the first and takes it off
    // the queue.
    d->f_messages = {"one", "two", "three"};
    d->Show_Messages();
    for (int shown = 1; shown <= 3; ++shown) {
        ASSERT_NE(d->Message_Box(), nullptr) << shown;
        // After the box for message N is open, 3 − N messages still wait: 2, then 1, then 0. Each
        // answer opens the next one.
        EXPECT_EQ(d->f_messages.size(), size_t(3 - shown));
        Answer(*d, 1);
    }
    EXPECT_EQ(d->Message_Box(), nullptr);
    EXPECT_FALSE(d->f_kill);
}

TEST(Jobs_Dialog, Close_Esc_And_Map_Set_The_Result) {
    Sites_World w;
    struct Case {
        int button;  // 0: Esc
        int32_t result;
    };
    // Close is button 1 and Map is button 3, and each sets the result to its own number. Esc (key
    // 27) gives the same result as Close, 1. Every case closes the dialog.
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{3, 3}}) {
        auto d = Open_Jobs(w.terra);
        if (c.button == 0)
            EXPECT_TRUE(Key(*d, 27));
        else
            Click(*d, d->Button(c.button));
        EXPECT_TRUE(d->f_kill);
        EXPECT_EQ(d->f_result, c.result);
    }
}

// Row 1 portrays a ship from "Raider.bmp". Row 2 is a component picture whose parameter is not a
// number.
TEST(Jobs_Dialog, A_Rows_Portrait_Is_Read_When_Its_File_Changes_Not_Every_Frame) {
    Sites_World w;
    TSpecific_Job& ship = w.Offer(w.terra, "Job Hall", "Hunt");
    ship.Portrait_Kind = Job_Portrait_Kind::Ship;
    ship.Portrait_Parameter = "Raider.bmp";
    TSpecific_Job& picture = w.Offer(w.terra, "Job Hall", "Deliver");
    picture.Portrait_Kind = Job_Portrait_Kind::Component_Picture;
    picture.Portrait_Parameter = "not a number";
    auto d = Open_Jobs(w.terra);
    // Three frames draw both rows at x 212, 150 high. Row 1 is at y 189 and row 2 at 339, that is
    // 189 + 150.
    for (int frame = 0; frame < 3; ++frame)
        for (int row = 1; row <= 2; ++row) d->Draw_Row(row, 212, 189 + 150 * (row - 1), 150);
    // Over three frames row 1's file is read once, so drawing reuses the loaded portrait.
    EXPECT_EQ(d->f_rows[0].Portrait.Reads(), 1);
    EXPECT_EQ(d->f_rows[0].Portrait.Name(), "Raider.bmp");
    // Row 2's non-numeric parameter never leads to a read.
    EXPECT_EQ(d->f_rows[1].Portrait.Reads(), 0);
    ship.Portrait_Parameter = "Cruiser.bmp";
    d->Draw_Row(1, 212, 189, 150);
    // A new file name makes the next draw read again, bringing the count to 2.
    EXPECT_EQ(d->f_rows[0].Portrait.Reads(), 2);
}
