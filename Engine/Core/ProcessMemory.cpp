#include "Engine/Core/ProcessMemory.h"

#include <malloc.h>

namespace stavo {

namespace {
// Blocks up to this size come from the heap and are reused once freed; the C library's upper bound.
// The pictures of a screen's size have memory of their own (PixelAllocator.h).
constexpr int kLargestHeapBlock = 32 << 20;
// The free memory at the heap's top that stays with the process.
constexpr int kKeptHeapTop = 64 << 20;
}  // namespace

void KeepFreedMemoryInProcess() {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
}

}  // namespace stavo
