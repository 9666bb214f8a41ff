#pragma once
// Where pixel surfaces keep their pixels. A picture of screen size (megabytes) is placed on whole huge
// pages with the advice to back it with them, so that its first touch, which every new frame buffer
// takes, costs a handful of page faults instead of thousands; smaller pictures come from the ordinary
// heap. Where the system gives no huge pages the advice changes nothing. Any thread.

#include <cstddef>
#include <new>
#include <type_traits>

namespace stavo {

namespace pixel_memory {
// The size from which a picture goes on huge pages.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Throws std::bad_alloc.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* pointer);
}  // namespace pixel_memory

template <class T>
struct PixelAllocator {
  using value_type = T;

  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < pixel_memory::kHugePageBytes) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(pixel_memory::AllocateLarge(bytes));
  }
  void deallocate(T* pointer, std::size_t count) {
    if (count * sizeof(T) < pixel_memory::kHugePageBytes) {
      ::operator delete(pointer);
    } else {
      pixel_memory::FreeLarge(pointer);
    }
  }

  // Pixels made without a value are left as the memory holds them (plain bytes, which the allocation
  // itself brings into being): the surface writes every one of them right after, so a first write here
  // would only be a second pass over megabytes.
  template <class U>
  void construct(U*) {
    static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
  }

  template <class U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

}  // namespace stavo
