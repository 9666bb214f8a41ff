/*
 * Maps a font file into memory and ties the mapping's life to a shared object, unmapping it when
 * the last owner lets go.
 */
#include "Engine/UI/Fonts/FontFileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stavo {

std::shared_ptr<const FontFileBytes> FontFileBytes::Map(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat facts {};
  void* mapped = MAP_FAILED;
  // A zero-length mmap fails, and folders or devices are no font files; all of these leave
  // MAP_FAILED in place and still reach the close below.
  if (::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
    mapped = ::mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
  }
  // The mapping stays valid once its descriptor is closed.
  ::close(descriptor);
  if (mapped == MAP_FAILED) return nullptr;
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const FontFileBytes>(
      new FontFileBytes(static_cast<const std::uint8_t*>(mapped), static_cast<std::size_t>(facts.st_size)));
}

FontFileBytes::~FontFileBytes() { ::munmap(const_cast<std::uint8_t*>(data_), size_); }

}  // namespace stavo
