/*
 * Allocates and frees the large blocks of PixelAllocator, aligned to huge pages.
 */
#include "Engine/Rendering/PixelAllocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace stavo::pixel_memory {

void* AllocateLarge(std::size_t bytes) {
  // Rounds up to whole huge pages: 3 MiB becomes 4 MiB, while 2 MiB stays as it is.
  const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* pointer = std::aligned_alloc(kHugePageBytes, rounded);
  if (pointer == nullptr) throw std::bad_alloc();
  // Only advice: refused, the pages stay ordinary ones.
  madvise(pointer, rounded, MADV_HUGEPAGE);
  return pointer;
}

void FreeLarge(void* pointer) { std::free(pointer); }

}  // namespace stavo::pixel_memory
