#include "engine/host/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Only addresses: a page costs nothing until it is used.
constexpr int Reserve = 256 << 20;
// One heap makes the threads that rasterise art wait for each other's allocations, and the launch a third slower;
// one for each thread would hold freed pages many times over.
constexpr int Heaps = 4;
constexpr std::uintptr_t LargePage = 2 << 20;

}  // namespace

void PrepareHeap() {
    // Another allocator, such as a sanitizer's, refuses this.
    if (mallopt(M_ARENA_MAX, Heaps) == 0) return;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_TOP_PAD, Reserve);

    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0)) / LargePage * LargePage + LargePage;
    // This makes the heap grow now.
    void* volatile block = std::malloc(LargePage);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
