/*
 * Shows the jobs offered at the visited area and lets the player tick jobs and accept them. Setup
 * enters the area and fills f_rows, which holds one entry per list row with that row's job index,
 * texts and tick state. Draw_Row paints each row. The mouse handlers track hover, press and tick
 * on a box inside each row. Accept passes the ticked job indices to JobCreation_Accept_Jobs,
 * refills the list when that succeeds, and shows the returned messages one at a time. Child_Closed
 * opens the next message when the current box closes.
 */
#include "interface/dialogs/sites/jobs_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/jobs/job_acceptance.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/game_singletons.h"
#include "foundation/number_kinds.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "foundation/services/game_options_services.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "platform/sys/text.h"

namespace {

constexpr const char* Jobs_Message_Name = "General Message";
// Only the height used before Fill_List sets the tallest one a job asks for.
constexpr int32_t Job_Row_First_Height = 120;
// The list's height: the tallest row a job may ask for shows whole.
constexpr int32_t Job_List_Height = 376;
// Ties the list's height to the largest row height a job may have, so that row always shows whole.
static_assert(number_kinds::Job_Row_Height.Hi == Job_List_Height);

}  // namespace

TDC_Dlg_Jobs::TDC_Dlg_Jobs(TWDirectX* directx, TFrm_Main* owner) : TGame_Dialog(directx, owner, 700, 594) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Jobs_Bmp), "Dlg Jobs");
    f_buttons[0] = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) {
        f_result = Result_Close;
        Set_Kill_Object(true);
    });
    f_buttons[1] = Make_Text_Button(sites::Sheet_Metal, "Accept", [this](const std::string&) { Accept_Click(); });
    f_buttons[2] = Make_Text_Button(sites::Sheet_Metal, "Map", [this](const std::string&) {
        f_result = Result_Map;
        Set_Kill_Object(true);
    });
    // The list is set up and its handlers attached before Adopt takes it over; f_job_list is then
    // set from what Adopt returns.
    f_job_list = std::make_unique<TDC_List>(directx, owner);
    f_job_list->Set_Back_Color(0, 0, 0);
    f_job_list->f_show_hover = false;
    // Hover and selection drawing are off because rows draw themselves and the tick state lives in
    // f_rows.
    f_job_list->f_show_selection = false;
    f_job_list->Set_Row_Height(Job_Row_First_Height);
    f_job_list->OnDrawRow = [this](const std::string&, int32_t row, int32_t x, int32_t y, int32_t, int32_t h, bool,
                                   const std::string&, bool) { Draw_Row(row, x, y, h); };
    f_job_list->OnMouseMove = [this](TShift_State, int32_t x, int32_t y) { Mouse_Move(x, y); };
    f_job_list->OnMouseDown = [this](TMouse_Button, TShift_State, int32_t x, int32_t y) { Mouse_Down(x, y); };
    f_job_list->OnMouseUp = [this](TMouse_Button, TShift_State, int32_t x, int32_t y, bool) { Mouse_Up(x, y); };
    f_job_list = Adopt(std::move(f_job_list));
}

TDC_Dlg_Jobs::~TDC_Dlg_Jobs() { f_message_box.reset(); }

void TDC_Dlg_Jobs::Setup(const TPlanet_Area& area) {
    f_visit.Enter(area);
    // Setup must run before the list has any rows; the constructor leaves it empty.
    Fill_List();
}

void TDC_Dlg_Jobs::Fill_List() {
    f_rows.clear();
    f_job_list->Clear();
    int32_t best_height = 0;
    if (const TCampaign* campaign = Current_Campaign()) {
        const auto& jobs = campaign->Available_Jobs;
        // The cap of 65535 keeps i + 1 within the uint16 Job field.
        for (size_t i = 0; i < jobs.size() && i < 65535; ++i) {
            const TSpecific_Job* job = jobs[i].get();
            // Keeps only jobs whose planet and section match the visited area, with sections
            // compared through Same_Text.
            if (!job || job->Planet_ID != f_visit.Area.Object_ID ||
                !platform::Same_Text(job->Section_Name, f_visit.Area.Section_Name))
                continue;
            TJob_Row& row = f_rows.emplace_back();
            // Job stores a 1-based index into Available_Jobs. The list item text is empty because
            // Draw_Row paints the row from f_rows.
            row.Job = uint16_t(i + 1);
            row.Employer = "- " + job->Employer;
            row.Payment = Int_To_Str_Thousands(job->Payment) + " credits";
            row.Time_Limit = std::to_string(job->Time_Limit) + " days";
            f_job_list->Add_Item("");
            best_height = std::max<int32_t>(best_height, job->List_Row_Height);
        }
    }
    // The row height becomes that of the tallest matching job, or 0 when there is none. Refilling
    // rebuilds f_rows, which clears every tick.
    f_job_list->Set_Row_Height(best_height);
}

const TSpecific_Job* TDC_Dlg_Jobs::Row_Job(int32_t row) const {
    const TCampaign* campaign = Current_Campaign();
    if (!campaign || row < 1 || row > int32_t(f_rows.size())) return nullptr;
    const size_t index = f_rows[size_t(row - 1)].Job;
    // The stored index is checked again against the current Available_Jobs, which gives null if
    // the list has shrunk since it was filled.
    return index >= 1 && index <= campaign->Available_Jobs.size() ? campaign->Available_Jobs[index - 1].get()
                                                                   : nullptr;
}

