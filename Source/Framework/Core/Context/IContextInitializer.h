#pragma once

namespace TovelGames::Framework::Core {

// Writes contexts at start-up, before any service loads.
class IContextInitializer {
 public:
  virtual ~IContextInitializer() = default;
  virtual void Initialize() = 0;
};

// Marks an initialiser as aware of the running application; adds nothing.
class IContextInitializerRuntimeAware : public IContextInitializer {};

}  // namespace TovelGames::Framework::Core
