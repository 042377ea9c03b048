// The tables that belong to places: commodity prices, storage and site texts.

#include <gtest/gtest.h>

#include <cmath>

#include "campaign/campaign.h"
#include "foundation/game_singletons.h"
#include "gamedata/comp_class.h"
#include "platform/sys/random.h"
#include "support/fakes/fake_game_options.h"

namespace {

// A seed whose first Random_Range(1, 100) is Draw.
uint64_t Seed_For_Draw(int32_t draw) {
    // Seeds are tried from 1 upward, each with a fresh source, so the result is the smallest seed
    // whose first Next(100) + 1 equals Draw.
    for (uint64_t seed = 1;; ++seed)
        if (platform::Random_Source(seed).Next(100) + 1 == draw) return seed;
}

// The " Crates" name comes back as the price's Display_Text. The two flags decide whether
// generation may offer the class.
TComp_Class Commodity(const std::string& name, int32_t value, bool commodity, bool illegal) {
    TComp_Class c;
    c.Class_Name = name;
    c.Name = name + " Crates";
    c.Base_Credit_Value = value;
    c.Is_Commodity = commodity;
    c.Illegal_Cargo = illegal;
    return c;
}

}  // namespace

// Only Ore is both a commodity and legal, so every generated price must name Ore.
TEST(CommodityPrices, GenerationOffersLegalCommoditiesOnly) {
    TComp_Class_List classes;
    classes.Add(Commodity("Ore", 777, true, false));
    classes.Add(Commodity("Spice", 500, true, true));
    classes.Add(Commodity("Laser", 900, false, false));
    // Both guards last for the test's scope, and seed 11 makes the draws for the 300 systems
    // repeat between runs.
    Scoped_Singleton<TComp_Class_List> list_guard(Comp_Class_List, &classes);
    platform::Random_Source source(11);
    platform::Scoped_Random random_guard(source);

    TCampaign campaign;
    // Only S1 is generated again below, so its old entry should vanish while the entry for Other
    // stays.
    campaign.Add_Commodity_Price("S1", "Old", "Old", 1, 1000);
    campaign.Add_Commodity_Price("Other", "Old", "Old", 1, 1000);
    for (int i = 1; i <= 300; ++i) CreateCampaign_Generate_Map_Prices(campaign, "S" + std::to_string(i));

    int32_t ignored = 0;
    EXPECT_FALSE(campaign.Get_Commodity_Price("S1", "Old", ignored));  // replaced
    EXPECT_TRUE(campaign.Get_Commodity_Price("Other", "Old", ignored));
    // About one system in ten out of 300 gives roughly 30 entries, and the bounds stay loose
    // around that.
    ASSERT_GT(campaign.Commodity_Prices.size(), 10u);  // about one system in ten
    ASSERT_LT(campaign.Commodity_Prices.size(), 60u);
    for (const TCommodity_Price& p : campaign.Commodity_Prices) {
        if (p.System_Name == "Other") continue;
        EXPECT_EQ(p.Component_Name, "Ore");
        EXPECT_EQ(p.Display_Text, "Ore Crates");
        // Ore's price therefore runs from 777 * 0.501 = 389 (truncated) up to 777 * 1.5 = 1165.
        EXPECT_GE(p.Factor, 501);
        EXPECT_LE(p.Factor, 1500);
        EXPECT_EQ(p.Price, static_cast<int32_t>(777 * (p.Factor / 1000.0)));
    }
}

// The expected values fit a price taken back to its base at the old factor and out again at the
// new one, each step truncated. For example 999 / 0.8 = 1248 and 1248 * 0.8 = 998, or 400 / 1.48 =
// 270 and 270 * 1.53 = 413. A factor below 1 divides as 1, and the new factor is floored at 1.
TEST(CommodityPrices, DriftFollowsTheFactorsRandomWalk) {
    struct Case {
        int32_t price, factor, draw;  // draw: Random_Range(1, 100); the factor moves by draw - 50
        int32_t new_price, new_factor;
    };
    const Case cases[] = {
        {1000, 1000, 50, 1000, 1000},
        {1000, 1000, 100, 1050, 1050},
        {1000, 1000, 1, 951, 951},
        {999, 800, 50, 998, 800},     // the truncations compound at an unchanged factor
        {400, 1480, 100, 413, 1530},  // past 1500
        {90, 30, 1, 3, 1},            // the factor stops at 1
        {100, 0, 60, 1000, 10},       // a factor of 0 from a file divides by 1
        {100, -20, 50, 100, 1},
    };
    // A fresh source and campaign for each case give the seed's first draw to the one price alone.
    for (const Case& c : cases) {
        platform::Random_Source source(Seed_For_Draw(c.draw));
        platform::Scoped_Random random_guard(source);
        TCampaign campaign;
        campaign.Add_Commodity_Price("Tarn", "Ore", "Iron Ore", c.price, c.factor);
        campaign.Drift_Commodity_Prices();
        EXPECT_EQ(campaign.Commodity_Prices[0].Price, c.new_price) << c.price << " at " << c.factor;
        EXPECT_EQ(campaign.Commodity_Prices[0].Factor, c.new_factor) << c.price << " at " << c.factor;
    }
}

