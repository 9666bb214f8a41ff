/*
 * Start reads the settings, gives the SDK the customer user id and creates a scene object, whose
 * installer gets a callback that leads to StartAppsFlyer; that initialises the SDK and leaves its
 * start to the compliance chain. Purchases and custom events both become a TVAppsFlyerEvent and
 * leave through SendEventToAppsFlyer. Phase 2 is asked for again on each of these paths instead of
 * being remembered, so a change during the session takes effect with the next event. Callbacks
 * given to the scene component reach the adapter only through the shared cell _self.
 */
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAdapter.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeRegistry.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/NotificationAuthorization/BaseNotificationAuthorization.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/AppsFlyerSceneComponentInstaller.h"
#include "Source/Framework/Services/Analytics/SDK/TAnalytics.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAdapterConsts.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/SendAppsFlyerAttributionIdToTorvaneTask.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Keys = AppsFlyerAdapterConsts;

bool IsPhase2() { return Compliance::SunsetActivation::IsPhase2(); }

// Hundredths as currency units with two decimals, without floating-point text.
std::string CurrencyUnits(std::int32_t amount) {
  // Widened to 64 bits first, because the magnitude of the smallest 32-bit value does not fit in
  // 32 bits. 199 gives "1.99" and -5 gives "-0.05"; the sign is written separately since the whole
  // part, 0, cannot carry it.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(amount));
  const std::int64_t cents = magnitude % 100;
  return std::string(amount < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + (cents < 10 ? "0" : "") +
         std::to_string(cents);
}

// Holds only what outlives the adapter (its logger, a copy of its wait), so the adapter may go first.
stavo::Routine RegisterForNotifications(const Core::Logging::Logger& logger, stavo::WaitForSeconds waiter) {
  logger.Debug("Waiting to registration for iOS Notifications");
  while (true) {
    // Fetched anew on each pass, so no reference is kept across the wait.
    auto& authorization = Core::NotificationAuthorization::BaseNotificationAuthorization::Instance();
    if (authorization.IsInitialized()) {
      logger.Debug("Registerting for iOS Notifications");
      authorization.Register();
      co_return;
    }
    co_yield waiter;
  }
}

}  // namespace

AppsFlyerAdapter::AppsFlyerAdapter() : _self(std::make_shared<AppsFlyerAdapter*>(this)) {}

// Releasing the shared pointer alone would not do: a callback that has locked its weak pointer
// keeps the cell alive, and must read null there instead of the address of a destroyed adapter.
AppsFlyerAdapter::~AppsFlyerAdapter() { *_self = nullptr; }

void AppsFlyerAdapter::Start() {
  _isReady = SetConfigFromContext();
  if (!_isReady) return;
  // _isReady is already true here, so in phase 2 the adapter counts as ready although the SDK is
  // not started.
  if (IsPhase2()) {
    logger().Warn("Appsflyer cannot send any data while Sunset Phase 2 in-place.");
    return;
  }
  InitializeAppsFlyer();
}

bool AppsFlyerAdapter::SetConfigFromContext() {
  if (!Core::Context::GetInstance().HasContext(AnalyticsServiceConsts::Context::Name)) {
    logger().Fatal("The context 'AnalyticsService' is not defined. AppsFlyerAdapter will not be initialized.");
    return false;
  }
  // The chain stops at the first read that returns false and leaves the later fields as they were.
  // The developer key is the one required setting, and StartAppsFlyer dereferences it without a
  // check. The base class is named because this method's own name hides the base overloads.
  return AbstractAnalyticsAdapter::SetConfigFromContext(_devKey, Keys::KeyAppsFlyerDevKey, ConfigOptions::Required) &&
         AbstractAnalyticsAdapter::SetConfigFromContext(_appId, Keys::KeyAppsFlyerAppId, ConfigOptions::Nullable) &&
         AbstractAnalyticsAdapter::SetConfigFromContext(_customEventTokenMap, Keys::KeyCustomEventTokenMap,
                                                        ConfigOptions::Nullable) &&
         SetConfigBoolFromContext(_skipiOSNotificationRegistration, Keys::KeySkipiOSNotificationRegistration,
                                  ConfigOptions::Nullable);
}

void AppsFlyerAdapter::InitializeAppsFlyer() {
  logger().Debug("STARTING APPSFLYER ADAPTER!");
  SDK::TAnalytics::SetAttributionIdField(std::string(Keys::InternalImpl::AttributionIdField));
  // Stays empty when no user service is registered; the SDK is told so in either case, ahead of
  // InitSDK.
  std::optional<std::string> userId;
  if (Core::ServiceLocator::Instance().HasService<User::IUserService>()) {
    userId = Core::ServiceLocator::Instance().GetService<User::IUserService>()->GetUserId();
  }
  stavo::AppsFlyerPlatform::Shared().SetCustomerUserId(std::move(userId));
  CreateAppsFlyerSceneComponentGO();
}

