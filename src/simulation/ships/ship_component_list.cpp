/*
 * Keeps every component instance in a vector of owning slots, slot N holding the component whose
 * ID is N. Add fills the lowest empty slot before growing the vector, Add_At writes a given slot,
 * and Remove empties a slot without shifting the others, so IDs held elsewhere keep pointing at
 * the same slot. Write and Read save the table slot by slot, an empty slot as a single 0 word.
 */
#include "simulation/ships/ship_component_list.h"

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/sys/errors.h"

namespace {

// The most slots whose IDs still fit in 16 bits, ID 0 meaning no component.
constexpr size_t Max_Slots = 65535;

}  // namespace

TShip_Component* TShip_Component_List::Get(int32_t id) const {
    if (id < 1 || static_cast<size_t>(id) > slots_.size()) return nullptr;
    return slots_[static_cast<size_t>(id - 1)].get();
}

uint16_t TShip_Component_List::Add(const TShip_Component& component) {
    size_t slot = 0;
    while (slot < slots_.size() && slots_[slot] != nullptr) ++slot;
    if (slot == slots_.size()) {
        if (slots_.size() >= Max_Slots) throw platform::ERange_Error("Component table full");
        slots_.emplace_back();
    }
    auto copy = std::make_unique<TShip_Component>(component);
    copy->ID = static_cast<uint16_t>(slot + 1);
    slots_[slot] = std::move(copy);
    return static_cast<uint16_t>(slot + 1);
}

uint16_t TShip_Component_List::Add_At(const TShip_Component& component, uint16_t id) {
    if (id == 0) {
        if (slots_.size() >= Max_Slots) throw platform::ERange_Error("Component table full");
        slots_.emplace_back();
        id = static_cast<uint16_t>(slots_.size());
    } else if (id > slots_.size()) {
        throw EList_Error();
    }
    auto copy = std::make_unique<TShip_Component>(component);
    copy->ID = id;
    // An occupied slot is replaced, and the unique_ptr frees its old component.
    slots_[id - 1u] = std::move(copy);
    return id;
}

void TShip_Component_List::Remove(int32_t id) {
    if (id < 1 || static_cast<size_t>(id) > slots_.size()) return;
    slots_[static_cast<size_t>(id - 1)].reset();
}

void TShip_Component_List::Write(TSave_Writer& stream) const {
    Io_Write_Word(stream, static_cast<int64_t>(slots_.size()));
    for (const auto& component : slots_) {
        if (component) {
            Io_Write_Word(stream, 1);
            Write_Record_Named("component", component->ID, component->Name, [&] { component->Write(stream); });
        } else {
            Io_Write_Word(stream, 0);
        }
    }
}

bool TShip_Component_List::Read(TSave_Reader& stream) {
    const uint16_t count = Io_Read_Word(stream);
    std::vector<std::unique_ptr<TShip_Component>> slots;
    // With a count of 65535, i wraps to 0 after the last slot and the i != 0 test ends the loop.
    for (uint16_t i = 1; i <= count && i != 0; ++i) {
        if (Io_Read_Word(stream) != 0) {
            auto component = std::make_unique<TShip_Component>();
            component->Read(stream);
            // The ID stored in the record is overwritten, so the slot number always wins.
            component->ID = i;
            slots.push_back(std::move(component));
        } else {
            slots.emplace_back();
        }
    }
    // The new table replaces the old only after every record was read.
    slots_ = std::move(slots);
    return true;
}

TShip_Component* Find_Ship_Component(int32_t id) {
    return Ship_Component_List != nullptr ? Ship_Component_List->Get(id) : nullptr;
}
