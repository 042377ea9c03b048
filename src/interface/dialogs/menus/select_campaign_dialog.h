#pragma once
// TDC_Dlg_Select_Campaign: the campaigns (folders of "Campaigns\" holding a "CampaignData.txt",
// sorted without regard to case) with the selected one's description. A campaign whose folder a
// saved game could not name (a separator in it, even at its end) is left out, named with the cause
// in an error list once a run.
// Selecting a campaign makes it the current campaign folder at once; "OK" with a campaign
// selected gives result 1, "Cancel" (or Esc) 2.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/dialogs/game_dialog.h"
#include "interface/widgets/list_control.h"

// The campaign folders of the program's "Campaigns\", as the list shows them. A line for each
// campaign left out, naming its folder and the cause, goes to Left_Out, in the list's order.
std::vector<std::string> Campaign_Folder_Names(std::vector<std::string>& left_out);

class TDC_Dlg_Select_Campaign : public TGame_Dialog {
public:
    static constexpr int32_t Width = 696, Height = 428;

    TDC_Dlg_Select_Campaign(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    const std::string& Get_Campaign_Name() const { return f_campaign_name; }

    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);
    void Campaign_Selected(const std::string& name, int32_t row);

    std::unique_ptr<TDC_Text_Button> f_ok, f_cancel;
    std::unique_ptr<TDC_List> f_list;
    int32_t f_result = 0;
    std::string f_campaign_name;
    std::string f_description;

private:
    // The campaign folder and the device's image and mesh folders follow Name.
    void Use_Campaign(const std::string& name);
};
