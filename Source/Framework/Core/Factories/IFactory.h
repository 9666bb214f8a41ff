#pragma once

namespace TovelGames::Framework::Core {

class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual void Init(bool preventValueOverride) = 0;
  virtual bool Destroy() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace TovelGames::Framework::Core
