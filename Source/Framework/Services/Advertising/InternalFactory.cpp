#include "Source/Framework/Services/Advertising/InternalFactory.h"

#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"

namespace TovelGames::Framework::Services::Advertising {

namespace {

// The engine's facade on its own persistent scene object; the one made first while the game runs.
stavo::Ref<QADE::Engine::IQADEManager> CreateFacade() { return QADE::Engine::QADEManager::Create(); }
// The engine's one consent manager, asked afresh at each use since a hard reset replaces it.
QADE::Engine::IConsentManager* TheConsentManager() { return QADE::Engine::ConsentManager::Instance().get(); }

}  // namespace

std::shared_ptr<IAdvertisingInternal> InternalFactory::Create(IAdvertisingService& service) {
  return std::make_shared<QADE::QADEInternal>(service, &CreateFacade, &TheConsentManager);
}

}  // namespace TovelGames::Framework::Services::Advertising
