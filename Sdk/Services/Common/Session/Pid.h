#pragma once
// The player id of one of the parent company's services; 0 is the default. Checked like Qid.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Services/Common/Session/Qid.h"

namespace Qalvi::Qdk::Services::Common {

class Pid {
 public:
  Pid() = default;
  // Must be above 0.
  explicit Pid(std::int64_t pid);
  // Invariant decimal text of a value above 0.
  explicit Pid(std::string_view text);

  static Pid FromQid(const Qid& qid);
  Qid ToQid() const;

  std::int64_t Value() const { return value_; }
  bool IsDefault() const { return value_ == 0; }
  std::string ToString() const;

  // Only another Pid with the same number.
  bool Equals(const sys::Object& other) const;
  std::size_t GetHashCode() const;
  friend bool operator==(const Pid&, const Pid&) = default;
  friend std::strong_ordering operator<=>(const Pid&, const Pid&) = default;

 private:
  std::int64_t value_ = 0;
};

}  // namespace Qalvi::Qdk::Services::Common
