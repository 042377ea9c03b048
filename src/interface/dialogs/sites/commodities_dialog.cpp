/*
 * Builds and shows a site's commodity trade table. Build_Commodity_Table copies the campaign's
 * price entries, groups them under sorted commodity headers with buy rows and then sell rows for
 * the systems within Jumps, and drops any commodity with no rows. The constructor builds the table
 * once, into f_rows, and pauses scene drawing until the destructor resumes it. Draw_2D passes the
 * rows through Walk_Commodity_Columns, which lays them out in columns.
 */
#include "interface/dialogs/sites/commodities_dialog.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"

void TCommodity_Rows::Add(std::string text, std::string price, std::string label) {
    // All three lists grow together, so index i is the same row in each.
    Texts.push_back(std::move(text));
    Prices.push_back(std::move(price));
    Labels.push_back(std::move(label));
}

TCommodity_Rows Build_Commodity_Table(const TCampaign& campaign, std::string_view system, int32_t jumps) {
    std::vector<std::string> systems, names, texts;
    TLongintList prices, factors;
    // These are parallel lists, one entry per price. prices and factors are 1-based, which is why
    // they are read at j + 1 below.
    campaign.Copy_Commodity_Prices(systems, names, texts, prices, factors);

    // The commodities: sorted without regard to case, the first of equal texts kept.
    std::vector<std::string> commodities;
    // A sorted insert that ignores case: if "Ore" is already present, a later "ore" is dropped.
    for (const std::string& text : texts) {
        const auto at = std::lower_bound(commodities.begin(), commodities.end(), text,
                                         [](const std::string& a, const std::string& b) {
                                             return platform::Compare_Text(a, b) < 0;
                                         });
        if (at == commodities.end() || platform::Compare_Text(*at, text) != 0) commodities.insert(at, text);
    }
    std::vector<std::string> near;
    campaign.Systems_Within_Jumps(system, jumps, near);

    std::vector<std::string> keys;  // of the table's entries
    // Lower-cased, trimmed keys let an entry match its commodity whatever its case or outer
    // blanks.
    for (const std::string& text : texts) keys.push_back(platform::Lower_Case(platform::Trim(text)));

    TCommodity_Rows rows;
    for (const std::string& commodity : commodities) {
        const std::string key = platform::Lower_Case(platform::Trim(commodity));
        const size_t header = rows.Count();
        rows.Add(commodity, "", "");
        // The buy pass runs first, so all buy rows come before the sell rows. Within each pass,
        // systems follow the order of near.
        for (const bool buy : {true, false}) {
            for (const std::string& s : near) {
                for (size_t j = 0; j < keys.size(); ++j) {
                    const int32_t factor = factors[int32_t(j + 1)];
                    // A factor of 1000 is the base. Buy rows need a factor above it and sell rows
                    // one below it, so 1200 gives "(Buy)", 800 gives "(Sell)" and exactly 1000
                    // gives neither.
                    if ((buy ? factor <= 1000 : factor >= 1000) || keys[j] != key || systems[j] != s) continue;
                    rows.Add("   " + systems[j], Int_To_Str_Thousands(prices[int32_t(j + 1)]), buy ? "(Buy)" : "(Sell)");
                }
            }
        }
        // A count of header + 1 means only the header was added. In that case the header is popped
        // from all three lists; otherwise a blank separator row is appended.
        if (rows.Count() > header + 1) {
            rows.Add("", "", "");
        } else {
            rows.Texts.pop_back();
            rows.Prices.pop_back();
            rows.Labels.pop_back();
        }
    }
    return rows;
}

TDC_Dlg_Commodities_Lists::TDC_Dlg_Commodities_Lists(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 1024, 768) {
    // Paired with Resume_Scene_Drawing in the destructor.
    if (owner) owner->Suspend_Scene_Drawing();
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Commodities_Bmp), "Dlg Commodity Lists");
    f_close = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) {
        f_result = Result_Close;
        Set_Kill_Object(true);
    });
    f_map = Make_Text_Button(sites::Sheet_Metal, "Map", [this](const std::string&) {
        f_result = Result_Map;
        Set_Kill_Object(true);
    });
    if (const TCampaign* campaign = Current_Campaign())
        f_rows = Build_Commodity_Table(*campaign, campaign->Current_Map_Name, Jumps);
    f_footer = "(Only commodities within " + std::to_string(Jumps) + " jumps of this system are listed)";
}

TDC_Dlg_Commodities_Lists::~TDC_Dlg_Commodities_Lists() {
    if (f_owner) f_owner->Resume_Scene_Drawing();
}

bool TDC_Dlg_Commodities_Lists::On_KeyDown(uint16_t& key, TShift_State) {
    if (key != Key_Escape) return false;
    // Escape runs the Close handler, giving Result_Close.
    f_close->OnClick("Button 1");
    return true;
}

void TDC_Dlg_Commodities_Lists::Reposition_Controls() {
    f_close->Set_Position("Button 1", f_left + 833, f_top + 694);
    f_map->Set_Position("Button 2", f_left + 48, f_top + 690);
}

void TDC_Dlg_Commodities_Lists::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    const int32_t l = f_left, t = f_top;
    Set_Font_Type(*canvas, 6);
    // Prices are drawn 158 px and labels 192 px to the right of each row's text, and empty fields
    // are skipped.
    Walk_Commodity_Columns(f_rows, l, t, [&](size_t i, int32_t x, int32_t y) {
        if (!f_rows.Texts[i].empty()) Text_Out(*canvas, x, y, f_rows.Texts[i]);
        if (!f_rows.Prices[i].empty()) Text_Out(*canvas, x + 158, y, f_rows.Prices[i]);
        if (!f_rows.Labels[i].empty()) Text_Out(*canvas, x + 192, y, f_rows.Labels[i]);
    });
    Text_Out(*canvas, l + 300, t + 690, f_footer);
}
