// TDC_Dlg_Inventory: the store of a space yard (its visit, prices and shelves) and the storage
// at a site (its cells, daily fee and the campaign's stored items).

#include <algorithm>
#include <limits>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/store_stock.h"
#include "foundation/error_reporting.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "gamedata/store_class.h"
#include "interface/dialogs/inventory/component_report.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "interface/dialogs/inventory/store_prices.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

// Matched against category names only through platform::Same_Text.
constexpr const char* Commodities_Category = "Commodities";
constexpr uint8_t Store_Log = 5;

std::string Current_System_Name() { return Campaign ? Campaign->Current_Map_Name : std::string(); }

// An ID of 0 or a missing object list gives null without a lookup.
const TSpace_Object* Site_Object(Object_ID id) {
    return Space_Object_List && id != 0 ? Space_Object_List->Find_By_ID(id) : nullptr;
}

// The shelves' categories: the offered entries' group names, sorted without regard to case, each
// once, with "Commodities" when the store has that section; at most the table's 30.
std::vector<std::string> Store_Categories(const TStore_Class& store) {
    std::vector<std::string> names = store.Stock_Group_Names;
    if (store.Contains_Commodities_Section) names.emplace_back(Commodities_Category);
    // Stable sorting on lower case keeps equal names in their given order, so unique then keeps
    // the first spelling. For example, "Weapons", "Armor", "Weapons" becomes "Armor", "Weapons".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::Lower_Case(a) < platform::Lower_Case(b);
    });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string& a, const std::string& b) { return platform::Same_Text(a, b); }),
                names.end());
    // The names past the limit are the last in sorted order, and they are logged and dropped.
    if (names.size() > size_t(TStore_Info::Category_Count)) {
        Write_Log(Store_Log, "Store " + store.Store_Name + ": categories beyond the first " +
                                 std::to_string(TStore_Info::Category_Count) + " are not offered");
        names.resize(size_t(TStore_Info::Category_Count));
    }
    return names;
}

// For example, -3 becomes 0 and 70000 becomes 65535.
uint16_t Level_In_Range(int64_t level) { return uint16_t(std::clamp<int64_t>(level, 0, 65535)); }

// A new component of the class at a level between the two, in the table, on the shelf's next cell.
void Stock_Cell(TStore_Shelf_Cell& cell, const TComp_Class& comp_class, uint16_t lowest, uint16_t highest,
                bool commodity, int32_t price) {
    TShip_Component c;
    Init_Component_From_Class(c, comp_class, lowest, highest);
    c.Set_Store_Stock(true);
    if (commodity) {
        c.Set_Sold_As_Commodity(true);
        c.Set_Value(price);
    }
    // The cell keeps the list ID along with the class, level and commodity flag, which
    // Rebuild_Shelves uses to make the same component again on a later load.
    cell = TStore_Shelf_Cell{Ship_Component_List->Add(c), c.Class_Name, c.Level, commodity};
}

// A storage fee per day written in a site's section: a whole number 0..65535, else the default.
uint16_t Storage_Fee_Of(const std::string& parameter) {
    // " 12 " gives 12, while "-1" and "abc" give the default.
    const auto fee = platform::Parse_Int64(platform::Trim(parameter));
    return fee && *fee >= 0 && *fee <= 65535 ? uint16_t(*fee) : TDC_Dlg_Inventory::Default_Fee_Per_Day;
}

// Trimmed and lower-cased so it can be compared with the campaign's stored item names in
// Save_Storage.
std::string Storage_Key(std::string_view name) { return platform::Lower_Case(platform::Trim(name)); }

}  // namespace

// ---- Prices ----

int32_t TDC_Dlg_Inventory::Component_Price(uint16_t id, bool buying) const {
    const TShip_Component* c = Find_Ship_Component(id);
    if (!c || !Store_Info) return 0;
    return Store_Price(*c, buying, Store_Info->Buy_Percentage, Store_Info->Sell_Percentage,
                       Store_Info->Buys_Illegal_Cargo);
}

// The price is looked up before the character, and credits are taken only when it can be paid in
// full.
bool TDC_Dlg_Inventory::Buy_Component(uint16_t id) {
    TCharacter* character = Current_Character();
    const int32_t price = Component_Price(id, true);
    if (!character || price > character->Credits) return false;
    character->Subtract_Credits(price);
    Play_UI_Sound("Money");
    return true;
}

