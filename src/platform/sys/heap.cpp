#include "platform/sys/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void Keep_Freed_Memory() {
#if defined(__GLIBC__)
    constexpr int MiB = 1 << 20;
    // Every block comes from the heap, however large: a mapping of its own would be handed back
    // when freed and its pages faulted in afresh by the next save or load of the same size.
    mallopt(M_MMAP_MAX, 0);
    // The top of the heap is given back only when 256 MiB lie free there, and grown 16 MiB at a time.
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    mallopt(M_TOP_PAD, 16 * MiB);
#endif
}

}  // namespace platform
