#pragma once
// A font file's bytes, mapped read-only rather than read: the fonts opened from it read only the
// tables they use, a small part of a large file, so nothing is copied and untouched pages cost
// nothing. The mapping lasts while any font shares it; font files are not expected to change while the
// game runs. Any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace stavo {

class FontFileBytes {
 public:
  // None when the file is missing, cannot be mapped or is empty.
  static std::shared_ptr<const FontFileBytes> Map(const std::filesystem::path& file);
  ~FontFileBytes();
  FontFileBytes(const FontFileBytes&) = delete;
  FontFileBytes& operator=(const FontFileBytes&) = delete;

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  FontFileBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace stavo
