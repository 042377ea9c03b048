/*
 * Prices a component for a store. Illegal goods the store won't buy cost 0, and commodities cost
 * their raw value. Any other component's value is scaled by a percentage in 64 bits and then
 * clamped to the int32 range.
 */
#include "interface/dialogs/inventory/store_prices.h"

#include <algorithm>
#include <limits>

#include "simulation/ships/ship_component.h"

int32_t Store_Price(const TShip_Component& component, bool as_offer, int32_t buy_percent, int32_t sell_percent,
                    bool buys_illegal) {
    if (component.Illegal_Cargo && !buys_illegal) return 0;
    const int64_t value = component.Value();
    if (component.Sold_As_Commodity) return static_cast<int32_t>(value);
    // Value 250 at buy percent 120: 250 * 120 / 100 = 300.
    const int64_t percent = as_offer || component.Store_Stock ? buy_percent : sell_percent;
    return static_cast<int32_t>(std::clamp<int64_t>(value * percent / 100, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
