#include "Sdk/Localization/Package/LocWords.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Qalvi::Content::QLocalization {

LocWords::LocWords(std::initializer_list<std::int32_t> words) {
  reserve(words.size());
  for (const std::int32_t word : words) push_back(word);
}

LocWords::LocWords(const LocWords& other) {
  reserve(other.size_);
  std::memcpy(data(), other.data(), other.size_ * sizeof(std::int32_t));
  size_ = other.size_;
}

LocWords::LocWords(LocWords&& other) noexcept { Take(other); }

LocWords& LocWords::operator=(const LocWords& other) {
  if (this == &other) return *this;
  size_ = 0;
  reserve(other.size_);
  std::memcpy(data(), other.data(), other.size_ * sizeof(std::int32_t));
  size_ = other.size_;
  return *this;
}

LocWords& LocWords::operator=(LocWords&& other) noexcept {
  if (this == &other) return *this;
  Release();
  Take(other);
  return *this;
}

void LocWords::Take(LocWords& other) noexcept {
  size_ = other.size_;
  capacity_ = other.capacity_;
  if (other.OnHeap()) {
    heap_ = other.heap_;
  } else {
    std::memcpy(inline_, other.inline_, sizeof(inline_));
  }
  other.size_ = 0;
  other.capacity_ = kInPlace;
}

void LocWords::Grow(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Too many attribute words.");
  auto* words = new std::int32_t[count];
  std::memcpy(words, data(), size_ * sizeof(std::int32_t));
  Release();
  heap_ = words;
  capacity_ = static_cast<std::uint32_t>(count);
}

void LocWords::Release() {
  if (OnHeap()) delete[] heap_;
  capacity_ = kInPlace;
}

bool operator==(const LocWords& left, const LocWords& right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end());
}

}  // namespace Qalvi::Content::QLocalization