// Starting at 520, steps of -49 to +50 over 2000 drifts can carry a factor down to its floor of 1.
// The checks hold that floor and keep every price at 0 or above.
TEST(CommodityPrices, ManyDriftsKeepPricesWholeAndPositive) {
    platform::Random_Source source(3);
    platform::Scoped_Random random_guard(source);
    TCampaign campaign;
    for (int i = 0; i < 20; ++i) campaign.Add_Commodity_Price("Tarn", "Ore" + std::to_string(i), "Ore", 5000, 520);
    for (int step = 0; step < 2000; ++step) campaign.Drift_Commodity_Prices();
    for (const TCommodity_Price& p : campaign.Commodity_Prices) {
        EXPECT_GE(p.Factor, 1);
        EXPECT_GE(p.Price, 0);
    }
}

// System and component names match ignoring case and surrounding spaces, so "  tarn " with " ORE"
// finds both Tarn/Ore and TARN/ore, and the later entry wins.
TEST(CommodityPrices, LookUps) {
    TCampaign campaign;
    campaign.Add_Commodity_Price("Tarn", "Ore", "Iron Ore", 100, 900);
    campaign.Add_Commodity_Price("Vega", "Ore", "Iron Ore", 150, 1100);
    campaign.Add_Commodity_Price("TARN", "ore", "Iron Ore", 120, 950);
    campaign.Add_Commodity_Price("Tarn", "Gems", "Gems", 900, 1000);

    int32_t price = -1;
    EXPECT_TRUE(campaign.Get_Commodity_Price("  tarn ", " ORE", price));
    EXPECT_EQ(price, 120);  // the last match
    price = -1;
    // A miss returns false and leaves the output alone, which the -1 detects.
    EXPECT_FALSE(campaign.Get_Commodity_Price("Sol", "Ore", price));
    EXPECT_EQ(price, -1);

    // Get_Map_Commodity_Prices appends to the lists, so "kept" stays, and it takes the system's
    // entries in insertion order. Its long lists are indexed from 1: factors[2] is the second Tarn
    // entry, TARN/ore at 950.
    std::vector<std::string> names{"kept"}, texts{"kept"};
    TLongintList prices, factors;
    campaign.Get_Map_Commodity_Prices(" Tarn", names, texts, prices, factors);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Ore", "ore", "Gems"}));
    EXPECT_EQ(prices.Count(), 3);
    EXPECT_EQ(factors[2], 950);

    std::vector<std::string> systems{"old"};
    // Unlike the per-map call, this one replaces its lists. "old" is gone and prices holds 4
    // entries rather than 3 + 4, one per stored price in insertion order.
    campaign.Copy_Commodity_Prices(systems, names, texts, prices, factors);
    EXPECT_EQ(systems, (std::vector<std::string>{"Tarn", "Vega", "TARN", "Tarn"}));
    EXPECT_EQ(prices.Count(), 4);

    // All three Tarn entries go, matched the same way as the look-ups, which leaves only Vega's.
    campaign.Clear_Map_Commodity_Prices("tarn ");
    EXPECT_EQ(campaign.Commodity_Prices.size(), 1u);
    campaign.Clear_Commodity_Prices();
    EXPECT_TRUE(campaign.Commodity_Prices.empty());
}

