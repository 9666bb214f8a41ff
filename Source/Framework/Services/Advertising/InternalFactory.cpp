#include "Source/Framework/Services/Advertising/InternalFactory.h"

#include "Source/Framework/Services/Advertising/QADE/QADEInternal.h"

namespace TovelGames::Framework::Services::Advertising {

namespace {

// The facade does not start the engine yet, and a facade whose start never reports would keep the
// game's ad guards waiting for ever: until it does, the product makes none and the adapter reports the
// engine as not available. Without a facade no consent is ever handed to the engine either.
stavo::Ref<QADE::Engine::IQADEManager> NoFacadeYet() { return {}; }
QADE::Engine::IConsentManager* NoConsentManagerYet() { return nullptr; }

}  // namespace

std::shared_ptr<IAdvertisingInternal> InternalFactory::Create(IAdvertisingService& service) {
  return std::make_shared<QADE::QADEInternal>(service, &NoFacadeYet, &NoConsentManagerYet);
}

}  // namespace TovelGames::Framework::Services::Advertising
