#pragma once
// What a component costs at an open store, in whole credits.

#include <cstdint>

class TShip_Component;

// The component's value; for one not sold as a commodity, times the buy percentage when it is
// priced as the store's offer (As_Offer, or it carries the store-stock flag) or else the sell
// percentage, divided by 100 and truncated. Illegal cargo at a store that does not buy it: 0.
int32_t Store_Price(const TShip_Component& component, bool as_offer, int32_t buy_percent, int32_t sell_percent,
                    bool buys_illegal);
