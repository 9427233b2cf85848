#include "engine/host/Heap.h"

#include <malloc.h>

namespace {

// One heap makes the threads that rasterise art wait for each other's allocations, and the launch a third slower;
// one for each thread would hold freed pages many times over.
constexpr int Heaps = 4;
// Most pictures' and textures' pixels are larger, the software GL's buffers for one draw smaller. In a heap, the holes
// that the pixels left were seldom the right size for the next, and it grew by wherever they happened to fall.
constexpr int LargeBlock = 384 << 10;

}  // namespace

void PrepareHeap() {
    // Another allocator, such as a sanitizer's, refuses this.
    if (mallopt(M_ARENA_MAX, Heaps) == 0) return;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    // What the small blocks free is kept for the next ones.
    mallopt(M_TRIM_THRESHOLD, -1);
}