// Names are stored trimmed and lower-cased. The cost is days stored times the daily fee: 243710 -
// 243700 = 10 days at 5 gives 50, and the item stored today owes 0.
TEST(CampaignStorage, FeesGrowWithTheDaysStored) {
    test_fakes::Fake_Game_Options options;
    Scoped_Singleton<TGame_Options_Services> options_guard(Game_Options, &options);
    options.Game_Time = 243710;
    TCampaign campaign;
    TWordList ids;
    ids.Add(4);
    ids.Add(9);
    TLongintList days;
    days.Add(243700);
    days.Add(243710);
    campaign.Set_Stored_Items(" Tarn ", "Terra Port", 5, ids, days);
    campaign.Set_Stored_Items("Vega", "Terra Port", 7, ids, days);
    EXPECT_EQ(campaign.Stored_Items[0].System_Name, "tarn");
    EXPECT_EQ(campaign.Stored_Items[0].Site_Name, "terra port");

    TWordList got_ids;
    TLongintList costs, got_days;
    std::vector<std::string> texts;
    campaign.Get_Stored_Items("TARN", "terra port  ", got_ids, costs, texts, got_days);
    ASSERT_EQ(got_ids.Count(), 2);
    EXPECT_EQ(costs[1], 50);
    EXPECT_EQ(texts[0], "50 (10 days at 5 credits/day)");
    EXPECT_EQ(costs[2], 0);
    EXPECT_EQ(texts[1], "0 (0 days at 5 credits/day)");
    EXPECT_EQ(got_days[1], 243700);

    // 300000 days at 5 credits is 1,500,000. The cost is grouped with commas, but the day count is
    // not.
    options.Game_Time = 243700 + 300000;
    texts.clear();
    costs.Clear();
    campaign.Get_Stored_Items("Tarn", "Terra Port", got_ids, costs, texts, got_days);
    EXPECT_EQ(texts[0], "1,500,000 (300000 days at 5 credits/day)");

    // Replacing a site's items leaves the other sites alone.
    TWordList one;
    one.Add(12);
    TLongintList today;
    today.Add(243800);
    // The two Tarn entries are removed and the new one is appended after Vega's two, so the vector
    // holds three entries with item 12 last.
    campaign.Set_Stored_Items("tarn", "TERRA PORT", 2, one, today);
    ASSERT_EQ(campaign.Stored_Items.size(), 3u);
    EXPECT_EQ(campaign.Stored_Items[2].Item_ID, 12);
    EXPECT_EQ(campaign.Stored_Items[2].Fee_Per_Day, 2);

    campaign.Add_Commodity_Price("Tarn", "Ore", "Ore", 1, 1);
    campaign.Clear_Storage_And_Prices();
    EXPECT_TRUE(campaign.Stored_Items.empty());
    EXPECT_TRUE(campaign.Commodity_Prices.empty());
}

// Stored one day before today, today and one day after it (a save's clock set back): a day after
// today owes nothing and says so, never a negative cost.
TEST(CampaignStorage, AnItemStoredAfterTodayShowsZeroDaysAndCostsNothing) {
    test_fakes::Fake_Game_Options options;
    Scoped_Singleton<TGame_Options_Services> options_guard(Game_Options, &options);
    options.Game_Time = 1000;
    TCampaign campaign;
    TWordList ids;
    TLongintList days;
    // Day 999 is one day before today at 5 credits. Days 1000, 1001 and 1010 owe nothing, and the
    // two after today count as 0 days.
    for (const int32_t stored : {999, 1000, 1001, 1010}) {
        ids.Add(uint16_t(stored));
        days.Add(stored);
    }
    campaign.Set_Stored_Items("Tarn", "Port", 5, ids, days);
    TWordList got_ids;
    TLongintList costs, got_days;
    std::vector<std::string> texts;
    campaign.Get_Stored_Items("Tarn", "Port", got_ids, costs, texts, got_days);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts, (std::vector<std::string>{"5 (1 days at 5 credits/day)", "0 (0 days at 5 credits/day)",
                                               "0 (0 days at 5 credits/day)", "0 (0 days at 5 credits/day)"}));
    EXPECT_EQ(std::vector<int32_t>(costs.begin(), costs.end()), (std::vector<int32_t>{5, 0, 0, 0}));
    EXPECT_EQ(got_days[4], 1010);  // the day stored is kept as it was
}

// An empty filter matches anything and names compare ignoring case. Texts found are appended to
// the list and then leave the table, so "Everywhere" is given only once.
TEST(CampaignSiteTexts, ATextIsTakenOnceWhereItsFiltersMatch) {
    TCampaign campaign;
    campaign.Add_Site_Text("Welcome", "Port", "", "Terra");
    campaign.Add_Site_Text("Tarn Notice", "Port", "Tarn", "");
    campaign.Add_Site_Text("Elsewhere", "Dock", "", "");
    campaign.Add_Site_Text("Everywhere", "PORT", "", "");

    std::vector<std::string> list{"kept"};
    campaign.Take_Site_Texts(list, "Port", "Vega", "Luna");
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "Everywhere"}));
    list.clear();
    campaign.Take_Site_Texts(list, "port", "Vega", "TERRA");  // any system, only at Terra
    EXPECT_EQ(list, (std::vector<std::string>{"Welcome"}));
    list.clear();
    campaign.Take_Site_Texts(list, "port", "Vega", "Terra");
    EXPECT_TRUE(list.empty());  // shown once
    campaign.Take_Site_Texts(list, "Port", "tarn", "Luna");
    EXPECT_EQ(list, (std::vector<std::string>{"Tarn Notice"}));

    // After the takes only "Elsewhere" is left. The deletes count from 1, so 0 and 2 fall outside
    // the single entry, and only 1 removes it.
    campaign.Delete_Site_Text(0);
    campaign.Delete_Site_Text(2);
    ASSERT_EQ(campaign.Site_Texts.size(), 1u);
    campaign.Delete_Site_Text(1);
    EXPECT_TRUE(campaign.Site_Texts.empty());
}
