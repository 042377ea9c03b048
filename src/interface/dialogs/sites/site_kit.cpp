/*
 * Helpers shared by the site dialogs: message boxes opened as centred children of a dialog, and
 * closed with the answer reduced to OK or Close; the player's credits; a visit record that fires
 * the site-centre event; a portrait that reloads only when its name changes; and a stardate label
 * rebuilt only when game time changes.
 */
#include "interface/dialogs/sites/site_kit.h"

#include "campaign/campaign.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/path_settings.h"
#include "foundation/services/character_services.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

namespace sites {

TDialog_Ptr Open_Message(TDisplay_Class& dialog, const std::string& name, const std::string& title,
                         const std::string& text, uint8_t mode) {
    TDialog_Ptr box = Create_Dlg_Message(dialog.f_directx, dialog.f_owner, title, text, mode, Answer_OK, Answer_Close);
    int32_t screen_width = 0, screen_height = 0;
    Dialog_Screen_Size(screen_width, screen_height);
    // Centred on screen: a 400-wide box on a 1024-wide screen is placed at x 312.
    box->Set_Position(name, (screen_width - box->Get_Width()) / 2, (screen_height - box->Get_Height()) / 2, true);
    box->Set_Visible(true);
    dialog.Add_Child_Control(*box);
    return box;
}

uint8_t Close_Message(TDisplay_Class& dialog, TDialog_Ptr& box) {
    if (!box) return Answer_Close;
    box->Set_Visible(false);
    const uint8_t answer = Dlg_Message_Get_Answer(*box);
    dialog.Remove_Child_Control(*box);
    box.reset();
    // Any answer other than OK, such as Cancel, is reported as Close.
    return answer == Answer_OK ? Answer_OK : Answer_Close;
}

int32_t Player_Credits() { return Character ? Character->Credits : 0; }

void TSite_Visit::Enter(const TPlanet_Area& area) {
    Area = area;
    const TSpace_Object* planet = Space_Object_List ? Space_Object_List->Find_By_ID(area.Object_ID) : nullptr;
    Planet_Name = planet ? planet->Displayed_Name : std::string();
    Planet_Object_Name = planet ? planet->Name : std::string();
    if (TCampaign* campaign = Current_Campaign())
        campaign->Events_List.Event_Player_Enters_Site_Center(area.Centre_ID, campaign->Current_Map_Name, Planet_Name);
}

void TPortrait::Load(const std::string& name) {
    // An empty name frees the picture and loads nothing.
    if (name == name_) return;
    Free();
    name_ = name;
    if (name.empty() || !Path_Settings) return;
    // reads_ counts only actual file reads.
    ++reads_;
    picture_ = TDialog_Picture(Path_Settings->Get_Portrait_File(name), "Portrait");
}

void TPortrait::Free() {
    picture_ = TDialog_Picture();
    name_.clear();
}

const std::string& TStardate_Label::Text() {
    if (!Game_Options) {
        text_.clear();
        // The sentinel makes the text get rebuilt as soon as Game_Options is back.
        time_ = INT64_MIN;
    } else if (Game_Options->Game_Time != time_) {
        time_ = Game_Options->Game_Time;
        text_ = prefix_ + Game_Options->Stardate_Text();
    }
    return text_;
}

}  // namespace sites
