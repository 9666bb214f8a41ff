#pragma once

#include <string>

namespace TovelGames::Framework::Core {

// A service's settings definition, initialised and validated when the service wakes.
class ISubContextDef {
 public:
  virtual ~ISubContextDef() = default;
  virtual void Init() = 0;
  // False when the settings are not usable, with the reason in notValidatedReason.
  virtual bool Validate(std::string& notValidatedReason) = 0;
};

}  // namespace TovelGames::Framework::Core
