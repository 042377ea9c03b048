/*
 * Sends message boxes straight to the fallback service, and error lists to a modal error-list
 * window unless there is no application or no dialog font, in which case the fallback shows them.
 */
#include "engine/shell/error_list/form_dialog_service.h"

#include "engine/shell/error_list/dlg_error_list.h"
#include "platform/forms/application.h"

namespace engine::shell {

void TForm_Dialog_Service::Show_Message_Box(const std::string& caption, const std::string& text) {
    fallback_.Show_Message_Box(caption, text);
}

void TForm_Dialog_Service::Show_Error_List(const std::string& header, const std::vector<std::string>& lines) {
    if (!application_ || !TDlg_Error_List::Dialog_Font()) {
        fallback_.Show_Error_List(header, lines);
        return;
    }
    TDlg_Error_List dialog;
    dialog.Fill_List(header, lines);
    // When Show_Modal returns false, the fallback gets the same header and lines.
    if (!application_->Show_Modal(dialog)) fallback_.Show_Error_List(header, lines);
}

}  // namespace engine::shell
