// TDC_Dlg_Jobs: one row of the board, drawn by the job list's row callback.

#include "campaign/jobs/specific_job.h"
#include "engine/device/basic_surface.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "interface/dialogs/sites/jobs_dialog.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"

namespace {

// A component picture number as the job text gives it; 0 (no picture) when it is not a number.
int32_t Job_Picture_Number(const std::string& parameter) {
    // Surrounding spaces are trimmed first, so " 12 " gives 12, while text that does not parse,
    // such as "abc", falls back to 0.
    return platform::Parse_Int32(platform::Trim(parameter)).value_or(0);
}

}  // namespace

// Layout: the portrait sits at (x+5, y+5) and the text column starts at x+60. A ship or system
// portrait instead moves the text below the picture at x+5, and the tick box always sits at
// (x+520, y+10).
void TDC_Dlg_Jobs::Draw_Row(int32_t row, int32_t x, int32_t y, int32_t h) {
    // A row whose job cannot be found draws nothing at all.
    const TSpecific_Job* job = Row_Job(row);
    if (!job) return;
    TJob_Row& r = f_rows[size_t(row - 1)];
    TCanvas* canvas = Canvas();
    TDisplay_Object* display = Widget_Display();
    // A grey separator is drawn above each row except the first, and only while more than one row
    // fits on the list's page.
    if (row > 1 && f_job_list->Visible_Rows() > 1 && canvas && display)
        canvas->FillRect({x + 5, y, x + 450, y + 1}, display->Surface_Color(75, 75, 75));

    int32_t text_x = x + 60, text_y = y + 5;
    const bool has_parameter = !job->Portrait_Parameter.empty();
    if (job->Portrait_Kind == Job_Portrait_Kind::Component_Picture && has_parameter) {
        // A component picture leaves the text column at x+60, beside the picture.
        if (display) display->Draw_Component_Picture(Job_Picture_Number(job->Portrait_Parameter), x + 5, y + 5, false, 0);
    } else if ((job->Portrait_Kind == Job_Portrait_Kind::Ship || job->Portrait_Kind == Job_Portrait_Kind::System) &&
               has_parameter) {
        r.Portrait.Load(job->Portrait_Parameter);
        const TDialog_Picture& portrait = r.Portrait.Picture();
        portrait.Draw(x + 5, y + 5);
        text_x = x + 5;
        // For example, a portrait 100 pixels tall puts the caption at y+110, and the title at
        // y+130 when there is a caption.
        text_y = y + 5 + portrait.Height() + 5;
        if (!job->Portrait_Caption.empty()) {
            if (canvas) {
                Set_Font_Type(*canvas, 6);
                const int32_t w = Text_Width(*canvas, job->Portrait_Caption);
                // The caption is centred under the portrait, about its midpoint x+5+width/2.
                Text_Out(*canvas, x + 5 + portrait.Width() / 2 - w / 2, text_y, job->Portrait_Caption);
            }
            text_y += 20;
        }
    }
    // The ticked and unticked states use different button frames, and the hover and pressed flags
    // come from the row's mouse state.
    if (display) display->Draw_Button(x + 520, y + 10, r.Ticked ? 2 : 4, 3, r.Hover, r.Pressed, false);
    // Without a canvas only the pictures and the tick box are drawn.
    if (!canvas) return;

    Write_Text(*canvas, 7, text_x, text_y, job->Title);
    const int32_t body_y = text_y + 16;
    Set_Font_Type(*canvas, 6);
    // The body wraps at 390 pixels. The height it used sets where the lines below go, so the
    // employer line lands 18 pixels past the end of the body.
    const int32_t used = Draw_Text_Wrapped(*canvas, text_x, body_y, 390, h, job->Body, 0, false);
    const int32_t employer_y = body_y + used + 18;
    // The employer is right-aligned so that it ends at x+450.
    Text_Out(*canvas, x + 460 - Text_Width(*canvas, r.Employer) - 10, employer_y, r.Employer);
    const int32_t payment_y = employer_y + 16;
    Text_Out(*canvas, text_x, payment_y, "Payment:");
    Text_Out(*canvas, x + 150, payment_y, r.Payment);
    Text_Out(*canvas, text_x, payment_y + 12, "Time Limit:");
    Text_Out(*canvas, x + 150, payment_y + 12, r.Time_Limit);
    // The cargo line appears only for jobs that carry cargo text.
    if (!job->Cargo_Text.empty()) {
        Text_Out(*canvas, x + 60, payment_y + 24, "Cargo:");
        Text_Out(*canvas, x + 150, payment_y + 24, job->Cargo_Text);
    }
}
