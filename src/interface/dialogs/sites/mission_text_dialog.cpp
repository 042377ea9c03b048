/*
 * Pages through display texts: the constructor loads the campaign's display text file into the
 * shared Display_Text_Classes table, and the destructor frees it. Show picks the named texts and
 * totals their pages. f_page_number (over all texts), f_text_position and f_page_in_text then move
 * together through Previous_Page and Next_Page. Load_Page rebuilds the picture and the
 * token-substituted paragraphs for the current page. Draw_2D records whether the page's end was
 * reached, and Scroll_Down and the down arrow depend on that flag.
 */
#include "interface/dialogs/sites/mission_text_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "engine/render/fonts.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "gamedata/display_text_class.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

const TDisplay_Text_Class* Display_Text_At(int32_t index) { return Display_Text_Classes.Get(index); }

// A missing text counts as having no pages.
int32_t Display_Text_Pages(const TDisplay_Text_Class* text) { return text ? int32_t(text->Pages.size()) : 0; }

}  // namespace

TDC_Dlg_Mission_Text::TDC_Dlg_Mission_Text(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 700, 594) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Missions_Bmp), "Dlg Mission Text");
    f_close = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) { Set_Kill_Object(true); });
    f_previous = Make_Button(sites::Sheet_Arrows, 5, [this](const std::string&) { Previous_Page(); });
    f_next = Make_Button(sites::Sheet_Arrows, 6, [this](const std::string&) { Next_Page(); });
    f_up = Make_Button(sites::Sheet_Arrows, 0, [this](const std::string&) { Scroll_Up(); });
    f_down = Make_Button(sites::Sheet_Arrows, 1, [this](const std::string&) { Scroll_Down(); });
    // With no campaign nothing is loaded, so Show finds no texts.
    if (const TCampaign* campaign = Current_Campaign())
        Load_Display_Text_Classes(Campaign_File_Path(campaign->Display_Text_Filename));
}

TDC_Dlg_Mission_Text::~TDC_Dlg_Mission_Text() { Free_Display_Text_Classes(); }

void TDC_Dlg_Mission_Text::Setup(const std::string& heading, const std::string& text_name) {
    Show(heading, {text_name});
}

void TDC_Dlg_Mission_Text::Setup_Planet(const TPlanet_Area& area) {
    f_visit.Enter(area);
    std::vector<std::string> names;
    if (TCampaign* campaign = Current_Campaign())
        campaign->Take_Site_Texts(names, area.Centre_ID, campaign->Current_Map_Name, f_visit.Planet_Name);
    Show(area.Section_Name, names);
}

void TDC_Dlg_Mission_Text::Show(const std::string& heading, const std::vector<std::string>& names) {
    f_heading = heading;
    f_texts.clear();
    f_total_pages = 0;
    std::vector<std::string> wanted;
    // Both sides are lower-cased so that names match in any case. The loop runs over the loaded
    // texts, so each text appears at most once even if a name is repeated.
    for (const std::string& name : names) wanted.push_back(platform::Lower_Case(name));
    for (int32_t j = 1; j <= Display_Text_Classes.Count(); ++j) {
        const TDisplay_Text_Class* text = Display_Text_At(j);
        if (Display_Text_Pages(text) == 0) continue;  // nothing to page onto
        if (std::find(wanted.begin(), wanted.end(), platform::Lower_Case(text->Text_Name)) == wanted.end()) continue;
        f_texts.push_back(j);
        f_total_pages += Display_Text_Pages(text);
    }
    if (f_total_pages == 0) f_total_pages = 1;
    f_text_position = f_page_number = f_page_in_text = 1;
    // With no texts every counter is zeroed; a page number of 0 hides the "Page x of y" line and
    // keeps both arrows off.
    if (f_texts.empty()) {
        f_current_text = f_page_in_text = f_pages_in_text = f_page_number = f_total_pages = 0;
    } else {
        f_current_text = f_texts.front();
        // For example, texts of 3 and 2 pages give f_total_pages 5, with the first text's 3 pages
        // in f_pages_in_text.
        f_pages_in_text = Display_Text_Pages(Display_Text_At(f_current_text));
    }
    Load_Page();
}

int32_t TDC_Dlg_Mission_Text::Pages_Of(int32_t position) const {
    return position >= 1 && position <= int32_t(f_texts.size()) ? Display_Text_Pages(Display_Text_At(f_texts[size_t(position - 1)]))
                                                                 : 0;
}

void TDC_Dlg_Mission_Text::Move_To_Text(int32_t position) {
    // The clamp keeps the position between 1 and the text count, and at 1 when the list is empty.
    f_text_position = std::clamp(position, 1, std::max<int32_t>(1, int32_t(f_texts.size())));
    f_current_text = f_texts.empty() ? 0 : f_texts[size_t(f_text_position - 1)];
    f_pages_in_text = Pages_Of(f_text_position);
}

void TDC_Dlg_Mission_Text::Previous_Page() {
    if (f_page_number <= 1) return;  // the arrow is off on the first page
    --f_page_number;
    --f_page_in_text;
    // Example: with texts of 3 and 2 pages, stepping back from page 4 (text 2, page 1) drops
    // f_page_in_text to 0, so the view moves to text 1 at its page 3.
    if (f_page_in_text < 1) {
        Move_To_Text(f_text_position - 1);
        f_page_in_text = f_pages_in_text;  // its last page
    }
    Load_Page();
}

