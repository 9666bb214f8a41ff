#include "Source/Framework/Services/Advertising/InternalFactory.h"

#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"

namespace TovelGames::Framework::Services::Advertising {

namespace {

// The facade does not start the engine yet, and a facade whose start never reports would keep the
// game's ad guards waiting for ever: until it does, the product makes none and the adapter reports the
// engine as not available.
stavo::Ref<QADE::Engine::IQADEManager> NoFacadeYet() { return {}; }
// The engine's one consent manager, asked afresh at each use since a hard reset replaces it.
QADE::Engine::IConsentManager* TheConsentManager() { return QADE::Engine::ConsentManager::Instance().get(); }

}  // namespace

std::shared_ptr<IAdvertisingInternal> InternalFactory::Create(IAdvertisingService& service) {
  return std::make_shared<QADE::QADEInternal>(service, &NoFacadeYet, &TheConsentManager);
}

}  // namespace TovelGames::Framework::Services::Advertising
