#include "Sdk/Localization/Localizer/Replacements.h"

#include <algorithm>

namespace Qalvi::Content::QLocalization {

Replacements::Replacements(const Replacements& other) {
  if (other.size_ > kSlotsInPlace) spilled_.reserve(other.size_);
  for (const sys::Object& value : other) emplace_back(value);
}

Replacements& Replacements::operator=(const Replacements& other) {
  if (this != &other) *this = Replacements(other);
  return *this;
}

void Replacements::TakeFrom(Replacements& other) noexcept {
  if (other.size_ > kSlotsInPlace) {
    spilled_ = std::move(other.spilled_);
  } else {
    for (std::size_t i = 0; i < other.size_; ++i) new (InPlace() + i) sys::Object(std::move(other.InPlace()[i]));
  }
  size_ = other.size_;
  other.clear();
}

void Replacements::clear() noexcept {
  if (size_ > kSlotsInPlace) {
    spilled_.clear();
  } else {
    for (std::size_t i = 0; i < size_; ++i) InPlace()[i].~Object();
  }
  size_ = 0;
}

void Replacements::pop_back() {
  if (size_ <= kSlotsInPlace) {
    InPlace()[--size_].~Object();
    return;
  }
  spilled_.pop_back();
  if (--size_ == kSlotsInPlace) {
    for (std::size_t i = 0; i < kSlotsInPlace; ++i) new (InPlace() + i) sys::Object(std::move(spilled_[i]));
    spilled_.clear();
  }
}

void Replacements::resize(std::size_t count) {
  while (size_ < count) emplace_back(sys::Object());
  while (size_ > count) pop_back();
}

sys::Object& Replacements::Append(sys::Object value) {
  if (size_ == kSlotsInPlace) {
    // Room for the value too, so that nothing raises once the slots have moved.
    spilled_.reserve(std::max(spilled_.capacity(), 2 * kSlotsInPlace));
    for (std::size_t i = 0; i < kSlotsInPlace; ++i) {
      spilled_.push_back(std::move(InPlace()[i]));
      InPlace()[i].~Object();
    }
  }
  spilled_.push_back(std::move(value));
  ++size_;
  return spilled_.back();
}

}  // namespace Qalvi::Content::QLocalization
