/*
 * Replaces the global operator new and delete with malloc and free, keeping three tallies: the
 * allocations made, the bytes held now, and the peak held. Sizes come from malloc_usable_size, so
 * they count the blocks as the allocator sized them.
 */
#include "allocation_count.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

uint64_t allocations = 0;
uint64_t held = 0;
uint64_t peak = 0;

void* Counted(void* p) {
    if (p) {
        ++allocations;
        // The usable size can exceed the size requested, so held measures allocator blocks, not
        // requests.
        held += malloc_usable_size(p);
        if (held > peak) peak = held;
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    // The same usable size is taken back as was added, so held returns to its earlier value.
    held -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

uint64_t bench_support::Allocations() { return allocations; }
uint64_t bench_support::Heap_Bytes() { return held; }
uint64_t bench_support::Heap_Peak() { return peak; }
void bench_support::Reset_Heap_Peak() { peak = held; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // A zero-byte request is made 1 byte so that each call returns a distinct non-null pointer. A
    // failed malloc is neither counted nor returned.
    if (void* p = Counted(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}
// The array and nothrow forms forward to the plain ones, so all are counted alike.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
#pragma GCC diagnostic pop
