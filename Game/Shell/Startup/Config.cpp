/*
 * Brings up the game-level services on top of the framework's start and wires what depends on
 * them. Initialize stores the caller's callback and the deployment settings, subscribes
 * InitTVAppCallback and starts TVApp. When the framework reports completion, InitTVAppCallback
 * loads Facebook and the game services, applies the ads setting, starts notifications and finally
 * runs the stored callback. Two function-local statics carry the callback and the settings from
 * the first half to the second.
 */
#include "Game/Shell/Startup/Config.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Game/Core/Configuration/Cost.h"
#include "Game/Core/Menus/ShareImageFile.h"
#include "Game/Shell/Achievements/AchievementProvider.h"
#include "Game/Shell/Achievements/PlovixAchievements.h"
#include "Game/Shell/Ads/AdManager.h"
#include "Game/Shell/Challenge/ChallengeProvider.h"
#include "Game/Shell/GameServices/GooglePlayServicesProvider.h"
#include "Game/Shell/Localization/LocalizationProvider.h"
#include "Game/Shell/Notifications/NotificationProvider.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Game/Shell/Startup/ContextInitializer.h"
#include "Game/Shell/Startup/DeploymentSettings.h"
#include "Game/Shell/Startup/TRVNAttributionContextInitializer.h"
#include "Game/Shell/Store/IAPStoreServiceProvider.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Source/Framework/Core/App/TVApp.h"
#include "Source/Framework/Core/App/TVAppConfig.h"
#include "Source/Framework/Core/Audio/AudioProvider.h"
#include "Source/Framework/Core/Context/ContextInitializerArray.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/AdvertisingService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Finance/FinanceProvider.h"
#include "Source/Framework/Services/Finance/Transactions/TRXFacade.h"
#include "Source/Framework/Services/GameConfig/GameConfigProvider.h"
#include "Source/Framework/Services/HiScore/HSProvider.h"
#include "Source/Framework/Services/Notifications/NotificationService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Social/Facebook/FacebookService.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/StoreService.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;
using Core::Infra::Language;
using Svc::Settings::SettingsType;
// The player's settings are found under their interface: the framework's sound effects, below the
// shell, depend on it.
using Settings = Svc::Settings::ISettings<SettingsType>;

const Core::Logging::Logger& configLogger() { return Core::Logging::Logger::Factory::Create<Config>(); }

// The start-up callback of the first scene, run once the game-level services are loaded.
std::function<void()>& PendingCallback() {
  static std::function<void()> callback;
  return callback;
}

Core::ServiceLocator& Locator() { return Core::ServiceLocator::Instance(); }

// The deployment settings of this start, read from their asset once: the context initialiser and the
// game-level services take theirs from the one reading.
std::optional<DeploymentSettings>& StartSettings() {
  static std::optional<DeploymentSettings> settings;
  return settings;
}

const DeploymentSettings& Deployment() {
  std::optional<DeploymentSettings>& settings = StartSettings();
  // Initialize fills the slot afresh on each start; this load covers a Construct call made without
  // it. The reference returned points into the static, so a later Initialize changes what it
  // refers to.
  if (!settings) settings = DeploymentSettings::Load();
  return *settings;
}

void LoadFacebook() {
  // Facebook goes in a batch of its own, ahead of the game services, and is initialised only when
  // the locator reports it as started.
  Locator().LoadServices(Core::ServiceBatch().Add<Svc::Social::Facebook::IFacebookService>(
      std::make_shared<Svc::Social::Facebook::FacebookService>(std::nullopt, std::nullopt, false)));
  if (Locator().IsServiceStarted(&typeid(Svc::Social::Facebook::IFacebookService))) {
    Locator().GetService<Svc::Social::Facebook::IFacebookService>()->Initialize();
  }
}

void LoadGameServices() {
  // Each service is registered under the interface by which it is looked up: SettingsProvider is
  // found as Settings, not by its own class. The Construct methods return a plain IService, so
  // their results are cast back to the concrete class; if one of them built a different class, its
  // cast would give null.
  Locator().LoadServices(
      Core::ServiceBatch()
          .Add<Settings>(std::make_shared<SettingsProvider>())
          .Add<IChallenge>(std::make_shared<ChallengeProvider>())
          .Add<Core::Audio::IAudio>(std::make_shared<Core::Audio::AudioProvider>())
          .Add<Svc::Localization::ILocalization<Language>>(
              std::dynamic_pointer_cast<LocalizationProvider>(Config::ConstructLocalization()))
          .Add<Svc::HiScore::IHighScore>(std::make_shared<Svc::HiScore::HSProvider>())
          .Add<Svc::Advertising::IAdvertisingService>(std::make_shared<Svc::Advertising::AdvertisingService>())
          .Add<Svc::GameConfig::IGameConfig>(std::make_shared<Svc::GameConfig::GameConfigProvider>())
          .Add<Svc::Finance::IFinance>(std::make_shared<Svc::Finance::FinanceProvider>(&Game::Cost::GetCost))
          .Add<Svc::Store::IStoreService>(std::make_shared<Svc::Store::StoreService>())
          .Add<Svc::Store::IPurchaseHandlerService>(std::make_shared<Svc::Store::PurchaseHandlerService>())
          .Add<Svc::Store::IStore>(std::dynamic_pointer_cast<IAPStoreServiceProvider>(Config::ConstructStore()))
          .Add<IAdManager>(std::make_shared<AdManager>())
          .Add<Svc::Notifications::INotificationService>(std::make_shared<Svc::Notifications::NotificationService>())
          .Add<INotificationProvider>(std::make_shared<NotificationProvider>())
          .Add<Core::IGameService>(std::dynamic_pointer_cast<GooglePlayServicesProvider>(Config::ConstructGameService()))
          .Add<IAchievementProvider>(std::dynamic_pointer_cast<AchievementProvider>(Config::ConstructAchievement())));
}

