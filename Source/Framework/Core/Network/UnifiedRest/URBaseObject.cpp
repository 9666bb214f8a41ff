#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Core::Network {

bool URBaseObject::Validate() const {
  std::optional<std::string> dropped;
  return Validate(dropped);
}

bool URBaseObject::Validate(std::optional<std::string>& errorMessage) const {
  errorMessage.reset();
  return true;
}

}  // namespace TovelGames::Framework::Core::Network
