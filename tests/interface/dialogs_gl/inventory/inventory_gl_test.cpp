// The inventory screen on the real GL back buffer.

#include <gtest/gtest.h>

TEST(Inventory_GL, Placeholder) {}
