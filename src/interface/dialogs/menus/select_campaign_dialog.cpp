/*
 * Lists the playable campaign folders and makes a selected one current. Campaign_Folder_Names
 * finds the folders holding a CampaignData.txt, sorts them and moves refused ones to an error
 * list, which the constructor shows. Selecting a row switches the campaign folder at once and
 * loads that campaign's description for Draw_2D. OK switches to the selection again and closes
 * with result 1; Cancel or Esc closes with result 2.
 */
#include "interface/dialogs/menus/select_campaign_dialog.h"

#include <algorithm>

#include "campaign/saves/save_paths.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "gamedata/campaign_class.h"
#include "platform/sys/paths.h"
#include "platform/sys/safe_files.h"
#include "platform/sys/text.h"

std::vector<std::string> Campaign_Folder_Names(std::vector<std::string>& left_out) {
    std::vector<std::string> names;
    // Without path settings the list is empty and nothing goes to Left_Out.
    if (!Path_Settings) return names;
    const std::string campaigns = Path_Settings->Get_Campaigns_Path();
    // A folder holds a campaign when its data file is there under the folder's name as it stands: a
    // name a game path would read otherwise is named below.
    for (const std::string& folder : platform::List_Folders(campaigns))
        if (platform::File_Exists_In_Subfolder(campaigns, folder, "CampaignData.txt")) names.push_back(folder);
    // stable_sort keeps the folder listing's order among names that Compare_Text ranks equal.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return platform::Compare_Text(a, b) < 0; });
    // A campaign the game would reach under another folder's name, or whose every save would be
    // refused, is not played.
    std::erase_if(names, [&](const std::string& folder) {
        const std::string refusal = Listed_Campaign_Refusal(folder);
        if (!refusal.empty()) left_out.push_back("The campaign folder \"" + folder + "\" cannot be played. " + refusal);
        return !refusal.empty();
    });
    return names;
}

TDC_Dlg_Select_Campaign::TDC_Dlg_Select_Campaign(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_SelectCampaign_Bmp), "Dlg Select Campaign");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_ok = Make_Text_Button(1, "OK", click);
    f_cancel = Make_Text_Button(1, "Cancel", click);
    f_list = Adopt(std::make_unique<TDC_List>(f_directx, f_owner));
    f_list->Set_Font_Type(2);
    f_list->OnSelect = [this](const std::string& name, int32_t row) { Campaign_Selected(name, row); };
    std::vector<std::string> left_out;
    for (const std::string& name : Campaign_Folder_Names(left_out)) f_list->Add_Item(name);
    // The errors are shown only when path settings exist to name the campaigns folder.
    if (!left_out.empty() && Path_Settings)
        Display_Data_File_Errors(left_out, "Campaign List Errors: ", Path_Settings->Get_Campaigns_Path());
}

bool TDC_Dlg_Select_Campaign::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 2");
    return true;
}

void TDC_Dlg_Select_Campaign::Reposition_Controls() {
    f_ok->Set_Position("Button 1", f_left + 371, f_top + 344);
    // These names are the ones Button_Click compares: Button 1 is OK, Button 2 is Cancel.
    f_cancel->Set_Position("Button 2", f_left + 371 + 141, f_top + 344);
    f_list->Set_Position("Campaign List", f_left + 45, f_top + 63, 270, 264);
}

void TDC_Dlg_Select_Campaign::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Write_Text(*canvas, 2, f_left + 44, f_top + 41, "Available Campaigns");
    Write_Text(*canvas, 2, f_left + 330, f_top + 41, "Campaign Details");
    if (!f_description.empty()) {
        Set_Font_Type(*canvas, 4);
        Draw_Text_Wrapped(*canvas, f_left + 335, f_top + 67, 309, 264, f_description, 0, false);
    }
}

void TDC_Dlg_Select_Campaign::Use_Campaign(const std::string& name) {
    Use_Campaign_Folder(name, f_directx ? engine::shell::TFrm_Main::Object_DirectX(*f_directx) : nullptr);
}

void TDC_Dlg_Select_Campaign::Campaign_Selected(const std::string&, int32_t) {
    // The callback's arguments are not used; the list's selected text is read instead, and an
    // empty one changes nothing.
    const std::string name = f_list->Get_Selected_Text();
    if (name.empty()) return;
    // Use_Campaign must run first, because the campaign data file read below is the one of the
    // folder made current here.
    Use_Campaign(name);
    f_description.clear();
    TClass_Campaign definition;
    // A data file that fails to load leaves the description empty, so no details are drawn.
    if (Path_Settings && definition.Load(Path_Settings->Get_Campaign_Data_File())) f_description = definition.Description;
}

void TDC_Dlg_Select_Campaign::Button_Click(const std::string& name) {
    if (name == "Button 1") {
        const std::string selected = f_list->Get_Selected_Text();
        // OK without a selection keeps the dialog open.
        if (selected.empty()) return;
        f_result = 1;
        f_campaign_name = selected;
        Use_Campaign(selected);
    } else if (name == "Button 2") {
        // Cancel leaves current whichever campaign the last selection made current.
        f_result = 2;
    } else {
        return;
    }
    Set_Kill_Object(true);
}
