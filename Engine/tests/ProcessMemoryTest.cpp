#include "Engine/Core/ProcessMemory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>

#include "Base/Sanitizers.h"

namespace stavo {
namespace {

// Each test runs in a process of its own: the C library's defaults would map a block of this size on
// its own, and return it to the system once freed.
TEST(ProcessMemoryTest, AFreedBlockOfMegabytesStaysWithTheProcess) {
  if constexpr (sys::kMemorySanitized) GTEST_SKIP() << "a sanitizer's allocator keeps to its own policy";
  KeepFreedMemoryInProcess();
  constexpr std::size_t kBlock = std::size_t{8} << 20;
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  auto* block = static_cast<volatile char*>(std::malloc(kBlock));
  ASSERT_NE(block, nullptr);
  block[kBlock - 1] = 1;
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "the block was mapped on its own";
  std::free(const_cast<char*>(block));
  EXPECT_GE(mallinfo2().keepcost, kBlock) << "the heap's free top went back to the system";
}

}  // namespace
}  // namespace stavo
