/*
 * Maps an availability to its lower-case text. The switch has no default, so a number cast to the
 * enum without a matching member ends at nullopt.
 */
#include "Source/Framework/Services/QVip/QVipAvailability.h"

namespace TovelGames::Framework::Services::QVip {

std::optional<std::string> QVipAvailabilityExtensions::ToStringValue(QVipAvailability value) {
  switch (value) {
    case QVipAvailability::Morning:
      return "morning";
    case QVipAvailability::Afternoon:
      return "afternoon";
    case QVipAvailability::Evening:
      return "evening";
    case QVipAvailability::Anytime:
      return "anytime";
  }
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::QVip