bool TDC_Dlg_Inventory::Sell_Component(uint16_t id) {
    // This always succeeds; the credits go only to a character, but the sound plays either way.
    if (TCharacter* character = Current_Character()) character->Add_Credits(Component_Price(id, false));
    Play_UI_Sound("Money");
    return true;
}

bool TDC_Dlg_Inventory::Pay_Storage(int32_t cost) {
    TCharacter* character = Current_Character();
    // Stored "after" the game's own time (a damaged save): nothing is owed, nothing paid out.
    cost = std::max(cost, 0);
    if (!character || cost > character->Credits) return false;
    character->Subtract_Credits(cost);
    // A zero cost succeeds silently.
    if (cost >= 1) Play_UI_Sound("Money");
    return true;
}

// ---- The store ----

void TDC_Dlg_Inventory::Load_Store(uint16_t site_id, const std::string& section_name, const std::string& parameter,
                                   uint8_t area_kind) {
    f_site_id = site_id;
    if (f_mode == Mode_Storage) {
        // The site ID is kept for both modes, because Load_Storage and Save_Storage look the site
        // up through it.
        f_fee_per_day = parameter.empty() ? Default_Fee_Per_Day : Storage_Fee_Of(parameter);
        Load_Storage();
        return;
    }
    if (f_mode != Mode_Store || !Store_Info) return;
    TStore_Info& info = *Store_Info;
    const TSpace_Object* site = Site_Object(site_id);
    const std::string system = Current_System_Name();
    const std::string site_name = site ? site->Displayed_Name : std::string();
    const TStore_Visit visit{section_name, area_kind, parameter, system, site_name};
    // The visit is new when any of section, area kind, parameter, system or site name differs from
    // the last one. Returning to the same place keeps its prices and shelf contents.
    const bool new_visit = !(visit == info.Visit);
    if (new_visit) info.Visit = visit;
    if (TCampaign* campaign = Current_Campaign())
        campaign->Events_List.Event_Player_Enters_Site_Center(parameter, system, site_name);

    int32_t definition = 0;
    // With no break, the last store class whose name equals the parameter wins; 0 means none
    // matched.
    for (int32_t i = 1; i <= Store_Classes.Count(); ++i)
        if (const TStore_Class* store = Store_Classes.Get(i); store && store->Store_Name == parameter) definition = i;
    info.Store_Definition = definition;
    for (int32_t category = 1; category <= TStore_Info::Category_Count; ++category)
        for (int32_t k = 1; k <= TStore_Info::Cells_Per_Category; ++k) {
            TStore_Shelf_Cell& cell = info.Shelf(category, k);
            // Every load zeroes the cell IDs, but only a new visit also forgets the class, level
            // and flag that Rebuild_Shelves needs.
            if (new_visit) cell = TStore_Shelf_Cell{};
            cell.Item_ID = 0;
        }
    if (definition == 0) {
        Play_UI_Sound("Space Yard Window");
        return;
    }
    const TStore_Class& store = Store_Classes[definition];
    if (new_visit) {
        info.Buy_Percentage = Random_Range(store.Buy_Cost_Modifier_Pct_Min, store.Buy_Cost_Modifier_Pct_Max);
        info.Sell_Percentage = Random_Range(store.Sell_Cost_Modifier_Pct_Min, store.Sell_Cost_Modifier_Pct_Max);
        info.Hull_Repair_Cost_Per_Unit = store.Hull_Repair_Cost_Per_Unit;
        info.Energy_Repair_Cost_Per_Unit = store.Energy_Repair_Cost_Per_Unit;
        info.Crew_Repair_Cost_Per_Unit = store.Crew_Repair_Cost_Per_Unit;
        info.Cargo_Repair_Cost_Per_Unit = store.Cargo_Repair_Cost_Per_Unit;
        info.Buys_Illegal_Cargo = store.Buys_Illegal_Cargo;
        if (const TShip* ship = Ship()) {
            // Integer halving: Negotiation 130 gives 15, so a buy of 120% becomes 105% and a sell
            // of 85% becomes 100%. Negotiation 101 gives 0 and changes nothing.
            const int32_t bonus = (ship->Negotiation - 100) / 2;
            if (bonus >= 1) {
                info.Buy_Percentage = std::max(info.Buy_Percentage - bonus, 100);
                info.Sell_Percentage = std::min(info.Sell_Percentage + bonus, 100);
            }
        }
    }

    const std::vector<std::string> categories = Store_Categories(store);
    if (f_category_list) {
        f_category_list->Clear();
        for (const std::string& name : categories) f_category_list->Add_Item(name);
        // The first category is selected when any exist; scroll buttons appear from 18 categories
        // on.
        f_category_list->Set_Selected_Index(categories.empty() ? 0 : 1);
        f_category_list->Set_Scroll_Buttons_Visible(int32_t(categories.size()) >= inventory_layout::Category_Rows_With_Scroll);
    }
    const TCampaign* campaign = Current_Campaign();
    const std::string components_file = campaign ? Campaign_File_Path(campaign->Components_Filename) : std::string();
    std::vector<std::string> errors;
    // Shelves are stocked only when the component classes are available; a failure with no errors
    // listed shows nothing.
    if (campaign && Ship_Component_List &&
        Ensure_Comp_Classes(components_file, &errors, campaign->Weapon_Scaling_Factor) && Comp_Class_List) {
        if (new_visit)
            Stock_New_Visit(definition, categories);
        else
            Rebuild_Shelves();
    } else if (!errors.empty()) {
        Display_Error_List(errors, "Errors loading store: ", components_file);
    }
    // This is set even when stocking failed, so reports use this visit's percentages.
    Set_Report_Price_Modifiers(info.Buy_Percentage, info.Sell_Percentage, info.Buys_Illegal_Cargo);
    Play_UI_Sound("Space Yard Window");
}