void AppsFlyerAdapter::CreateAppsFlyerSceneComponentGO() {
  // A repeated call keeps the existing object and its callbacks and only runs the start again.
  if (_sceneObject) {
    StartAppsFlyer();
    return;
  }
  _sceneObject = stavo::Engine::Current().CreateObject(std::string(SceneObjectName));
  // The installer is found by name at run time and may not be registered; the SDK then starts with
  // the default, unassigned callbacks.
  const auto install = sys::TypeRegistry::Process().FindStaticOperation<AppsFlyerSceneComponentInstaller::Signature>(
      AppsFlyerSceneComponentInstaller::TypeName, AppsFlyerSceneComponentInstaller::OperationName);
  if (!install) {
    logger().Error("No scene component receives the attribution SDK's callbacks; starting without one.");
    StartAppsFlyer();
    return;
  }
  const std::weak_ptr<AppsFlyerAdapter*> self(_self);
  const auto adapter = [self]() -> IAnalyticsAdapter* {
    const auto alive = self.lock();
    return alive ? *alive : nullptr;
  };
  // StartAppsFlyer passes _appsFlyerSceneComponent to InitSDK, and the member is assigned only
  // when install returns, so the start callback must come after that for the SDK to receive these
  // callbacks.
  _appsFlyerSceneComponent = install(*_sceneObject.Get(), adapter, [self] {
    if (const auto alive = self.lock(); alive && *alive) (*alive)->StartAppsFlyer();
  });
}

void AppsFlyerAdapter::StartAppsFlyer() {
  try {
    logger().Debug("Appsflyer will start once compliance resolves");
    stavo::AppsFlyerPlatform::Shared().InitSDK(*_devKey, _appId, _appsFlyerSceneComponent);
    _compliance = std::make_shared<AppsflyerCompliance>();
    // Registered before Initialize, so that a chain that resolves during that call still starts
    // the SDK.
    _compliance->WhenResolved([this] {
      stavo::AppsFlyerPlatform::Shared().StartSDK();
      logger().Debug("Starting the Appsflyer SDK has completed... ");
    });
    _compliance->Initialize();
  } catch (...) {
    // Stops whatever the set-up throws, so a failing SDK does not break the caller's own start.
    logger().Error("AppsFlyer couldn't be initialized due to an exception.", std::current_exception());
  }
}

void AppsFlyerAdapter::OnServiceReady() {
  // The task is given no reference to the adapter, so its retries do not depend on the adapter's
  // lifetime.
  Core::FrameControlledTaskManager::GlobalInstance()->Push(std::make_shared<SendAppsFlyerAttributionIdToTorvaneTask>(),
                                                           "OnServiceReady");
}

stavo::Routine AppsFlyerAdapter::IOSNotificationRegister() const { return RegisterForNotifications(logger(), _waiter); }

void AppsFlyerAdapter::Enable(bool) {
  logger().Debug("AppsFlyer is fully iOS 14 compliant. So no need for enabling or disabling.");
}

// Of the parameters only the currency code is used; the rest are not sent. An amount of 199
// becomes an "af_revenue" of "1.99".
TVAppsFlyerEvent AppsFlyerAdapter::PurchaseEvent(std::int32_t amount,
                                                 const std::optional<AnalyticsStringMap>& parameters) {
  TVAppsFlyerEvent event;
  event.EventName = "af_purchase";
  event.EventValues.Set("af_currency", GetIsoCurrencyCode(parameters));
  event.EventValues.Set("af_revenue", CurrencyUnits(amount));
  event.EventValues.Set("af_quantity", "1");
  return event;
}

// Builds the same record as TrackRevenue but returns it to the caller instead of sending it.
sys::Object AppsFlyerAdapter::CreateServerRevenueEvent(std::int32_t amount,
                                                       const std::optional<AnalyticsStringMap>& parameters) {
  if (IsPhase2()) return sys::Object();
  return sys::Object(PurchaseEvent(amount, parameters));
}

void AppsFlyerAdapter::TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) {
  if (IsPhase2()) return;
  SendEventToAppsFlyer(PurchaseEvent(amount, parameters));
}

void AppsFlyerAdapter::TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) {
  if (IsPhase2()) return;
  if (!_customEventTokenMap) {
    logger().Debug("CustomEventTokenMap is not defined for this adapter.");
    return;
  }
  // The map serves purely as a list of permitted names: the value stored under the name is not
  // read, and the event goes out under the name it came with.
  if (!_customEventTokenMap->Contains(std::string(eventName))) {
    logger().Debug("Event '" + std::string(eventName) + "' is not defined for this adapter.");
    return;
  }
  TVAppsFlyerEvent event;
  event.EventName = std::string(eventName);
  if (eventData) {
    // A key without a value is sent with an empty string, so the key itself is not lost.
    for (const auto& [key, value] : *eventData) event.EventValues.Set(key, value.value_or(std::string()));
  }
  SendEventToAppsFlyer(std::move(event));
}

// Both tracking methods end here, which makes this the last phase 2 check before the SDK. The
// event is taken by value so that its name and values can be moved out.
void AppsFlyerAdapter::SendEventToAppsFlyer(TVAppsFlyerEvent event) {
  if (IsPhase2()) return;
  stavo::AppsFlyerPlatform::Shared().SendEvent(std::move(event.EventName), std::move(event.EventValues));
}

}  // namespace TovelGames::Framework::Services::Analytics
