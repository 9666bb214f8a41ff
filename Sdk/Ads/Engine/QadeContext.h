#pragma once
// The engine context: the player, the experiment attributes, the mediator and the consent settings.
// Its parts are shared, not copied, when a context is taken over from another.

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/MediatorContext.h"
#include "Sdk/Ads/Engine/ULMContext.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

struct QadeContext {
  QadeContext() : UserContext(std::make_shared<struct UserContext>()) {}
  QadeContext(std::shared_ptr<struct UserContext> userContext, std::shared_ptr<struct ULMContext> ulmContext,
              std::string usercentricsSdkVersion, std::shared_ptr<struct MediatorContext> mediatorContext,
              bool cmpPassiveMode)
      : UserContext(userContext ? std::move(userContext) : std::make_shared<struct UserContext>()),
        ULMContext(std::move(ulmContext)),
        MediatorContext(std::move(mediatorContext)),
        UsercentricsSdkVersion(std::move(usercentricsSdkVersion)),
        EnableCmpPassiveMode(cmpPassiveMode) {}

  std::shared_ptr<struct UserContext> UserContext;
  std::shared_ptr<struct ULMContext> ULMContext;
  std::shared_ptr<struct MediatorContext> MediatorContext;
  std::string UsercentricsSdkVersion;
  bool EnableCmpPassiveMode = false;
};

}  // namespace Qalvi::QADE
