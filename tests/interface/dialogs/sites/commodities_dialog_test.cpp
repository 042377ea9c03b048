// The commodity lists: the table of near systems' buy and sell prices, and its newspaper columns.

#include "interface/dialogs/sites/commodities_dialog.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// Each row is joined as text|price|label, so a whole table can be compared in one expectation.
std::vector<std::string> Lines(const TCommodity_Rows& rows) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < rows.Count(); ++i) lines.push_back(rows.Texts[i] + "|" + rows.Prices[i] + "|" + rows.Labels[i]);
    return lines;
}

// Alpha and Beta on the galaxy map; Wolf is linked from Beta but not on the map.
void Map_The_Systems(Sites_World& w) {
    TCampaign_Map& wolf = w.live.Add_Map();
    wolf.Map_Name = wolf.Display_Name = "Wolf";
    // The link from map 2 to map 3 makes Wolf reachable by connection. Only Alpha and Beta are put
    // on the galaxy map, so Wolf shows that a linked system which is not on the map is left out.
    TCampaign_Map_Connection link;
    link.Index = 1;
    link.Destination_Map = 3;
    link.Connection_Type = 1;
    w.live.Map(2).Connections.push_back(link);
    for (const char* name : {"Alpha", "Beta"}) {
        TQuadrant_Map_System s;
        s.Name = name;
        s.Visible = true;
        w.live.Galaxy_Map.Add_System(s);
    }
}

}  // namespace

TEST(Commodity_Lists, Buy_Rows_Of_The_Near_Systems_Come_Before_The_Sell_Rows) {
    Sites_World w;
    Map_The_Systems(w);
    w.live.Add_Commodity_Price("Beta", "Ore", "Ore", 1250, 1200);
    w.live.Add_Commodity_Price("Alpha", "Ore", "Ore", 1100, 1100);
    w.live.Add_Commodity_Price("Alpha", "Ore", "ORE", 900, 900);
    w.live.Add_Commodity_Price("Beta", "Ore", "Ore", 800, 800);
    w.live.Add_Commodity_Price("Wolf", "Ore", "Ore", 5000, 1500);  // not within reach
    w.live.Add_Commodity_Price("beta", "Ore", "Ore", 7000, 1500);  // the system compares exactly
    w.live.Add_Commodity_Price("Alpha", "Ore", "Ore", 1000, 1000);  // at its base: never listed
    w.live.Add_Commodity_Price("Alpha", "Gold", "Gold", 300, 1000);
    w.live.Add_Commodity_Price("Beta", "Gems", "Gems", 2000, 999);

    // In the expected table, commodities come in the order Gems then Ore, and each group ends with
    // a blank row. Under Ore, the Buy rows come first, then the Sell rows, with Alpha before Beta
    // in each. Prices carry thousands separators, as in 1,250. Gold, Wolf and the lowercase "beta"
    // never appear.
    const TCommodity_Rows rows = Build_Commodity_Table(w.live, "Alpha", 3);
    EXPECT_EQ(Lines(rows), (std::vector<std::string>{
                               "Gems||", "   Beta|2,000|(Sell)", "||",
                               "Ore||", "   Alpha|1,100|(Buy)", "   Beta|1,250|(Buy)", "   Alpha|900|(Sell)",
                               "   Beta|800|(Sell)", "||"}));

    // The dialog builds the same rows from the world when it is constructed.
    auto d = std::make_unique<TDC_Dlg_Commodities_Lists>(nullptr, nullptr);
    EXPECT_EQ(Lines(d->f_rows), Lines(rows));
}

TEST(Commodity_Lists, Fifty_Rows_Fill_A_Column_And_A_Blank_Row_Never_Starts_One) {
    TCommodity_Rows rows;
    for (int i = 1; i <= 50; ++i) rows.Add("row " + std::to_string(i), "1", "(Buy)");
    rows.Add("", "", "");  // falls at the top of the second column
    rows.Add("Next", "", "");
    for (int i = 0; i < 300; ++i) rows.Add("more", "", "");
    std::vector<std::tuple<size_t, int32_t, int32_t>> drawn;
    // Each column holds 50 rows, 12 apart from y = 73, so row 50 lands at 661. Columns are 231
    // apart from x = 51.
    Walk_Commodity_Columns(rows, 0, 0, [&](size_t i, int32_t x, int32_t y) { drawn.emplace_back(i, x, y); });
    ASSERT_GE(drawn.size(), 52u);
    EXPECT_EQ(drawn[0], std::make_tuple(size_t(0), 51, 73));
    EXPECT_EQ(drawn[49], std::make_tuple(size_t(49), 51, 661));
    // The blank row at index 50 would open the second column, so it is skipped, and index 51 is
    // drawn at the top instead.
    EXPECT_EQ(drawn[50], std::make_tuple(size_t(51), 282, 73));
    // Four columns up to x = 745, then drawing stops.
    EXPECT_EQ(drawn.size(), 200u);
    // The columns fall at x = 51, 282, 513 and 744. A fifth column would start at 975, past 745,
    // so drawing stops after 4 × 50 = 200 rows.
    EXPECT_EQ(std::get<1>(drawn.back()), 744);
}

TEST(Commodity_Lists, Close_Esc_And_Map_Set_The_Result) {
    Sites_World w;
    // Button 1 is Close, 0 stands for the Esc key, and button 2 is Map.
    for (const int button : {1, 0, 2}) {
        auto d = std::make_unique<TDC_Dlg_Commodities_Lists>(nullptr, nullptr);
        d->Set_Position("Dlg Commodity Lists", 0, 0, true);
        d->Set_Visible(true);
        if (button == 0)
            EXPECT_TRUE(Key(*d, 27));
        else
            Click(*d, d->Button(button));
        EXPECT_TRUE(d->f_kill);
        // Close and Esc both give result 1. Only Map gives 2.
        EXPECT_EQ(d->f_result, button == 2 ? 2 : 1);
    }
}
