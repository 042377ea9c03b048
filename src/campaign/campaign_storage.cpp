// The player's items stored at sites for a daily fee, and the site texts events queue for a visit.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "campaign/campaign.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Stored records keep their system and site names in this trimmed, lower-case form. That lets
// lookups compare keys with plain ==.
std::string Storage_Key(std::string_view name) { return platform::Lower_Case(platform::Trim(name)); }

// An empty filter accepts any value; otherwise both sides are trimmed and compared without regard
// to case.
bool Filter_Matches(std::string_view filter, std::string_view value) {
    return filter.empty() || platform::Same_Text(platform::Trim(filter), platform::Trim(value));
}

// Without game options the clock reads 0.
int32_t Current_Game_Time() { return Game_Options != nullptr ? Game_Options->Game_Time : 0; }

}  // namespace

// Appends to the four output lists without clearing them, one entry per item stored at this system
// and site, so the lists stay parallel. Cost is days times the daily fee. For example, an item
// stored on day 10 with a fee of 20, read on day 15, gives 5 days and a cost of 100. Its text
// shows the cost as formatted by Int_To_Str_Thousands, followed by "(5 days at 20 credits/day)".
void TCampaign::Get_Stored_Items(std::string_view system_name, std::string_view site_name, TWordList& item_ids,
                                 TLongintList& costs, std::vector<std::string>& texts,
                                 TLongintList& days_stored) const {
    const std::string system = Storage_Key(system_name), site = Storage_Key(site_name);
    const int64_t now = Current_Game_Time();
    for (const TStored_Item& item : Stored_Items) {
        // Exact comparison works because Set_Stored_Items stores keys built by Storage_Key.
        if (item.System_Name != system || item.Site_Name != site) continue;
        // Stored "after" today (a save's clock set back): no days, nothing owed.
        const int64_t days = std::max<int64_t>(now - item.Day_Stored, 0);
        // Held within 32 bits: a fee can only be owed, never overflow into a credit.
        const auto cost =
            static_cast<int32_t>(std::min<int64_t>(days * item.Fee_Per_Day, std::numeric_limits<int32_t>::max()));
        item_ids.Add(item.Item_ID);
        costs.Add(cost);
        texts.push_back(Int_To_Str_Thousands(cost) + " (" + std::to_string(days) + " days at " +
                        std::to_string(item.Fee_Per_Day) + " credits/day)");
        days_stored.Add(item.Day_Stored);
    }
}

// Replaces everything stored at this site with the given items, all charged the same fee. The
// lists are 1-based. Mismatched counts throw before anything is removed.
void TCampaign::Set_Stored_Items(std::string_view system_name, std::string_view site_name, uint16_t fee_per_day,
                                 const TWordList& item_ids, const TLongintList& days_stored) {
    if (days_stored.Count() != item_ids.Count()) throw platform::ERange_Error();
    const std::string system = Storage_Key(system_name), site = Storage_Key(site_name);
    std::erase_if(Stored_Items,
                  [&](const TStored_Item& item) { return item.System_Name == system && item.Site_Name == site; });
    for (int32_t i = 1; i <= item_ids.Count(); ++i)
        Stored_Items.push_back({system, site, item_ids[i], days_stored[i], fee_per_day});
}

void TCampaign::Add_Site_Text(const std::string& text_name, const std::string& site_name,
                              const std::string& system_filter, const std::string& planet_filter) {
    // Duplicate entries are kept; each one is delivered separately.
    Site_Texts.push_back({text_name, site_name, system_filter, planet_filter});
}

// Appends the names of matching texts to the list and removes them from the queue, so each text is
// handed out once. Site names are compared trimmed and without regard to case.
void TCampaign::Take_Site_Texts(std::vector<std::string>& list, std::string_view site_name,
                                std::string_view system_name, std::string_view planet_name) {
    const auto matches = [&](const TSite_Text& t) {
        return platform::Same_Text(platform::Trim(t.Site_Name), platform::Trim(site_name)) &&
               Filter_Matches(t.System_Filter, system_name) && Filter_Matches(t.Planet_Filter, planet_name);
    };
    for (const TSite_Text& t : Site_Texts)
        if (matches(t)) list.push_back(t.Text_Name);
    // Erasing with the same predicate removes exactly the entries just collected.
    std::erase_if(Site_Texts, matches);
}

// The index is 1-based, and out-of-range indices are ignored.
void TCampaign::Delete_Site_Text(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(Site_Texts.size())) return;
    Site_Texts.erase(Site_Texts.begin() + (index - 1));
}
