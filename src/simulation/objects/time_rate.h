#pragma once
// The game's time rate applied to per-step amounts; without game options the amount is unchanged.

#include <cstdint>

double Time_Scale(double value);
int32_t Time_Scale_Int(int32_t value);
