#include "simulation/ships/inventory_list.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace {

}  // namespace

// With Count 3, the values 0 and 4 give nullptr and 3 gives items_[2].
const TInventory_Item* TInventory_List::Item(int32_t i) const {
    if (i < 1 || i > Count()) return nullptr;
    return &items_[static_cast<size_t>(i - 1)];
}

// Scans backwards and returns the 0-based index. With records at places 5, 7 and 5, asking for
// place 5 gives 2.
int32_t TInventory_List::Last_Index_Of_Slot(int32_t slot) const {
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (items_[static_cast<size_t>(i)].Slot == slot) return i;
    return -1;
}

void TInventory_List::Add_Item(uint16_t component_id, uint16_t slot, uint16_t weapon_group, int32_t timer_ms,
                               uint8_t facing, uint8_t location_kind) {
    // Appends the record as record Count+1 without checking the place. A second record for a place
    // already taken becomes the one that place lookups return.
    items_.push_back({component_id, slot, weapon_group, static_cast<double>(timer_ms), facing, location_kind});
}

void TInventory_List::Delete_Index(int32_t i) {
    if (i < 1 || i > Count()) return;
    items_.erase(items_.begin() + (i - 1));
}

TShip_Component* TInventory_List::Component_In_Slot(int32_t slot) const {
    const int32_t i = Last_Index_Of_Slot(slot);
    // Returns nullptr either when no record has that place or when Find_Ship_Component does not
    // find the ID.
    return i < 0 ? nullptr : Find_Ship_Component(items_[static_cast<size_t>(i)].Component_ID);
}

void TInventory_List::Delete_Slot(int32_t slot) {
    const int32_t i = Last_Index_Of_Slot(slot);
    // Only the last record for the place is removed. An earlier record for the same place stays
    // and becomes the one that place lookups return.
    if (i >= 0) items_.erase(items_.begin() + i);
}

TShip_Component* TInventory_List::Get_Component(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? Find_Ship_Component(item->Component_ID) : nullptr;
}

uint16_t TInventory_List::Get_Component_ID(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Component_ID : 0;
}

uint16_t TInventory_List::Get_Slot(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Slot : 0;
}

uint16_t TInventory_List::Get_Weapon_Group(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Weapon_Group : 0;
}

uint8_t TInventory_List::Get_Facing(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Facing : 0;
}

uint8_t TInventory_List::Get_Location(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Location : 0;
}

double TInventory_List::Get_Timer(int32_t i) const {
    const TInventory_Item* item = Item(i);
    return item ? item->Timer : 0.0;
}

void TInventory_List::Set_Timer(int32_t i, int32_t ms) {
    if (i < 1 || i > Count()) return;
    items_[static_cast<size_t>(i - 1)].Timer = ms;
}

uint16_t TInventory_List::Get_Weapon_Group_By_Slot(int32_t slot) const {
    const int32_t i = Last_Index_Of_Slot(slot);
    // Returns 0 both when no record has the place and when its record has no group.
    return i < 0 ? 0 : items_[static_cast<size_t>(i)].Weapon_Group;
}

// Unlike the other place lookups, this reaches every record in the place, not just the last one.
bool TInventory_List::Set_Weapon_Group_By_Slot(int32_t slot, uint16_t group) {
    bool found = false;
    for (auto& item : items_) {
        if (item.Slot != slot) continue;
        item.Weapon_Group = group;
        found = true;
    }
    return found;
}

void TInventory_List::Get_Component_IDs(TWordList& list) const {
    // The list is cleared first, then filled in record order, keeping duplicate IDs and IDs that
    // have no component.
    list.Clear();
    for (const auto& item : items_) list.Add(item.Component_ID);
}

void TInventory_List::Remap_Components(const TWordList& old_ids, const TWordList& new_ids) {
    // The map is built before any record changes. With old IDs (4, 4) and new IDs (8, 9), 4 maps
    // to 9. Pairs beyond the shorter list are ignored. Because each record is looked up once, the
    // pairs 4→5 and 5→6 turn a 4 into 5, not 6.
    std::unordered_map<uint16_t, uint16_t> map;
    const int32_t pairs = std::min(old_ids.Count(), new_ids.Count());
    for (int32_t k = 1; k <= pairs; ++k) map[old_ids[k]] = new_ids[k];
    for (auto& item : items_)
        if (auto it = map.find(item.Component_ID); it != map.end()) item.Component_ID = it->second;
}

bool TInventory_List::Save(TSave_Writer& stream) const {
    // Each record is written as three words (ID, place, group), a real timer, then facing and
    // location bytes.
    Io_Write_Word(stream, Count());
    for (const auto& item : items_) {
        Io_Write_Word(stream, item.Component_ID);
        Io_Write_Word(stream, item.Slot);
        Io_Write_Word(stream, item.Weapon_Group);
        Io_Write_Real(stream, item.Timer);
        Io_Write_Byte(stream, item.Facing);
        Io_Write_Byte(stream, item.Location);
    }
    return true;
}

bool TInventory_List::Load(TSave_Reader& stream) {
    const uint16_t count = Io_Read_Word(stream);
    // Records are read into a local vector and moved in only after the last read, so an error
    // partway leaves items_ as it was.
    std::vector<TInventory_Item> items;
    const platform::TValue_Reader& values = stream.Values();
    // The reservation is capped by the values left in the reader, so a corrupt count such as 60000
    // with 100 values remaining reserves only 100.
    items.reserve(std::min<size_t>(count, values.Size() - values.Position()));
    for (uint16_t i = 0; i < count; ++i) {
        TInventory_Item item;
        item.Component_ID = Io_Read_Word(stream);
        item.Slot = Io_Read_Word(stream);
        item.Weapon_Group = Io_Read_Word(stream);
        item.Timer = Io_Read_Real(stream);
        item.Facing = Io_Read_Byte(stream);
        item.Location = Io_Read_Byte(stream);
        items.push_back(item);
    }
    items_ = std::move(items);
    return true;
}
