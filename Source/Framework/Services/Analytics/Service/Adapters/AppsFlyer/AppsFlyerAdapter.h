#pragma once
// The install-attribution adapter: drives the attribution SDK (customer user id, initialisation with
// the developer key, start once its compliance chain has resolved), sends purchases as "af_purchase",
// and once the analytics service is ready hands the SDK's device id to the maker's analytics. It
// sends nothing in sunset phase 2. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Services/Analytics/Adapters/AbstractAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsflyerCompliance.h"

namespace TovelGames::Framework::Services::Analytics {

// The record sent to the SDK.
struct TVAppsFlyerEvent {
  stavo::AppsFlyerPlatform::EventValues EventValues;
  std::string EventName;
};

class AppsFlyerAdapter final : public AbstractAnalyticsAdapter {
 public:
  static constexpr std::string_view ImplementationId = "AppsFlyer";
  static constexpr std::string_view SceneObjectName = "AppsFlyerSceneComponent";

  AppsFlyerAdapter();
  ~AppsFlyerAdapter() override;

  // Never raised.
  sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) override { return _onSession.Subscribe(handler); }
  bool RemoveOnSessionEnding(sys::SubscriptionId id) override { return _onSession.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) override { return _onSession.Subscribe(handler); }
  bool RemoveOnSessionEnded(sys::SubscriptionId id) override { return _onSession.Unsubscribe(id); }
  sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) override { return _onSession.Subscribe(handler); }
  bool RemoveOnSessionCreated(sys::SubscriptionId id) override { return _onSession.Unsubscribe(id); }

  void Start() override;
  void OnServiceReady() override;
  bool IsFullyiOS14Compliant() const override { return true; }
  void Enable(bool isEnabled) override;
  std::string GetImplementationId() const override { return std::string(ImplementationId); }

  // A TVAppsFlyerEvent, or none in sunset phase 2.
  sys::Object CreateServerRevenueEvent(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  // Only the events the custom token map names.
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) override;
  void AddConfigFromContext(std::string_view, ConfigProducer) override {}
  void RemoveConfigFromContext(std::string_view) override {}
  void DestroyAnalyticsData() override {}

  // "af_purchase" with the currency, the amount in currency units ("1.99") and quantity 1.
  static TVAppsFlyerEvent PurchaseEvent(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters);

  // Registers for remote notifications once the push authorization is initialised, checking once a
  // second until then. Nothing starts it on this platform.
  stavo::Routine IOSNotificationRegister() const;

 private:
  bool SetConfigFromContext();
  void InitializeAppsFlyer();
  void CreateAppsFlyerSceneComponentGO();
  void StartAppsFlyer();
  void SendEventToAppsFlyer(TVAppsFlyerEvent event);

  const stavo::WaitForSeconds _waiter{1.0F};
  std::optional<std::string> _devKey;
  std::optional<std::string> _appId;
  std::optional<bool> _skipiOSNotificationRegistration = false;
  stavo::Ref<stavo::SceneObject> _sceneObject;
  stavo::AppsFlyerCallbacks _appsFlyerSceneComponent;
  std::optional<AnalyticsStringMap> _customEventTokenMap;
  std::shared_ptr<AppsflyerCompliance> _compliance;
  sys::Event<> _onSession;
  // Callbacks that outlive the adapter find it gone.
  std::shared_ptr<AppsFlyerAdapter*> _self;
};

}  // namespace TovelGames::Framework::Services::Analytics
