#pragma once
// An object that can say whether its fields are complete.

namespace TovelGames::Framework::Core::Infra {

class IValidatable {
 public:
  virtual ~IValidatable() = default;
  virtual bool Validate() const = 0;
};

}  // namespace TovelGames::Framework::Core::Infra
