/*
 * Fills a keyed registry of singletons from the list that an injected initializer supplies, after
 * the base class has run its own Init.
 */
#include "Source/Framework/Core/Factories/SingletonFactory.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core {

SingletonFactory::SingletonFactory(std::shared_ptr<IFactoryInitializer<ISingletonInstance>> initializer)
    : initializer_(std::move(initializer)) {
  if (!initializer_) throw sys::ArgumentNullException("The factory initializer must not be none.");
}

void SingletonFactory::Init(bool preventValueOverride) {
  AbstractFactory::Init(preventValueOverride);
  for (auto& instance : initializer_->GetAllData()) {
    if (!instance) continue;
    // The key is taken before the instance is moved into Add: arguments are evaluated in no fixed
    // order, and a moved-from pointer is null.
    const std::string key = instance->GetSingletonKey();
    Add(key, std::move(instance));
  }
}

}  // namespace TovelGames::Framework::Core
