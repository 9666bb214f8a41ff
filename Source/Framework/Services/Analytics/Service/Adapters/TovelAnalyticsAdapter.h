#pragma once
// The analytics adapter in front of the maker's analytics SDK: builds the SDK's configuration from the
// analytics context, the compliance services and the user id, starts the SDK, forwards events and
// revenue, relays the SDK's session events, and turns implementation events into SDK calls, sending
// once-only events at most once per install (unless a re-send date is configured for them).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/OrderedMap.h"
#include "Source/Framework/Services/Analytics/Adapters/AbstractAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/AnalyticsImplementationEvent.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Analytics {

class TovelAnalyticsAdapter final : public AbstractAnalyticsAdapter {
 public:
  static constexpr std::string_view ImplementationId = "TovelAnalytics";
  static constexpr std::string_view AttributionSentDBKey = "AttributionSent";
  static constexpr std::string_view EventSentDBKeyFormat = "EventSent_{0}";
  // Event name → the date from which a once-only event may be sent once more.
  using RevokeEventPersistencyMap = sys::OrderedMap<std::string, sys::DateTime>;

  // The user service may be none.
  TovelAnalyticsAdapter(std::shared_ptr<Persistence::IPersistencyService> db,
                        std::shared_ptr<User::IUserService> userService,
                        std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> coreComplianceService);
  ~TovelAnalyticsAdapter() override;

  sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) override;
  bool RemoveOnSessionEnding(sys::SubscriptionId id) override;
  sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) override;
  bool RemoveOnSessionEnded(sys::SubscriptionId id) override;
  sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) override;
  bool RemoveOnSessionCreated(sys::SubscriptionId id) override;

  void SetService(IAnalyticsService* newService) override;
  void Start() override;
  void Destroy() override;

  // The SDK's event record (an SDK::Event), or none.
  sys::Object CreateServerRevenueEvent(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) override;
  void AddConfigFromContext(std::string_view key, ConfigProducer data) override;
  void RemoveConfigFromContext(std::string_view key) override;
  void DestroyAnalyticsData() override;
  void Enable(bool isEnabled) override;
  std::string GetImplementationId() const override { return std::string(ImplementationId); }

  const std::shared_ptr<SDK::TAConfig>& Config() const { return _config; }

 private:
  void SetupAttribution();
  bool SetConfigFromContext();
  void OnImplementationEventReceived(const std::shared_ptr<const AnalyticsImplementationEvent>& ev);
  bool ShouldRevokePersistency(const std::string& eventName);
  void SaveRevokePersistency(const std::string& eventName);
  static std::string RevokeDateKey(const std::string& eventName);
  void OnAppleAppTrackingTransparencyConsentChanged(CoreCompliance::AppTrackingAuthorizationStatus status);
  void UnsubscribeFromSdk();

  std::shared_ptr<SDK::TAConfig> _config;
  std::shared_ptr<Persistence::IPersistencyService> _db;
  std::shared_ptr<User::IUserService> _userService;
  std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> _coreComplianceService;
  RevokeEventPersistencyMap _revokeEventPersistencyDict;
  sys::Event<> _onSessionEnding;
  sys::Event<> _onSessionEnded;
  sys::Event<> _onSessionCreated;
  std::optional<sys::SubscriptionId> _implementationEventSubscription;
  std::optional<sys::SubscriptionId> _consentSubscription;
  std::optional<sys::SubscriptionId> _sdkSessionEnding;
  std::optional<sys::SubscriptionId> _sdkSessionEnded;
  std::optional<sys::SubscriptionId> _sdkSessionCreated;
  // Posted handlers that outlive the adapter find it gone.
  std::shared_ptr<TovelAnalyticsAdapter*> _self;
};

}  // namespace TovelGames::Framework::Services::Analytics
