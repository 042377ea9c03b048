#pragma once
// TDC_Dlg_Commodities_Lists, "Dlg Commodity Lists": the trade board of a site. For every commodity
// the systems within three jumps where it trades above its base value ("(Buy)") and then below it
// ("(Sell)"), with the price, in newspaper columns. The table is a snapshot taken when the dialog
// opens; "Map" closes it so that the root shows the galaxy map and comes back.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/dialogs/sites/site_kit.h"

class TCampaign;

// The finished table: row r of each list at r - 1. A blank row (three empty texts) follows each
// commodity.
struct TCommodity_Rows {
    std::vector<std::string> Texts, Prices, Labels;

    size_t Count() const { return Texts.size(); }
    bool Blank(size_t i) const { return Texts[i].empty() && Prices[i].empty() && Labels[i].empty(); }
    void Add(std::string text, std::string price, std::string label);
};

// The rows of the commodities traded away from their base value in the systems within Jumps of
// System: per commodity (sorted, without regard to case) a header, the buy rows of every near
// system (sorted) and then the sell rows; a commodity with neither is left out.
TCommodity_Rows Build_Commodity_Table(const TCampaign& campaign, std::string_view system, int32_t jumps);

// The pen of the columns: Draw(row index, x, y) for every row shown, from (L + 51, T + 73) down
// in steps of 12; past y = 670 the next column starts 231 to the right (a blank row never starts
// a column) until x passes L + 745.
template <typename Draw>
void Walk_Commodity_Columns(const TCommodity_Rows& rows, int32_t l, int32_t t, Draw&& draw) {
    int32_t x = l + 51, y = t + 73;
    bool column_top = false;
    for (size_t i = 0; i < rows.Count(); ++i) {
        if (column_top && rows.Blank(i)) {
            column_top = false;
            continue;
        }
        draw(i, x, y);
        column_top = false;
        y += 12;
        if (y > 670) {
            y = t + 73;
            x += 231;
            column_top = true;
            if (x > l + 745) return;
        }
    }
}

class TDC_Dlg_Commodities_Lists final : public TGame_Dialog {
public:
    static constexpr int32_t Result_Close = 1, Result_Map = 2;
    static constexpr int32_t Jumps = 3;

    // Switches the scene off and builds the table.
    TDC_Dlg_Commodities_Lists(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_Commodities_Lists() override;

    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    TDC_Text_Button& Button(int32_t n) { return n == 1 ? *f_close : *f_map; }  // 1 Close, 2 Map

    TCommodity_Rows f_rows;
    int32_t f_result = Result_Close;

private:
    std::unique_ptr<TDC_Text_Button> f_close, f_map;
    std::string f_footer;
};
