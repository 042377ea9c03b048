#pragma once
// TDC_Dlg_Mission_Text: display texts page by page, a picture at the left and the page's
// paragraphs at the right, scrolled in steps of 375 pixels; two arrows page across all the texts.
// As "Dlg Mission Text" it shows one named text (the campaign's introduction); as "Dlg Planet
// Mission Text" every text events have queued for a site centre, each once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "interface/dialogs/sites/site_kit.h"

class TDC_Dlg_Mission_Text final : public TGame_Dialog {
public:
    static constexpr int32_t Scroll_Step = 375;

    // Loads the campaign's display texts.
    TDC_Dlg_Mission_Text(TWDirectX* directx, TFrm_Main* owner);
    // Frees the display texts.
    ~TDC_Dlg_Mission_Text() override;

    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // The one text of that name under that heading.
    void Setup(const std::string& heading, const std::string& text_name);
    // The texts queued for the area's site centre, which leave the queue.
    void Setup_Planet(const TPlanet_Area& area);
    // The texts named (any case), in file order; a text without pages is left out.
    void Show(const std::string& heading, const std::vector<std::string>& names);

    void Previous_Page();  // "Arrow 1"
    void Next_Page();      // "Arrow 2"
    void Scroll_Up();
    void Scroll_Down();

    TDC_Button& Arrow(int32_t n) { return n == 1 ? *f_previous : *f_next; }
    TDC_Button& Up_Arrow() { return *f_up; }
    TDC_Button& Down_Arrow() { return *f_down; }

    TDialog_Picture f_picture;
    std::string f_picture_file;  // the file of the picture shown, empty with none
    std::string f_heading;
    std::vector<int32_t> f_texts;  // indices in Display_Text_Classes
    int32_t f_total_pages = 0;
    sites::TSite_Visit f_visit;  // the site version's
    int32_t f_current_text = 0;  // 0 with no texts
    int32_t f_page_in_text = 0;
    int32_t f_pages_in_text = 0;
    int32_t f_page_number = 0;   // over all texts, 1-based
    int32_t f_text_position = 0;  // in f_texts, 1-based
    int32_t f_scroll = 0;         // a multiple of Scroll_Step
    std::vector<std::string> f_page_lines;
    bool f_end_reached = false;

private:
    void Load_Page();
    void Update_Arrows();
    // Page count of text Position of the list.
    int32_t Pages_Of(int32_t position) const;
    void Move_To_Text(int32_t position);

    std::unique_ptr<TDC_Text_Button> f_close;
    std::unique_ptr<TDC_Button> f_previous, f_next, f_up, f_down;
    sites::TStardate_Label f_stardate{""};
};
