/*
 * Declares static accessors that hand out a framework or game service as a shared pointer, so
 * calling code does not need to include the locator. There is no state here: the class cannot be
 * instantiated, and the locator behind it decides what a call yields. Since a missing service
 * raises an error instead of giving null, callers such as SettingsMenu use the result directly.
 * Scene managers belong to PlovixServiceProvider, whose GetService returns null in the same
 * situation.
 */
#pragma once
// One-line accessors of the process-wide services the game uses, over the framework's service locator.
// Each throws TVException 60400003 (and logs it) when its service is not registered and started.

#include <memory>

#include "Game/Shell/Achievements/IAchievementProvider.h"
#include "Game/Shell/Ads/IAdManager.h"
#include "Game/Shell/Challenge/IChallenge.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/Settings/ISettings.h"
#include "Game/Shell/Settings/SettingsType.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/IStore.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace Plovix::Shell {

// Calls made before the framework has registered and started its services throw, so nothing here
// suits a static initialiser.
class ServiceProvider {
 public:
  ServiceProvider() = delete;

  // Must be available before a RetentionBehaviour wakes, because its tracker keeps its dates and
  // day marks here.
  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> GetDB();
  // A throw from here stops the building of the support mail before any URL is opened.
  static std::shared_ptr<TovelGames::Framework::Services::User::IUserService> GetUserService();
  // GetImplementationById on it picks a single back-end, as RetentionBehaviour does; SettingsMenu
  // calls TrackEvent on the service itself.
  static std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsService> GetAnalytics();
  static std::shared_ptr<TovelGames::Framework::Services::Compliance::IComplianceService> GetComplianceService();
  static std::shared_ptr<TovelGames::Framework::Core::Audio::IAudio> GetAudio();
  // The settings service, registered under its interface so that the framework's sound effects
  // depend on it.
  static std::shared_ptr<TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType>>
  GetSettings();
  static std::shared_ptr<IChallenge> GetChallenge();
  // LanguageMenu builds its buttons from this service's availableLanguages and switches with
  // ChangeLanguage.
  static std::shared_ptr<TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>>
  GetLocalization();
  static std::shared_ptr<TovelGames::Framework::Services::GameConfig::IGameConfig> GetGameConfig();
  static std::shared_ptr<TovelGames::Framework::Services::HiScore::IHighScore> GetHighScore();
  static std::shared_ptr<TovelGames::Framework::Services::Finance::IFinance> GetFinance();
  static std::shared_ptr<IAchievementProvider> GetAchievement();
  static std::shared_ptr<TovelGames::Framework::Services::Store::IPurchaseHandlerService> GetPurchaseHandlerService();
  // RestorePurchases on it answers through a callback, so a menu that calls it must allow for
  // being closed by then.
  static std::shared_ptr<TovelGames::Framework::Services::Store::IStore> GetStore();
  static std::shared_ptr<IAdManager> GetAdManager();
  static std::shared_ptr<TovelGames::Framework::Services::Advertising::IAdvertisingService> GetAdvertising();
  static std::shared_ptr<INotificationProvider> GetNotificationProvider();
  static std::shared_ptr<TovelGames::Framework::Core::IGameService> GetGameService();
  // Nothing registers it in this configuration: the accessor raises the not-found error.
  static std::shared_ptr<TovelGames::Framework::Services::Analytics::Attribution::AttributionService>
  GetAttributionService();

  // Destroys every started service of the locator.
  static void Destroy();
};

}  // namespace Plovix::Shell
