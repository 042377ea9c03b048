#pragma once
// A ship's items: component IDs of Ship_Component_List in numbered places. Places 1..N are the
// ship's mounts, N+1..N+108 its cargo positions. Records are 1-based and keep their insertion
// order; a place is expected to hold one record at most (lookups by place take the last one).

#include <cstdint>
#include <vector>

class TShip_Component;
class TWordList;
class TSave_Writer;
class TSave_Reader;

namespace Location_Kind {
inline constexpr uint8_t Cargo = 0;
inline constexpr uint8_t Armor = 1;  // an armour-section mount
inline constexpr uint8_t Hull = 2;   // a hull-section mount
}  // namespace Location_Kind

struct TInventory_Item {
    uint16_t Component_ID = 0;
    uint16_t Slot = 0;
    uint16_t Weapon_Group = 0;  // 0 = none
    double Timer = 0.0;         // reload still to wait, ms; 0 = ready
    uint8_t Facing = 0;         // 1..4 for a mount, 0 for cargo
    uint8_t Location = 0;       // Location_Kind
};

class TInventory_List {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Clear() { items_.clear(); }

    void Add_Item(uint16_t component_id, uint16_t slot, uint16_t weapon_group, int32_t timer_ms, uint8_t facing,
                  uint8_t location_kind);
    // Removes record I and closes the gap; nothing outside 1..Count.
    void Delete_Index(int32_t i);
    // The component of the last record in that place; nullptr when none or when it left the table.
    TShip_Component* Component_In_Slot(int32_t slot) const;
    void Delete_Slot(int32_t slot);

    // By record 1..Count; outside it 0, nullptr or 0.0.
    TShip_Component* Get_Component(int32_t i) const;
    uint16_t Get_Component_ID(int32_t i) const;
    uint16_t Get_Slot(int32_t i) const;
    uint16_t Get_Weapon_Group(int32_t i) const;
    uint8_t Get_Facing(int32_t i) const;
    uint8_t Get_Location(int32_t i) const;
    double Get_Timer(int32_t i) const;
    void Set_Timer(int32_t i, int32_t ms);  // ignored outside 1..Count

    uint16_t Get_Weapon_Group_By_Slot(int32_t slot) const;
    // Sets the group of every record in that place; true when there was one.
    bool Set_Weapon_Group_By_Slot(int32_t slot, uint16_t group);
    void Get_Component_IDs(TWordList& list) const;
    // Each record's ID equal to Old_IDs[k] becomes New_IDs[k] (the last pair of an ID wins); every
    // record is matched once, against its ID from before the call.
    void Remap_Components(const TWordList& old_ids, const TWordList& new_ids);

    bool Save(TSave_Writer& stream) const;
    // Replaces the records; on a read failure the list is left as it was and the failure passes on.
    bool Load(TSave_Reader& stream);

    // Queries over the records in places 1..N (N normally the mount count) whose component exists.
    bool Has_Effect(uint8_t effect_type, int32_t n, bool include_destroyed) const;
    double Effect_Total(uint8_t effect_type, int32_t n) const;
    double Facing_Effect_Total(uint8_t effect_type, int32_t n, uint8_t facing) const;
    uint16_t Count_Same_Class(int32_t n, const TShip_Component& component) const;
    int32_t Longest_Weapon_Range(int32_t n) const;
    // Over every record, mounted or carried.
    bool Has_Illegal_Cargo() const;
    bool Has_Event_Components(int32_t event_id, int32_t n) const;
    void Remove_Event_Components(int32_t event_id);
    void Clear_Store_Stock_Flags();
    // Over the records of that group whose component exists and is intact; false when none.
    bool Group_Reload_State(uint16_t group, double& shortest_timer, double& longest_reload) const;

    // The reload tick: each waiting weapon pays its share of energy for the step, or stalls.
    // Records whose component left the table are skipped.
    void Update_Weapon_Timers(int32_t elapsed, double& energy);
    void Delay_Random_Weapon(int32_t ms);

    const std::vector<TInventory_Item>& Items() const { return items_; }

private:
    const TInventory_Item* Item(int32_t i) const;
    int32_t Last_Index_Of_Slot(int32_t slot) const;  // 0-based, -1 when none

    std::vector<TInventory_Item> items_;  // record I is items_[I - 1]
};