void TDC_Dlg_Inventory::Stock_New_Visit(int32_t definition, const std::vector<std::string>& categories) {
    const TStore_Class& store = Store_Classes[definition];
    TStore_Info& info = *Store_Info;
    // Without a character, level 1 is used; the store's offsets around it are clamped to 0..65535.
    const int64_t level = Character ? Character->Level : 1;
    const uint16_t lowest = Level_In_Range(store.Comp_Min_Level_Ship_Level_Offset + level);
    const uint16_t highest = Level_In_Range(store.Comp_Max_Level_Ship_Level_Offset + level);
    for (int32_t category = 1; category <= int32_t(categories.size()); ++category) {
        const std::string& name = categories[size_t(category - 1)];
        int32_t count = 0;
        const size_t entries = std::min(store.Stock_Class_Names.size(), store.Stock_Group_Names.size());
        for (size_t j = 0; j < entries; ++j) {
            if (!platform::Same_Text(store.Stock_Group_Names[j], name)) continue;
            // Chances are indexed from 1, so entry j reads chance j + 1. A missing chance is 0,
            // and 0 is below any roll from 1.
            const int32_t chance = int32_t(j) < store.Stock_Appearance_Chances.Count()
                                       ? store.Stock_Appearance_Chances[int32_t(j) + 1]
                                       : 0;
            if (chance < Random_Range(1, 100)) continue;
            const TComp_Class* comp_class = Comp_Class_List->Find_Comp_Class(store.Stock_Class_Names[j]);
            if (!comp_class) continue;
            // Count keeps growing past the shelf's size, but only the first Cells_Per_Category
            // matches are stocked.
            if (++count <= TStore_Info::Cells_Per_Category)
                Stock_Cell(info.Shelf(category, count), *comp_class, lowest, highest, false, 0);
        }
        const TCampaign* campaign = Current_Campaign();
        if (!store.Contains_Commodities_Section || !campaign || !platform::Same_Text(name, Commodities_Category))
            continue;
        std::vector<std::string> names, texts;
        TLongintList prices, factors;
        campaign->Get_Map_Commodity_Prices(Current_System_Name(), names, texts, prices, factors);
        for (int32_t i = 1; i <= prices.Count(); ++i) {
            // Commodities with a factor of 1000 or more are not offered.
            if (factors[i] >= 1000) continue;
            const TComp_Class* comp_class = Comp_Class_List->Find_Comp_Class(names[size_t(i - 1)]);
            if (!comp_class) continue;
            // Each commodity fills 3 to 10 further cells, one unit each, after the regular
            // entries.
            for (int32_t units = Random_Range(3, 10); units > 0; --units)
                if (++count <= TStore_Info::Cells_Per_Category)
                    Stock_Cell(info.Shelf(category, count), *comp_class, lowest, highest, true, prices[i]);
        }
    }
}

