#pragma once
// The high-score table's two screens. TDC_Dlg_Highscores shows the ten best captains of
// "Data\Highscores.dat"; TDC_Dlg_Dead tells how the captain died, enters the captain into the
// table and writes it back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/high_scores/high_scores.h"
#include "interface/dialogs/game_dialog.h"

class TDC_Dlg_Highscores : public TGame_Dialog {
public:
    static constexpr int32_t Width = 600, Height = 542;

    TDC_Dlg_Highscores(TWDirectX* directx, TFrm_Main* owner);

    int32_t Get_Result() const { return f_result; }
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);
    // The entries drawn: those whose level is above 0.
    std::vector<int32_t> Shown_Entries() const;

    std::unique_ptr<TDC_Text_Button> f_close;
    int32_t f_result = 0;
    THigh_Scores_List f_scores;

private:
    // The texts of each entry drawn (level above 0), made once.
    struct TRow {
        int32_t Entry = 0;
        std::string Captain, Ship, Rank, Experience;
    };
    std::vector<TRow> rows_;
};

// Death phrase 1..8; empty outside.
std::string Death_Phrase(int32_t n);

class TDC_Dlg_Dead : public TGame_Dialog {
public:
    static constexpr int32_t Width = 700, Height = 594;

    TDC_Dlg_Dead(TWDirectX* directx, TFrm_Main* owner);

    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;
    void Button_Click(const std::string& name);
    // The text of the box: the rank, the phrase and, with a new high score, its line.
    std::string Death_Text() const;

    std::unique_ptr<TDC_Text_Button> f_close;
    std::string f_phrase;
    bool f_new_highscore = false;
    std::string f_rank_text;

private:
    std::string text_;  // Death_Text, made once
};
