#pragma once
// The orders a carrier gives its launched fighters (TShip::Fighter_Order).

#include <cstdint>

namespace Fighter_Orders {
inline constexpr uint16_t None = 0;
inline constexpr uint16_t Return = 1;  // return and dock
inline constexpr uint16_t Attack = 2;  // the carrier's target is in Fighter_Order_Target
inline constexpr uint16_t Escort = 3;  // in formation around the carrier
}  // namespace Fighter_Orders
