#pragma once
// Every heap allocation of a benchmark program is counted (allocation_count.cpp replaces the
// program's operator new); a warm frame or tick should add nothing.

#include <cstdint>

namespace bench_support {

uint64_t Allocations();

}  // namespace bench_support
