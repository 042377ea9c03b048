/*
 * Turns a ship's per-mount tables into one mount's screen corner, box kind, firing point, type and
 * label, giving 0 or an empty label where a table is too short.
 */
#include "interface/dialogs/inventory/inventory_layout.h"

#include "simulation/ships/ship.h"

namespace inventory_layout {

TMount Mount_Of(const TShip& ship, int32_t mount) {
    auto word = [mount](const TWordList& list) -> int32_t { return mount >= 1 && mount <= list.Count() ? list[mount] : 0; };
    TMount m;
    // Slot lists are indexed from 1; a Slot_X entry of 100 puts the box at 172 + 100 = 272 from
    // the dialog's corner.
    m.X = Mount_Origin_X + word(ship.Slot_X);
    m.Y = Mount_Origin_Y + word(ship.Slot_Y);
    m.Box_Kind = mount >= 1 && mount <= ship.Slot_Box_Colors.Count() ? ship.Slot_Box_Colors[mount] : 0;
    m.Firing_Point = static_cast<uint16_t>(word(ship.Slot_Firing_Points));
    m.Type = ship.Get_Mount_Type(mount);
    // Slot_Abbreviations is indexed from 0, so mount 1 reads entry 0.
    if (mount >= 1 && static_cast<size_t>(mount) <= ship.Slot_Abbreviations.size())
        m.Label = ship.Slot_Abbreviations[static_cast<size_t>(mount - 1)];
    return m;
}

}  // namespace inventory_layout