void ListenToTheAdsSetting() {
  if (!Locator().HasService<Settings>()) return;
  // AddSettingsListener quietly drops a listener for a setting that is not loaded, so this has to
  // follow the settings service's start. The pointer is not kept here, so the listener stays until
  // the settings are destroyed.
  const auto listener = std::make_shared<const std::function<void()>>(&Config::SetAdStatus);
  Locator().GetService<Settings>()->AddSettingsListener(SettingsType::ADS_ENABLED, listener);
  // Listeners are called only by SetSetting, so the stored value is applied once by hand: with
  // ads_enabled stored as false, advertising is disabled here and not at the next change.
  Config::SetAdStatus();
}

// The push token lives in the persistence service, which the framework's core tiers have loaded.
void InitializeNotificationAuthorization() {
  if (!Locator().HasService<Svc::Persistence::IPersistencyService>()) return;
  Core::NotificationAuthorization::BaseNotificationAuthorization::Instance().Initialize(
      Locator().GetService<Svc::Persistence::IPersistencyService>());
}

void StartNotifications() {
  if (!Locator().HasService<INotificationProvider>()) return;
  const auto notifications = Locator().GetService<INotificationProvider>();
  notifications->Init();
  notifications->RegisterNotificationService();
}

}  // namespace

void Config::Initialize(std::function<void()> callback) {
  // The callback, the settings and the subscription all come before TVApp::Init, so they are in
  // place whenever it completes, even within the call.
  PendingCallback() = std::move(callback);
  // Assigned unconditionally, so a second start reads the asset again instead of keeping the
  // earlier settings.
  StartSettings() = DeploymentSettings::Load();
  Core::App::TVApp::OnInitCompleted().Subscribe(&Config::InitTVAppCallback);
  auto initializers = std::make_shared<Core::ContextInitializerArray>(std::vector<std::shared_ptr<Core::IContextInitializer>>{
      std::make_shared<TRVNAttributionContextInitializer>(),
      std::make_shared<ContextInitializer>(Deployment())});
  Core::App::TVApp::Init(Core::App::TVAppConfig(
      APPLICATION_ID, [](auto&, const auto&) {}, [](auto&, const auto&) {}, [](auto&, const auto&) {}, [](auto&) {},
      &Config::DeleteDataFromDevice, std::nullopt, true, "invariant", nullptr, false, std::move(initializers)));
}

void Config::InitTVAppCallback() {
  // The order matters. ListenToTheAdsSetting needs the settings and the advertising service from
  // LoadGameServices; run earlier, it would return without registering anything. The caller's
  // callback comes last, so the first scene finds the services loaded.
  InitializeNotificationAuthorization();
  LoadFacebook();
  LoadGameServices();
  ListenToTheAdsSetting();
  StartNotifications();
  // The slot is emptied before the call, so another completion does not run the same callback
  // twice, and a callback that calls Initialize again does not have its new one wiped. An empty
  // callback is skipped.
  if (auto callback = std::exchange(PendingCallback(), {})) callback();
}

std::shared_ptr<Core::IService> Config::ConstructLocalization() {
  return std::make_shared<LocalizationProvider>(std::vector<Language>{Language::DE, Language::EN, Language::ES, Language::FR,
                                                                      Language::IT, Language::PT_BR, Language::RU, Language::TR});
}

std::shared_ptr<Core::IService> Config::ConstructStore() {
  return std::make_shared<IAPStoreServiceProvider>(std::make_shared<StoreConfig>());
}

std::shared_ptr<Core::IService> Config::ConstructGameService() {
  return std::make_shared<GooglePlayServicesProvider>(Deployment().leaderboardId);
}

std::shared_ptr<Core::IService> Config::ConstructAchievement() {
  return std::make_shared<AchievementProvider>(PlovixAchievements::All(Deployment().gamesProjectPrefix));
}

void Config::SetAdStatus() {
  // Runs at start-up and again whenever ADS_ENABLED is set, reading the value afresh because a
  // listener gets no argument. The settings service must be started by then: GetSettingBool throws
  // when the setting is not loaded.
  const bool enabled = Locator().GetService<Settings>()->GetSettingBool(SettingsType::ADS_ENABLED);
  configLogger().Info(std::string("[SettingChange] Ads enabled status: ") + (enabled ? "ACTIVE" : "PASSIVE"));
  // Without an advertising service the status is logged but not applied.
  if (!Locator().HasService<Svc::Advertising::IAdvertisingService>()) return;
  const auto advertising = Locator().GetService<Svc::Advertising::IAdvertisingService>();
  if (enabled) {
    advertising->Enable();
  } else {
    advertising->Disable();
  }
}

// Every store the game writes (docs/ARCHITECTURE.md lists them): what the services keep is wiped through
// them, the files the game keeps of its own are deleted.
void Config::DeleteDataFromDevice() {
  // Analytics and persistence are fetched without a HasService check, so this relies on the
  // framework having loaded both.
  Locator().GetService<Svc::Analytics::IAnalyticsService>()->DestroyAnalyticsData();
  Locator().GetService<Svc::Persistence::IPersistencyService>()->DeleteAll();
  stavo::Valstash::DeleteAll();
  stavo::Valstash::Save();
  com::tovelgames::wendlow::finance::transactions::TRXFacade::DeleteFiles();
  MenuSystem::ShareImageFile::DeleteAll();
}

}  // namespace Plovix::Shell
