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
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace stavo {

// A list in chunks that double in size: the element at an index never moves, and reading it touches
// only its own chunk. Adding, walking and comparing go chunk by chunk; only indexing and the start of
// a walk work out which chunk an index is in.
template <class T>
class StableList {
 public:
  // Walks a run of elements in order, stepping to the next chunk at the end of each. It looks at no
  // chunk past the run's last element, which another thread may be adding to the list meanwhile.
  template <class Element>
  class Walk {
   public:
    using value_type = std::remove_const_t<Element>;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;
    using iterator_category = std::forward_iterator_tag;

    // The end of any run.
    Walk() = default;
    Element& operator*() const { return *at_; }
    Element* operator->() const { return at_; }
    Walk& operator++() {
      if (--left_ > 0 && ++at_ == chunkEnd_) {
        ++chunk_;
        chunkSize_ *= 2;
        at_ = chunk_->get();
        chunkEnd_ = at_ + chunkSize_;
      }
      return *this;
    }
    Walk operator++(int) {
      Walk before = *this;
      ++*this;
      return before;
    }
    // Within one run, what is left of it tells the places apart.
    bool operator==(const Walk& other) const { return left_ == other.left_; }

   private:
    friend StableList;
    Walk(const std::unique_ptr<T[]>* chunk, std::size_t chunkSize, std::size_t offset, std::size_t count) : left_(count) {
      if (count == 0) return;
      chunk_ = chunk;
      chunkSize_ = chunkSize;
      at_ = chunk->get() + offset;
      chunkEnd_ = chunk->get() + chunkSize;
    }

    const std::unique_ptr<T[]>* chunk_ = nullptr;
    std::size_t chunkSize_ = 0;
    Element* at_ = nullptr;
    Element* chunkEnd_ = nullptr;
    std::size_t left_ = 0;
  };
  // A run's walk, for a range-for.
  template <class Element>
  struct Run {
    Walk<Element> first;
    Walk<Element> begin() const { return first; }
    Walk<Element> end() const { return {}; }
  };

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
  // The last element added, of a list that is not empty.
  const T& back() const { return next_[-1]; }

  // The elements [first, end) (end at most size()), walked.
  Run<const T> Elements(std::size_t first, std::size_t end) const { return {WalkOf<const T>(first, end)}; }
  Walk<T> begin() { return WalkOf<T>(0, size_); }
  Walk<T> end() { return {}; }
  Walk<const T> begin() const { return WalkOf<const T>(0, size_); }
  Walk<const T> end() const { return {}; }

  // Into the next place, over what a cleared list left there.
  template <class Value>
  void push_back(Value&& value) {
    if (next_ == tailEnd_) NextChunk();
    *next_++ = std::forward<Value>(value);
    ++size_;
  }
  // The elements left in the chunks are overwritten by the next ones added.
  void clear() {
    size_ = 0;
    tail_ = 0;
    next_ = nullptr;
    tailEnd_ = nullptr;
  }

  bool operator==(const StableList& other) const {
    if (size_ != other.size_) return false;
    std::size_t left = size_;
    for (std::size_t chunk = 0; left > 0; ++chunk) {
      const std::size_t count = std::min(left, kFirstChunk << chunk);
      const T* mine = chunks_[chunk].get();
      if (!std::equal(mine, mine + count, other.chunks_[chunk].get())) return false;
      left -= count;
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

  template <class Element>
  Walk<Element> WalkOf(std::size_t first, std::size_t end) const {
    if (first >= end) return {};
    const auto [chunk, offset] = PlaceOf(first);
    return {&chunks_[chunk], kFirstChunk << chunk, offset, end - first};
  }

  void NextChunk() {
    std::unique_ptr<T[]>& chunk = chunks_[tail_];
    if (chunk == nullptr) chunk = std::make_unique<T[]>(kFirstChunk << tail_);
    next_ = chunk.get();
    tailEnd_ = next_ + (kFirstChunk << tail_);
    ++tail_;
  }

  std::array<std::unique_ptr<T[]>, kChunks> chunks_;
  std::size_t size_ = 0;
  // The chunks in use; where the next element goes in the last of them, and that chunk's end.
  std::size_t tail_ = 0;
  T* next_ = nullptr;
  T* tailEnd_ = nullptr;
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
