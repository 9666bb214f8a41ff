#pragma once
// Storage whose elements stay where they are once added, so that the bands drawing a list while it is
// still recorded (RasterBands.h) read what was added before they were told of it while more is added.
// Adding and clearing are the owner's; another thread reads only elements it was told of (through a
// mutex) after they were added. The memory stays for the next filling after a clear.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace stavo {

// A list in chunks that double in size: the element at an index never moves, and reading it touches
// only its own chunk.
template <class T>
class StableList {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const T& operator[](std::size_t index) const {
    const auto [chunk, offset] = PlaceOf(index);
    return chunks_[chunk][offset];
  }
  T& operator[](std::size_t index) {
    const auto [chunk, offset] = PlaceOf(index);
    return chunks_[chunk][offset];
  }

  void push_back(T value) {
    const auto [chunk, offset] = PlaceOf(size_);
    if (chunks_[chunk] == nullptr) chunks_[chunk] = std::make_unique<T[]>(kFirstChunk << chunk);
    chunks_[chunk][offset] = std::move(value);
    ++size_;
  }
  // The elements left in the chunks are overwritten by the next ones added.
  void clear() { size_ = 0; }

  bool operator==(const StableList& other) const {
    if (size_ != other.size_) return false;
    for (std::size_t index = 0; index < size_; ++index) {
      if (!((*this)[index] == other[index])) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kFirstChunk = 64;
  // Chunk c holds kFirstChunk << c elements, from index kFirstChunk * (2^c - 1).
  static constexpr std::size_t kChunks = 40;

  static std::pair<std::size_t, std::size_t> PlaceOf(std::size_t index) {
    const std::size_t chunk = static_cast<std::size_t>(std::bit_width(index / kFirstChunk + 1)) - 1;
    return {chunk, index - kFirstChunk * ((std::size_t{1} << chunk) - 1)};
  }

  std::array<std::unique_ptr<T[]>, kChunks> chunks_;
  std::size_t size_ = 0;
};

// Runs of bytes (coverage masks), each kept whole in one block.
class StableBytes {
 public:
  // A copy of the values, which stays where it is until Clear.
  const std::uint8_t* Add(const std::uint8_t* values, std::size_t count) {
    while (current_ < blocks_.size() && blocks_[current_].size - used_ < count) {
      ++current_;
      used_ = 0;
    }
    if (current_ == blocks_.size()) {
      const std::size_t size = std::max(kBlockBytes, count);
      blocks_.push_back({std::make_unique_for_overwrite<std::uint8_t[]>(size), size});
    }
    std::uint8_t* copy = blocks_[current_].bytes.get() + used_;
    std::copy(values, values + count, copy);
    used_ += count;
    return copy;
  }
  void Clear() {
    current_ = 0;
    used_ = 0;
  }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

  struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;
  std::size_t used_ = 0;
};

}  // namespace stavo
