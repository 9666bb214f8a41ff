#pragma once
// A player's id within a social network, as text; none when absent, empty, "0" or "1" (a logged
// precondition failure). Compared by ordinal text, none equal to none and before any text.

#include <compare>
#include <cstddef>
#include <optional>
#include <string>

namespace Qalvi::Qdk::Services::Common {

class Snuid {
 public:
  Snuid() = default;
  explicit Snuid(std::optional<std::string> snuid);

  const std::optional<std::string>& Value() const { return value_; }
  // The text, or "not set".
  std::string ToString() const;
  // 0 for none.
  std::size_t GetHashCode() const;

  friend bool operator==(const Snuid&, const Snuid&) = default;
  friend std::strong_ordering operator<=>(const Snuid& a, const Snuid& b);

 private:
  std::optional<std::string> value_;
};

}  // namespace Qalvi::Qdk::Services::Common
