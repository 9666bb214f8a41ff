/*
 * Replaces the global allocation functions with ones built on malloc and free that can fail a
 * single request. FailNextAllocation sets a flag for the calling thread, and the next operator new
 * on that thread consumes it and throws std::bad_alloc; other threads are unaffected.
 */
#include "FailingAllocation.h"

#include <cstdlib>

namespace {

thread_local bool failNextAllocation = false;

}  // namespace

namespace sys::testing {

void FailNextAllocation(bool fail) { failNextAllocation = fail; }

}  // namespace sys::testing

// The other forms of new and delete reach these through the standard library's own definitions.
#if !defined(__SANITIZE_THREAD__)
#if !defined(__has_feature)
#define FAILING_ALLOCATION_REPLACED 1
#elif !__has_feature(thread_sanitizer)
#define FAILING_ALLOCATION_REPLACED 1
#endif
#endif

#if defined(FAILING_ALLOCATION_REPLACED)
// Keeps the header's constant in step with the preprocessor test above, which decides separately
// whether the replacement is compiled.
static_assert(sys::testing::kAllocationsCanFail);

void* operator new(std::size_t size) {
  if (failNextAllocation) {
    // Cleared before the throw, so that allocations made while the exception is handled succeed.
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would be taken for exhausted memory, so a request for zero
  // bytes asks for one.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#else
static_assert(!sys::testing::kAllocationsCanFail);
#endif
