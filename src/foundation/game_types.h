#pragma once
// Small types shared by every subsystem.

#include <cstdint>

// One space object of the current system; 0 means none. Handed out 1..49,999.
using Object_ID = uint16_t;
