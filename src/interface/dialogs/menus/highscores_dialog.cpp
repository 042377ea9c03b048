/*
 * Implements the high-score table screen and the death screen. The table screen loads the scores
 * file once in its constructor and turns every entry with a level above 0 into ready-made row
 * texts, which Draw_2D writes at fixed offsets. The death screen picks one of eight phrases at
 * random and adds the current captain to the scores file when that file loads. It also queues the
 * campaign's death music and builds its text once from the rank, the phrase and the high-score
 * flag.
 */
#include "interface/dialogs/menus/highscores_dialog.h"

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"

namespace {

constexpr const char* Death_Phrases[] = {
    "perished in a shuttle accident.",
    "were killed in a training exercise.",
    "perished due to a ruptured space suit during a space walk.",
    "were killed by a flesh eating bacteria on Zagreb IV.",
    "were accidently crushed in an industrial combine.",
    "were crushed under the weight of 500 gravities when your gravity plating failed.",
    "were killed by friendly fire in training maneuvers around Mars.",
    "were decapitated by an errant cargo crane while loading supplies.",
};

std::string Highscores_Path() { return Setting_Path(&TPath_Settings::Get_Highscores_File); }

}  // namespace

// ---- High scores ----

TDC_Dlg_Highscores::TDC_Dlg_Highscores(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Highscores_Bmp), "Dlg Highscores");
    f_close = Make_Text_Button(1, "Close", [this](const std::string& name) { Button_Click(name); });
    const std::string path = Highscores_Path();
    if (!path.empty()) f_scores.Load(path);  // a file that does not read is reported; the table stays empty
    for (int32_t i = 1; i <= THigh_Scores_List::Entry_Count; ++i) {
        const THigh_Score* e = f_scores.Get(i);
        // Entries that are missing or have level 0 count as unused and get no row.
        if (!e || e->Level == 0) continue;
        // The texts are built once here, so Draw_2D only writes them.
        rows_.push_back({i, "Captain " + e->Captain + ",", "of the Terran Alliance " + e->Ship_Class + " " + e->Ship_Name + ".",
                         e->Rank_Text, Int_To_Str_Thousands(e->Experience)});
    }
}

bool TDC_Dlg_Highscores::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 1");
    return true;
}

void TDC_Dlg_Highscores::Reposition_Controls() { f_close->Set_Position("Button 1", f_left + 433, f_top + 454); }

void TDC_Dlg_Highscores::Button_Click(const std::string& name) {
    if (name != "Button 1") return;
    f_result = 1;
    Set_Kill_Object(true);
}

std::vector<int32_t> TDC_Dlg_Highscores::Shown_Entries() const {
    std::vector<int32_t> entries;
    for (const TRow& row : rows_) entries.push_back(row.Entry);
    return entries;
}

void TDC_Dlg_Highscores::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Set_Font_Type(*canvas, 6);
    for (const TRow& row : rows_) {
        // Rows are placed by entry number, 38 px apart, so a skipped entry leaves its slot empty
        // instead of moving later rows up.
        const int32_t x = f_left, y = f_top + (row.Entry - 1) * 38;
        Text_Out(*canvas, x + 81, y + 73, row.Captain);
        Text_Out(*canvas, x + 81, y + 87, row.Ship);
        Text_Out(*canvas, x + 370, y + 73, "Rank: ");
        Text_Out(*canvas, x + 440, y + 73, row.Rank);
        Text_Out(*canvas, x + 370, y + 87, "Experience: ");
        Text_Out(*canvas, x + 440, y + 87, row.Experience);
    }
}

// ---- Death ----

std::string Death_Phrase(int32_t n) { return n >= 1 && n <= 8 ? Death_Phrases[n - 1] : std::string(); }

TDC_Dlg_Dead::TDC_Dlg_Dead(TWDirectX* directx, TFrm_Main* owner) : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Dead_Bmp), "Dlg Dead");
    // The phrase is fixed for the dialog's life. Random_Range(1, 8) matches the numbers
    // Death_Phrase accepts.
    f_phrase = Death_Phrase(Random_Range(1, 8));
    f_close = Make_Text_Button(1, "Close", [this](const std::string& name) { Button_Click(name); });

    const TGame_Options* options = Current_Game_Options();
    if (options) f_rank_text = options->Rank_Text;
    const std::string path = Highscores_Path();
    THigh_Scores_List scores;
    // A table that does not read is reported and left as it is on the disk.
    if (options && !path.empty() && scores.Load(path)) {
        f_new_highscore = scores.Add(options->Ship_Name, options->Captain_Name, options->Ship_Class, options->Level,
                                     options->Experience, options->Rank_Text);
        scores.Save(path);
    }
    if (const TCampaign* campaign = Current_Campaign(); campaign && Sound_System)
        Sound_System->Queue_Play_Music(campaign->Death_Music_File);
    // This is built last because it reads the rank, the phrase and the high-score flag set above.
    text_ = Death_Text();
}

bool TDC_Dlg_Dead::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Button_Click("Button 1");
    return true;
}

void TDC_Dlg_Dead::Reposition_Controls() { f_close->Set_Position("Button 1", f_left + 516, f_top + 494); }

// The death screen sets no result; Close or Esc only closes it.
void TDC_Dlg_Dead::Button_Click(const std::string& name) {
    if (name == "Button 1") Set_Kill_Object(true);
}

std::string TDC_Dlg_Dead::Death_Text() const {
    std::string text = "You have died! You had achieved the rank of " + f_rank_text +
                       " before your mission was cut short. Your family will be" + " duly notified that you " +
                       f_phrase + " No one" + " outside of Terran Intelligence will ever know the truth.";
    if (f_new_highscore) text += " You have a new highscore!";
    return text;
}

void TDC_Dlg_Dead::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Set_Font_Type(*canvas, 9);
    // The text wraps inside a 598 x 94 box that starts at left + 54, top + 382.
    Draw_Text_Wrapped(*canvas, f_left + 54, f_top + 382, 598, 94, text_, 0, false);
}
