/*
 * Builds the game options dialog: four toggles seeded from the machine and game options, two pairs
 * of arrow buttons for the sound and music volumes, and a Close button. Arrow clicks write the
 * volume straight into the machine options and rebuild the labels that Draw_2D writes. The toggles
 * are read only on Close, which copies them into the options, applies the volumes and music to the
 * sound system and saves the machine options.
 */
#include "interface/dialogs/menus/game_options_dialog.h"

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "platform/sys/text.h"

namespace {

constexpr const char* Game_Option_Labels[] = {"Sound", "Music", "Show FPS", "Show Background Grid"};
constexpr int32_t Option_Toggle_X = 40, Option_First_Y = 70, Option_Row_Step = 36;

// The volume of arrow pair 1 (sound) or 2 (music); null without machine options.
uint8_t* Option_Volume(int32_t pair) {
    if (!Machine_Options) return nullptr;
    // Any pair other than 1 selects the music volume.
    return pair == 1 ? &Machine_Options->Sound_Volume : &Machine_Options->Music_Volume;
}

}  // namespace

TDC_Dlg_Game_Options::TDC_Dlg_Game_Options(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_GameOptions_Bmp), "Dlg Game Options");
    f_close = Make_Text_Button(1, "Close", [this](const std::string& name) { Button_Click(name); });
    const TGame_Options* options = Current_Game_Options();
    // A missing options object shows its toggles off.
    const bool values[] = {Machine_Options && Machine_Options->Play_Sounds, Machine_Options && Machine_Options->Play_Music,
                           options && options->Show_Frames_Per_Second, options && options->Show_Background_Grid};
    // The toggles take no callback, since their state matters only when Close reads it.
    for (size_t i = 0; i < f_toggles.size(); ++i) f_toggles[i] = Make_Toggle(values[i], nullptr);
    // The frames alternate: 5 for each down arrow and 6 for each up arrow, in the f_arrows order.
    const int32_t frames[] = {5, 6, 5, 6};
    for (size_t i = 0; i < f_arrows.size(); ++i)
        f_arrows[i] = Make_Button(3, frames[i], [this](const std::string& name) { Arrow_Click(name); });
    Update_Volume_Labels();
}

void TDC_Dlg_Game_Options::Update_Volume_Labels() {
    const char* names[] = {"Sound Volume - ", "Music Volume - "};
    for (int32_t pair = 1; pair <= 2; ++pair) {
        const uint8_t* volume = Option_Volume(pair);
        // A volume of 0..10 shows as tenths, so 7 gives "Sound Volume - 70%". Without machine
        // options both labels read 0%.
        volume_labels_[size_t(pair - 1)] = names[pair - 1] + platform::Int_To_Str(volume ? *volume * 10 : 0) + "%";
    }
}

bool TDC_Dlg_Game_Options::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 1");
    return true;
}

void TDC_Dlg_Game_Options::Reposition_Controls() {
    f_close->Set_Position("Button 1", f_left + 233, f_top + 452);
    for (int32_t k = 1; k <= 4; ++k)
        Toggle(k).Set_Position("Opt " + platform::Int_To_Str(k), f_left + Option_Toggle_X, f_top + Option_First_Y + Option_Row_Step * (k - 1));
    for (int32_t pair = 1; pair <= 2; ++pair) {
        // The arrow rows continue the toggle grid: pair 1 at top + 70 + 36 x 4 = top + 214, pair 2
        // at top + 250.
        const int32_t y = f_top + Option_First_Y + Option_Row_Step * (3 + pair);
        const std::string name = "Arrow Button " + platform::Int_To_Str(pair) + " ";
        f_arrows[size_t(2 * (pair - 1))]->Set_Position(name + "1", f_left + 40, y);
        f_arrows[size_t(2 * (pair - 1) + 1)]->Set_Position(name + "2", f_left + 220, y);
    }
}

void TDC_Dlg_Game_Options::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    for (int32_t k = 1; k <= 4; ++k) Write_Text(*canvas, 7, Toggle(k).f_left + 40, Toggle(k).f_top + 6, Game_Option_Labels[k - 1]);
    for (int32_t pair = 1; pair <= 2; ++pair) {
        const TDC_Button& down = *f_arrows[size_t(2 * (pair - 1))];
        Write_Text(*canvas, 7, down.f_left + 40, down.f_top + 6, volume_labels_[size_t(pair - 1)]);
    }
}

void TDC_Dlg_Game_Options::Arrow_Click(const std::string& name) {
    for (int32_t pair = 1; pair <= 2; ++pair) {
        const std::string prefix = "Arrow Button " + platform::Int_To_Str(pair) + " ";
        const int32_t direction = Name_Number(name, prefix);
        uint8_t* volume = Option_Volume(pair);
        if (!volume) return;
        // Each click moves one step and stops at 0 and 10, so clicks past either end change
        // nothing.
        if (direction == 1 && *volume > 0) --*volume;
        if (direction == 2 && *volume < 10) ++*volume;
    }
    Update_Volume_Labels();
}

void TDC_Dlg_Game_Options::Button_Click(const std::string& name) {
    if (name != "Button 1") return;
    f_result = 1;
    if (Machine_Options) {
        // This is compared before Play_Music is overwritten, because afterwards the change could
        // no longer be seen.
        const bool music_changed = Toggle(2).Is_On() != Machine_Options->Play_Music;
        Machine_Options->Play_Sounds = Toggle(1).Is_On();
        Machine_Options->Play_Music = Toggle(2).Is_On();
        if (TGame_Options* options = Current_Game_Options()) {
            options->Show_Frames_Per_Second = Toggle(3).Is_On();
            options->Show_Background_Grid = Toggle(4).Is_On();
        }
        if (Sound_System) {
            Sound_System->Apply_Sound_Volumes();
            // Turning music on starts the current campaign's map music if a campaign is open.
            // Turning it off stops the music.
            if (music_changed && Machine_Options->Play_Music) {
                if (const TCampaign* campaign = Current_Campaign())
                    Sound_System->Queue_Play_Music(campaign->Get_Current_Map_Music());
            } else if (music_changed) {
                Sound_System->Queue_Stop_Music();
            }
        }
        // Saving also keeps the volumes set by the arrows. Without machine options nothing is
        // stored, but the dialog still closes.
        Machine_Options->Save();
    }
    Set_Kill_Object(true);
}
