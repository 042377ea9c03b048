#pragma once
// Every heap allocation of a benchmark program is counted (allocation_count.cpp replaces the
// program's operator new); a warm frame or tick should add nothing. The bytes held through
// operator new are tracked too, with their high-water mark since the last Reset_Heap_Peak.

#include <cstdint>

namespace bench_support {

uint64_t Allocations();
// Bytes held now through operator new (as the allocator sized the blocks).
uint64_t Heap_Bytes();
// The most bytes held at once since the last Reset_Heap_Peak (or the start).
uint64_t Heap_Peak();
// Starts a new high-water mark at the bytes held now.
void Reset_Heap_Peak();

}  // namespace bench_support
