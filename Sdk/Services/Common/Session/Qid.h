#pragma once
// The parent company's 64-bit player id; 0 is the default, meaning no id. A bad value is a logged
// precondition failure and gives the default.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Base/Object.h"

namespace Qalvi::Qdk::Services::Common {

class Qid {
 public:
  Qid() = default;
  // Must be above 0.
  explicit Qid(std::int64_t qid);
  // Invariant decimal text of a value above 0.
  explicit Qid(std::string_view text);

  std::int64_t Value() const { return value_; }
  bool IsDefault() const { return value_ == 0; }
  std::string ToString() const;

  // Only another Qid with the same number.
  bool Equals(const sys::Object& other) const;
  std::size_t GetHashCode() const;
  friend bool operator==(const Qid&, const Qid&) = default;
  friend std::strong_ordering operator<=>(const Qid&, const Qid&) = default;

 private:
  std::int64_t value_ = 0;
};

}  // namespace Qalvi::Qdk::Services::Common