void TDC_Dlg_Mission_Text::Next_Page() {
    if (f_texts.empty() || f_page_number >= f_total_pages) return;  // the arrow is off on the last page
    ++f_page_number;
    ++f_page_in_text;
    // Example: with texts of 3 and 2 pages, stepping forward from page 3 (text 1, page 3) gives
    // f_page_in_text 4 > 3, so the view moves to text 2 at page 1.
    if (f_page_in_text > f_pages_in_text) {
        Move_To_Text(f_text_position + 1);
        f_page_in_text = 1;
    }
    Load_Page();
}

void TDC_Dlg_Mission_Text::Load_Page() {
    // Each page starts at the top with a fresh end flag, picture and lines.
    f_scroll = 0;
    f_end_reached = false;
    f_picture = TDialog_Picture();
    f_picture_file.clear();
    f_page_lines.clear();
    const TDisplay_Text_Class* text = Display_Text_At(f_current_text);
    const TDisplay_Text_Page_Class* page = text ? text->Page(f_page_in_text) : nullptr;
    if (!page) {
        Update_Arrows();
        return;
    }
    const std::string name = platform::Lower_Case(page->Bitmap_File_Name);
    // A picture name of "none", or a portrait file that does not exist, leaves the page without a
    // picture.
    if (Path_Settings && !name.empty() && name != "none") {
        const std::string file = Path_Settings->Get_Mission_Portrait_File(name);
        if (platform::File_Exists(file)) {
            f_picture = Load_Picture(file, "Mission Picture");
            f_picture_file = file;
        }
    }
    const TShip* ship = Find_Player_Ship();
    const TCharacter* character = Current_Character();
    // Tokens and values pair by position; a missing ship or character turns its tokens into empty
    // text.
    const std::vector<std::string> tokens{"[%Ship Name%]", "[%Ship Class%]", "[%Captain Name%]", "[%Rank%]"};
    const std::vector<std::string> values{ship ? ship->Ship_Name : "", ship ? ship->Descriptive_Class_Name : "",
                                          character ? character->Name : "", character ? character->Rank_Name() : ""};
    for (const std::string& paragraph : page->Paragraphs) {
        int32_t missing = 0;
        f_page_lines.push_back(Replace_Text_Tokens(tokens, values, paragraph, missing));
    }
    Update_Arrows();
}

void TDC_Dlg_Mission_Text::Update_Arrows() {
    const bool texts = !f_texts.empty();
    // Both arrows follow the overall page number, not the position within a text.
    f_previous->f_enabled = texts && f_page_number > 1;
    f_next->f_enabled = texts && f_page_number < f_total_pages;
}

// Scrolling up stops at 0.
void TDC_Dlg_Mission_Text::Scroll_Up() { f_scroll = std::max(0, f_scroll - Scroll_Step); }

void TDC_Dlg_Mission_Text::Scroll_Down() {
    // The down step is taken only while the last draw left text below the window.
    if (!f_end_reached) f_scroll += Scroll_Step;
}

bool TDC_Dlg_Mission_Text::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    Set_Kill_Object(true);
    return true;
}

void TDC_Dlg_Mission_Text::Reposition_Controls() {
    const int32_t l = f_left, t = f_top;
    f_close->Set_Position("Button 1", l + 520, t + 494);
    f_previous->Set_Position("Arrow 1", l + 49, t + 494);
    f_next->Set_Position("Arrow 2", l + 80, t + 494);
    f_up->Set_Position("Up Arrow", l + 623, t + 79);
    f_down->Set_Position("Down Arrow", l + 623, t + 445);
}

void TDC_Dlg_Mission_Text::Draw_2D() {
    TGame_Dialog::Draw_2D();
    if (TCanvas* canvas = Canvas()) {
        const int32_t l = f_left, t = f_top;
        if (f_picture.Loaded()) {
            // The picture is centred in a 286-pixel box, and the same offset is used downward. For
            // example, a width of 200 gives d = 43.
            const int32_t d = (286 - f_picture.Width()) / 2;
            f_picture.Draw(l + 50 + d, t + 77 + d);
        }
        Write_Text(*canvas, 2, l + 54, t + 54, f_heading);
        if (Game_Options) Write_Text(*canvas, 9, l + 609, t + 56, f_stardate.Text());
        if (f_page_number > 0)
            Write_Text(*canvas, 9, l + 120, t + 500,
                             "Page " + std::to_string(f_page_number) + " of " + std::to_string(f_total_pages));
        Set_Font_Type(*canvas, 9);
        // The text window is 375 pixels tall, the same as Scroll_Step, so one scroll step moves a
        // full window. The returned flag decides whether the next Scroll_Down goes further.
        f_end_reached = Draw_Text_Page(*canvas, l + 344, t + 80, 273, 375, f_page_lines, f_scroll);
    }
    // The scroll arrows are switched on and off after every draw, from the scroll offset and the
    // new end flag.
    f_up->f_enabled = f_scroll > 0;
    f_down->f_enabled = !f_end_reached;
}
