#pragma once

#include <memory>
#include <string>

#include "Source/Framework/Core/Factories/AbstractFactory.h"
#include "Source/Framework/Core/Factories/IFactoryInitializer.h"
#include "Source/Framework/Core/Factories/ISingletonInstance.h"

namespace TovelGames::Framework::Core {

// Singletons by their keys, filled from an initializer's list at Init.
class SingletonFactory final : public AbstractFactory<std::string, std::shared_ptr<ISingletonInstance>> {
 public:
  // Throws sys::ArgumentNullException for none.
  explicit SingletonFactory(std::shared_ptr<IFactoryInitializer<ISingletonInstance>> initializer);

  // Adds the initializer's instances in list order, skipping none.
  void Init(bool preventValueOverride) override;

 private:
  std::shared_ptr<IFactoryInitializer<ISingletonInstance>> initializer_;
};

}  // namespace TovelGames::Framework::Core
