#pragma once
// The component table: every component instance of the running game under a 1-based 16-bit ID.
// A slot is empty or owns one component whose ID is the slot number; removing a component leaves
// an empty slot that a later Add reuses. Saved with each system map.

#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/ships/ship_component.h"

class TSave_Writer;
class TSave_Reader;

class TShip_Component_List {
public:
    TShip_Component_List() = default;
    TShip_Component_List(const TShip_Component_List&) = delete;
    TShip_Component_List& operator=(const TShip_Component_List&) = delete;

    // Slots, empty ones included.
    uint16_t Count() const { return static_cast<uint16_t>(slots_.size()); }
    // nullptr for 0, above the count or for an empty slot.
    TShip_Component* Get(int32_t id) const;
    // A copy in the lowest empty slot, or in a new slot; returns the copy's ID. The caller keeps
    // Component. A table of 65535 slots with none empty is a platform::ERange_Error.
    uint16_t Add(const TShip_Component& component);
    // A copy in slot ID (which must exist: EList_Error otherwise), or appended when ID is 0.
    uint16_t Add_At(const TShip_Component& component, uint16_t id);
    // Frees the component of that slot and leaves the slot empty; 0 and IDs above the count do nothing.
    void Remove(int32_t id);
    void Clear() { slots_.clear(); }
    // Exchanges every slot with Other.
    void Swap(TShip_Component_List& other) noexcept { slots_.swap(other.slots_); }

    // Word slot count, then per slot a word 1 and the component, or a word 0.
    void Write(TSave_Writer& stream) const;
    // Replaces the table; each component takes its slot number as its ID. On a read failure the
    // table is left as it was and the failure passes on.
    bool Read(TSave_Reader& stream);

private:
    std::vector<std::unique_ptr<TShip_Component>> slots_;  // slot N is slots_[N - 1]
};

// The component of that ID in the Ship_Component_List singleton; nullptr without a table.
TShip_Component* Find_Ship_Component(int32_t id);
