#pragma once
// An application version such as "1.9.3": two to four dot-separated numbers. Absent trailing numbers
// count as 0, so "2.0" and "2.0.0" are the same version.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Plovix::Shell {

class DottedVersion {
 public:
  // None unless every component is decimal digits only, at most 2147483647.
  static std::optional<DottedVersion> Parse(std::string_view text);

  auto operator<=>(const DottedVersion&) const = default;

 private:
  static constexpr std::size_t MinComponents = 2;
  static constexpr std::size_t MaxComponents = 4;

  std::array<std::int32_t, MaxComponents> components_{};
};

}  // namespace Plovix::Shell
