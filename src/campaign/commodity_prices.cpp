// Commodity prices per system: generated with the system, drifting twice per stardate.

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/campaign.h"
#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Trunc(Value) as a price, held within the 32-bit range.
int32_t Price_Of(double value) { return platform::Saturated_Trunc<int32_t>(value); }

// Both names are trimmed before Same_Text compares them, so " Sol " matches "Sol".
bool Same_Entry(std::string_view a, std::string_view b) {
    return platform::Same_Text(platform::Trim(a), platform::Trim(b));
}

}  // namespace

// Duplicates are not checked, so a repeated system and component pair adds a second entry.
void TCampaign::Add_Commodity_Price(const std::string& system_name, const std::string& component_name,
                                   const std::string& display_text, int32_t price, int32_t factor) {
    Commodity_Prices.push_back({system_name, component_name, display_text, price, factor});
}

void TCampaign::Clear_Map_Commodity_Prices(std::string_view system_name) {
    // Removes every entry whose system name matches under the trimmed comparison.
    std::erase_if(Commodity_Prices, [&](const TCommodity_Price& p) { return Same_Entry(p.System_Name, system_name); });
}

// Appends to the given lists without clearing them and keeps the entries in list order.
void TCampaign::Get_Map_Commodity_Prices(std::string_view system_name, std::vector<std::string>& names,
                                         std::vector<std::string>& texts, TLongintList& prices,
                                         TLongintList& factors) const {
    for (const TCommodity_Price& p : Commodity_Prices)
        if (Same_Entry(p.System_Name, system_name)) {
            names.push_back(p.Component_Name);
            texts.push_back(p.Display_Text);
            prices.Add(p.Price);
            factors.Add(p.Factor);
        }
}

// The lists are cleared first. Afterwards index i of each of the five lists describes the same
// entry.
void TCampaign::Copy_Commodity_Prices(std::vector<std::string>& systems, std::vector<std::string>& names,
                                      std::vector<std::string>& texts, TLongintList& prices,
                                      TLongintList& factors) const {
    systems.clear();
    names.clear();
    texts.clear();
    prices.Clear();
    factors.Clear();
    for (const TCommodity_Price& p : Commodity_Prices) {
        systems.push_back(p.System_Name);
        names.push_back(p.Component_Name);
        texts.push_back(p.Display_Text);
        prices.Add(p.Price);
        factors.Add(p.Factor);
    }
}

// All entries are scanned, so with duplicates the last match's price wins. Price is left untouched
// when nothing matches.
bool TCampaign::Get_Commodity_Price(std::string_view system_name, std::string_view commodity_name,
                                    int32_t& price) const {
    bool found = false;
    for (const TCommodity_Price& p : Commodity_Prices)
        if (Same_Entry(p.System_Name, system_name) && Same_Entry(p.Component_Name, commodity_name)) {
            price = p.Price;
            found = true;
        }
    return found;
}

// For each entry, the base price is recovered by dividing by factor / 1000. The factor is then
// moved by Random_Range(1, 100) - 50 and held at 1 or above, and the price is rebuilt from the
// base. For example, price 800 at factor 1000 gives base 800, and a factor of 1250 then gives
// price 1000.
void TCampaign::Drift_Commodity_Prices() {
    for (TCommodity_Price& p : Commodity_Prices) {
        // A factor below 1 (from an old file) would divide by zero or turn the price negative.
        const double base = std::trunc(p.Price / (std::max(p.Factor, 1) / 1000.0));
        p.Factor = std::max(1, Price_Of(static_cast<double>(p.Factor) + Random_Range(1, 100) - 50));
        p.Price = Price_Of(base * (p.Factor / 1000.0));
    }
}

void TCampaign::Clear_Storage_And_Prices() {
    Stored_Items.clear();
    Commodity_Prices.clear();
}

// Replaces the system's prices. When no component list exists, the system is left with none.
void CreateCampaign_Generate_Map_Prices(TCampaign& campaign, const std::string& system_name) {
    campaign.Clear_Map_Commodity_Prices(system_name);
    if (Comp_Class_List == nullptr) return;
    // Component class IDs are 1-based.
    for (int32_t id = 1; id <= Comp_Class_List->Count(); ++id) {
        const TComp_Class* c = Comp_Class_List->Get(id);
        if (c == nullptr || !c->Is_Commodity || c->Illegal_Cargo) continue;
        // Only a roll below 11 prices the commodity in this system.
        if (Random_Range(1, 100) >= 11) continue;
        // For example, a factor of 1250 turns a base value of 200 into a price of 250.
        const int32_t factor = Random_Range(1, 1000) + 500;
        campaign.Add_Commodity_Price(system_name, c->Class_Name, c->Name, Price_Of(c->Base_Credit_Value * (factor / 1000.0)),
                                     factor);
    }
}
