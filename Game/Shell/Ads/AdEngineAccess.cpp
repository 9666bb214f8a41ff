/*
 * Looks up the advertising service and runs actions on it once its engine has started. With no
 * service, Advertising returns null and WhenEngineStarted drops the action.
 */
#include "Game/Shell/Ads/AdEngineAccess.h"

#include <utility>

#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell::AdEngineAccess {

namespace Ads = TovelGames::Framework::Services::Advertising;

std::shared_ptr<Ads::IAdvertisingService> Advertising() {
  if (!TovelGames::Framework::Core::ServiceLocator::Instance().HasService<Ads::IAdvertisingService>()) return nullptr;
  return ServiceProvider::GetAdvertising();
}

void WhenEngineStarted(std::function<void(Ads::IAdvertisingService& service)> action) {
  const auto service = Advertising();
  if (!service) return;
  // The guard's callback holds only a weak reference, so it does not keep the service alive while
  // it waits.
  std::weak_ptr<Ads::IAdvertisingService> weakService = service;
  service->CreateGuardInitializationZone([weakService, action = std::move(action)](bool isInitialized) {
    if (!isInitialized) return;
    if (const auto started = weakService.lock()) action(*started);
  });
}

}  // namespace Plovix::Shell::AdEngineAccess
