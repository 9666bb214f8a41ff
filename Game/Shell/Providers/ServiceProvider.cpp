/*
 * Forwards each accessor to the framework's ServiceLocator, with the service type as the lookup
 * key. Nothing is cached here: each call asks the locator's instance again, so a caller gets what
 * is registered at that moment. The result is a shared_ptr, so the caller has its own share of the
 * service for as long as it holds the pointer. The menus and the retention code reach their
 * services through here, so the locator has to be filled before they run.
 */
#include "Game/Shell/Providers/ServiceProvider.h"

#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceLocator;

}  // namespace

// RetentionBehaviour hands this to its tracker for the install and pause dates, and SettingsMenu
// calls PersistData on it after the sound toggle.
std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> ServiceProvider::GetDB() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Persistence::IPersistencyService>();
}

std::shared_ptr<TovelGames::Framework::Services::User::IUserService> ServiceProvider::GetUserService() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::User::IUserService>();
}

std::shared_ptr<TovelGames::Framework::Services::Compliance::IComplianceService> ServiceProvider::GetComplianceService() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Compliance::IComplianceService>();
}

std::shared_ptr<IChallenge> ServiceProvider::GetChallenge() { return ServiceLocator::Instance().GetService<IChallenge>(); }

// SettingsMenu reads and flips the notification switch through this provider, not through
// GetSettings.
std::shared_ptr<INotificationProvider> ServiceProvider::GetNotificationProvider() {
  return ServiceLocator::Instance().GetService<INotificationProvider>();
}

std::shared_ptr<TovelGames::Framework::Core::IGameService> ServiceProvider::GetGameService() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Core::IGameService>();
}

std::shared_ptr<TovelGames::Framework::Services::Analytics::Attribution::AttributionService>
ServiceProvider::GetAttributionService() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Analytics::Attribution::AttributionService>();
}

// RetentionBehaviour does not send through this service itself: it asks it for one adapter by id.
std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsService> ServiceProvider::GetAnalytics() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Analytics::IAnalyticsService>();
}

std::shared_ptr<TovelGames::Framework::Core::Audio::IAudio> ServiceProvider::GetAudio() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Core::Audio::IAudio>();
}

std::shared_ptr<TovelGames::Framework::Services::GameConfig::IGameConfig> ServiceProvider::GetGameConfig() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::GameConfig::IGameConfig>();
}

std::shared_ptr<TovelGames::Framework::Services::HiScore::IHighScore> ServiceProvider::GetHighScore() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::HiScore::IHighScore>();
}

std::shared_ptr<TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType>>
ServiceProvider::GetSettings() {
  // The enumeration is part of the key: ISettings over another enumeration would be another type
  // and so another lookup.
  return ServiceLocator::Instance()
      .GetService<TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType>>();
}

std::shared_ptr<TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>>
ServiceProvider::GetLocalization() {
  // As with GetSettings, the Language argument belongs to the looked-up type, so it must match the
  // one used at registration.
  return ServiceLocator::Instance()
      .GetService<TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>>();
}

std::shared_ptr<TovelGames::Framework::Services::Finance::IFinance> ServiceProvider::GetFinance() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Finance::IFinance>();
}

std::shared_ptr<IAchievementProvider> ServiceProvider::GetAchievement() {
  return ServiceLocator::Instance().GetService<IAchievementProvider>();
}

std::shared_ptr<TovelGames::Framework::Services::Store::IPurchaseHandlerService>
ServiceProvider::GetPurchaseHandlerService() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Store::IPurchaseHandlerService>();
}

// Looked up separately from GetPurchaseHandlerService, so finding one of the two says nothing
// about the other.
std::shared_ptr<TovelGames::Framework::Services::Store::IStore> ServiceProvider::GetStore() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Store::IStore>();
}

std::shared_ptr<IAdManager> ServiceProvider::GetAdManager() { return ServiceLocator::Instance().GetService<IAdManager>(); }

std::shared_ptr<TovelGames::Framework::Services::Advertising::IAdvertisingService> ServiceProvider::GetAdvertising() {
  return ServiceLocator::Instance().GetService<TovelGames::Framework::Services::Advertising::IAdvertisingService>();
}

// Acts on the shared locator, so it reaches code that uses the locator directly and not just
// callers of this class.
void ServiceProvider::Destroy() { ServiceLocator::Instance().Destroy(); }

}  // namespace Plovix::Shell