// ---- Tick boxes ----

bool TDC_Dlg_Jobs::Tick_Box_Hit(int32_t row, int32_t x, int32_t y) const {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (!f_job_list->Get_Row_Rect(row, left, top, right, bottom)) return false;
    // The box spans x from left + 520 to left + 549 and y from top + 10 to top + 40, both ends
    // included.
    return left + 520 <= x && x <= left + 549 && top + 10 <= y && y <= top + 40;
}

int32_t TDC_Dlg_Jobs::Tick_Box_Row(int32_t x, int32_t y) const {
    // Returns the first row whose box holds the point, or 0 when no box does.
    for (int32_t row = 1; row <= int32_t(f_rows.size()); ++row)
        if (Tick_Box_Hit(row, x, y)) return row;
    return 0;
}

void TDC_Dlg_Jobs::Mouse_Move(int32_t x, int32_t y) {
    const int32_t hit = Tick_Box_Row(x, y);
    for (size_t r = 0; r < f_rows.size(); ++r) f_rows[r].Hover = int32_t(r + 1) == hit;
}

void TDC_Dlg_Jobs::Mouse_Down(int32_t x, int32_t y) {
    const int32_t hit = Tick_Box_Row(x, y);
    for (size_t r = 0; r < f_rows.size(); ++r) f_rows[r].Pressed = int32_t(r + 1) == hit;
}

void TDC_Dlg_Jobs::Mouse_Up(int32_t x, int32_t y) {
    for (TJob_Row& row : f_rows) row.Pressed = false;
    // The tick flips on the row under the pointer at release, even if the press began somewhere
    // else.
    if (const int32_t hit = Tick_Box_Row(x, y)) f_rows[size_t(hit - 1)].Ticked = !f_rows[size_t(hit - 1)].Ticked;
}

// ---- Accepting and its messages ----

void TDC_Dlg_Jobs::Accept_Click() {
    // The result is set even when nothing is ticked, and the dialog stays open.
    f_result = Result_Accept;
    TCampaign* campaign = Current_Campaign();
    TWordList indices;
    for (const TJob_Row& row : f_rows)
        if (row.Ticked) indices.Add(row.Job);
    // Messages are cleared only when there is something to accept. On success, the list is
    // refilled without the accepted jobs.
    if (campaign && indices.Count() > 0) {
        f_messages.clear();
        if (JobCreation_Accept_Jobs(*campaign, indices, f_messages)) Fill_List();
    }
    Show_Messages();
    // The site-entry event is fired after every Accept click, whether or not anything was
    // accepted.
    if (campaign) campaign->Events_List.Event_Player_Enters_Site(campaign->Current_Map_Name, f_visit.Planet_Object_Name);
}

void TDC_Dlg_Jobs::Show_Messages() {
    // Only one message box is open at a time; the rest wait in f_messages in order.
    if (f_message_box || f_messages.empty()) return;
    const std::string text = f_messages.front();
    f_messages.erase(f_messages.begin());
    f_message_box = sites::Open_Message(*this, Jobs_Message_Name, "Jobs", text, sites::Mode_Close);
}

void TDC_Dlg_Jobs::Child_Closed(const std::string& name) {
    // Ignores the closing of any child other than the current message box.
    if (!f_message_box || f_message_box->f_name != name) return;
    sites::Close_Message(*this, f_message_box);
    Show_Messages();
}

bool TDC_Dlg_Jobs::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    // Escape runs the Close handler, giving Result_Close.
    Button(1).OnClick("Button 1");
    return true;
}

void TDC_Dlg_Jobs::Reposition_Controls() {
    const int32_t l = f_left, t = f_top;
    Button(1).Set_Position("Button 1", l + 520, t + 494);
    Button(2).Set_Position("Button 2", l + 379, t + 494);
    Button(3).Set_Position("Button 3", l + 49, t + 494);
    // The list is tall enough for the tallest job row.
    f_job_list->Set_Position("Job List", l + 50, t + 102, 604, Job_List_Height);
}

void TDC_Dlg_Jobs::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    const int32_t l = f_left, t = f_top;
    Write_Text(*canvas, 2, l + 54, t + 58, f_visit.Area.Section_Name);
    const TCampaign* campaign = Current_Campaign();
    const size_t in_progress = campaign ? campaign->Jobs_In_Progress.size() : 0;
    // The text is rebuilt only on the first draw or when the number of jobs in progress changes.
    if (f_in_progress_text.empty() || in_progress != f_in_progress_shown) {
        f_in_progress_shown = in_progress;
        f_in_progress_text = "Jobs In Progress:   " + std::to_string(in_progress) + " / " +
                             std::to_string(TCampaign::Max_Jobs_In_Progress);
    }
    Write_Text(*canvas, 6, l + 220, t + 506, f_in_progress_text);
    // The stardate is drawn only when Game_Options exists.
    if (Game_Options) Write_Text(*canvas, 6, l + 520, t + 60, f_stardate.Text());
}
