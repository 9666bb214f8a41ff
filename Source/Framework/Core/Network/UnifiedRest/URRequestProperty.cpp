/*
 * Turns a property's value into text, keeping an absent value distinct from an empty string.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URRequestProperty.h"

namespace TovelGames::Framework::Core::Network {

std::optional<std::string> URRequestProperty::TextValue() const {
  if (value_.IsNull()) return std::nullopt;
  return value_.ToString();
}

}  // namespace TovelGames::Framework::Core::Network
