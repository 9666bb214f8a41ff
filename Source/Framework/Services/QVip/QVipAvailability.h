#pragma once
// The part of the day at which a VIP player can be reached.

#include <cstdint>
#include <optional>
#include <string>

namespace TovelGames::Framework::Services::QVip {

enum class QVipAvailability : std::int32_t { Morning = 0, Afternoon = 1, Evening = 2, Anytime = 3 };

struct QVipAvailabilityExtensions {
  // The member's name in lower case ("evening"); none for a value without a name.
  static std::optional<std::string> ToStringValue(QVipAvailability value);
};

}  // namespace TovelGames::Framework::Services::QVip