// Each saved cell becomes a fresh component at exactly its saved level, with a new list ID.
// Load_Store calls this only after checking the store info and both lists.
void TDC_Dlg_Inventory::Rebuild_Shelves() {
    for (int32_t category = 1; category <= TStore_Info::Category_Count; ++category)
        for (int32_t k = 1; k <= TStore_Info::Cells_Per_Category; ++k) {
            TStore_Shelf_Cell& cell = Store_Info->Shelf(category, k);
            if (cell.Class_Name.empty()) continue;
            const TComp_Class* comp_class = Comp_Class_List->Find_Comp_Class(cell.Class_Name);
            if (!comp_class) continue;
            TShip_Component c;
            Init_Component_From_Class(c, *comp_class, cell.Level, cell.Level);
            c.Set_Sold_As_Commodity(cell.Commodity);
            cell.Item_ID = Ship_Component_List->Add(c);
        }
}

void TDC_Dlg_Inventory::Remove_Shelf_Components() {
    if (!Store_Info) return;
    for (int32_t category = 1; category <= TStore_Info::Category_Count; ++category)
        for (int32_t k = 1; k <= TStore_Info::Cells_Per_Category; ++k) {
            TStore_Shelf_Cell& cell = Store_Info->Shelf(category, k);
            if (cell.Item_ID != 0 && Ship_Component_List) Ship_Component_List->Remove(cell.Item_ID);
            cell.Item_ID = 0;  // the class name, level and flag stay for the next visit
        }
}

// ---- The storage ----

void TDC_Dlg_Inventory::Load_Storage() {
    // Clearing first means a missing site or campaign leaves the panel empty.
    f_side_cells.fill(TSide_Cell{});
    const TSpace_Object* site = Site_Object(f_site_id);
    const TCampaign* campaign = Current_Campaign();
    if (!site || !campaign) return;
    TWordList ids;
    TLongintList costs, days;
    std::vector<std::string> texts;
    campaign->Get_Stored_Items(Current_System_Name(), site->Displayed_Name, ids, costs, texts, days);
    // Beyond the 45 cells items stay stored as they are (Save_Storage keeps them).
    for (int32_t i = 1; i <= std::min(ids.Count(), Side_Cell_Count); ++i)
        Side_Cell(i) = TSide_Cell{ids[i], days[i], costs[i], texts[size_t(i - 1)]};
}

void TDC_Dlg_Inventory::Save_Storage() {
    const TSpace_Object* site = Site_Object(f_site_id);
    TCampaign* campaign = Current_Campaign();
    if (!site || !campaign) return;
    const std::string system = Current_System_Name();
    const std::string system_key = Storage_Key(system), site_key = Storage_Key(site->Displayed_Name);
    std::vector<TStored_Item> beyond;
    int32_t seen = 0;
    // Because of short-circuiting, seen counts only this site's items; items past the 45th are
    // copied before Set_Stored_Items changes the list.
    for (const TStored_Item& item : campaign->Stored_Items)
        if (item.System_Name == system_key && item.Site_Name == site_key && ++seen > Side_Cell_Count)
            beyond.push_back(item);
    TWordList ids;
    TLongintList days;
    // Empty cells are skipped, so gaps close up: if only cells 1 and 3 are filled, two items are
    // written.
    for (const TSide_Cell& cell : f_side_cells)
        if (cell.Component_ID != 0) {
            ids.Add(cell.Component_ID);
            days.Add(cell.Stored_At);
        }
    campaign->Set_Stored_Items(system, site->Displayed_Name, f_fee_per_day, ids, days);
    // The overflow items go back after the cells' items, in their earlier order.
    campaign->Stored_Items.insert(campaign->Stored_Items.end(), beyond.begin(), beyond.end());
}
