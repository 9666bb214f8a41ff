/*
 * Declares a service that takes its adapters through Awake and Start before it reports ready, and
 * sends tracking calls on to them only after that. Data moves both ways: tracking calls go out to
 * the adapters, while PublishEvent brings provider payloads in, keeps them by implementation id
 * and passes the event to subscribers once the service is ready. The attribution adapter may enter
 * the list during boot or long after it, so code that walks the list has to expect it to grow.
 */
#pragma once
// The application's single analytics facade: fans every call out to its adapters in list order. The
// attribution back-end is locked across launches, and its adapter joins only after the age gate.
// Main thread, except the callback lists, which any thread may change.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/ATTAttributionAdapterRunMode.h"
#include "Source/Framework/Services/Analytics/IAnalyticsContextConfig.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Analytics/Service/AnalyticsServiceSetup.h"

namespace TovelGames::Framework::Services::Analytics {

class AnalyticsService final : public Core::AbstractService, public IAnalyticsService, public IAnalyticsContextConfig {
 public:
  // None makes the default list in Awake.
  explicit AnalyticsService(std::optional<AnalyticsAdapters> implementations = std::nullopt);
  // Takes the factories and the age gate from outside, so a caller such as a test can boot the
  // service without a real SDK behind it.
  AnalyticsService(std::optional<AnalyticsAdapters> implementations, AnalyticsServiceSetup setup);
  ~AnalyticsService() override;

  // The slots point into this object and must not be used once it is gone. A new dependency member
  // has to be added here as well, or it is not among the slots handed out.
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_db, &_userService, &_coreComplianceService};
  }

  void Awake() override;
  void Start() override;
  void Destroy() override;

  // A handler hears only of events published while the service is ready; earlier ones are not
  // replayed, though their payloads can still be read through the getters below.
  sys::SubscriptionId AddImplementationEventDelegate(ImplementationEventHandler handler) override;
  bool RemoveImplementationEventDelegate(sys::SubscriptionId id) override;
  // Subscribes on the adapters in the list at the time of the call. One that joins later, such as
  // the attribution adapter, does not reach this handler.
  sys::SubscriptionId AddOnSessionEnding(SessionHandler handler) override;
  bool RemoveOnSessionEnding(sys::SubscriptionId id) override;
  sys::SubscriptionId AddOnSessionEnded(SessionHandler handler) override;
  bool RemoveOnSessionEnded(sys::SubscriptionId id) override;
  sys::SubscriptionId AddOnSessionCreated(SessionHandler handler) override;
  bool RemoveOnSessionCreated(sys::SubscriptionId id) override;

  Core::Infra::Environment Environment() const override { return _environment; }
  // Stays false when the analytics context is undefined or an adapter is not ready after its
  // Start; tracking calls then log an error and reach no adapter.
  bool IsReady() const override { return _isReady; }

  // Asks the one adapter with this id, not the whole list, and gives a null object for an empty or
  // unknown id.
  sys::Object CreateServerRevenueEvent(std::string_view implementation, std::int32_t amount,
                                       const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) override;
  void TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) override;
  // Stores a conversion or app-open payload even before the service is ready, since a provider may
  // answer during boot; only the delivery to handlers waits for readiness.
  void PublishEvent(const std::shared_ptr<const AnalyticsImplementationEvent>& ev) override;
  void DestroyAnalyticsData() override;
  std::optional<AnalyticsObjectMap> GetTrackingProviderConversionPayload(std::string_view implementationId) override;
  std::optional<AnalyticsObjectMap> GetTrackingProviderAppOpenAttributionPayload(
      std::string_view implementationId) override;
  // Matches the id exactly, letter case included, and gives null for an adapter that has not
  // joined yet.
  std::shared_ptr<IAnalyticsAdapter> GetImplementationById(std::string_view id) override;

  // Payload extras every adapter adds to its events.
  void AddConfigFromContext(std::string_view key, ValueFunction data) override;
  void RemoveConfigFromContext(std::string_view key) override;

 private:
  enum class SessionEvent { Ending, Ended, Created };
  // The id is the adapter's own, not the one the caller holds. The weak pointer does not keep the
  // adapter alive, so it must be locked and checked before use.
  struct AdapterSubscription {
    std::weak_ptr<IAnalyticsAdapter> adapter;
    sys::SubscriptionId id;
  };

  // Returns a copy, so callers can walk the adapters without holding _lock. std::mutex is not
  // recursive: an adapter that called back into the service under the lock would deadlock.
  AnalyticsAdapters Snapshot() const;
  bool HasImplementation(std::string_view id) const;
  sys::SubscriptionId AddSessionHandler(SessionEvent event, SessionHandler handler);
  bool RemoveSessionHandler(sys::SubscriptionId id);

  void SetConfigFromContext();
  void SetupTrackingAttributionProvider();
  void AddActiveAttributionAdapter(const std::shared_ptr<IAnalyticsAdapter>& adapter);
  void AddActiveAttributionAdapterInstanceToImplementations(const std::shared_ptr<IAnalyticsAdapter>& adapter);
  // The passes over the list are over by then, so the newcomer gets SetService, Awake, Start and
  // OnServiceReady on its own.
  void AddImplementationAfterInit(const std::shared_ptr<IAnalyticsAdapter>& newAdapter);
  void AppleAppTransparencyTrackingStatusChangeListener(CoreCompliance::AppTrackingAuthorizationStatus status);
  void OnAdapterFailureEvent(const Persistence::AdapterFailedEventArgs& args);
  bool CheckIfReady() const;

  AnalyticsServiceSetup _setup;
  sys::Event<const std::shared_ptr<const AnalyticsImplementationEvent>&> _implementationEventDelegate;
  Core::ServiceDependency<Persistence::IPersistencyService> _db;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<CoreCompliance::ITRVNCoreComplianceService> _coreComplianceService;
  std::string _activeAttributionImplementationId;
  ATTAttributionAdapterRunMode _attAttributionAdapterRunMode = ATTAttributionAdapterRunMode::Normal;
  std::optional<bool> _forceToUseOlderVersionOfAttributionProvider;
  // One map for each kind of payload, so an app-open payload leaves the conversion payload of the
  // same id untouched.
  sys::OrderedMap<std::string, AnalyticsObjectMap> _trackingProviderConversionPayload;
  sys::OrderedMap<std::string, AnalyticsObjectMap> _trackingProviderAppOpenAttributionPayload;
  // Has no initial value here, so construction must set it before anything reads it.
  bool _hasImplementations;
  bool _isReady = false;
  bool _serviceAwakeCompleted = false;
  bool _serviceStartCompleted = false;
  Core::Infra::Environment _environment = Core::Infra::Environment::Unknown;

  // Guards the adapter list and the session subscriptions, which other threads may reach.
  mutable std::mutex _lock;
  AnalyticsAdapters _implementations;
  std::uint64_t _lastSessionSubscription = 0;
  // Pairs the id given to the caller with the event and the subscriptions made on the adapters, so
  // that one id can undo them all.
  std::vector<std::pair<sys::SubscriptionId, std::pair<SessionEvent, std::vector<AdapterSubscription>>>>
      _sessionSubscriptions;

  std::optional<sys::SubscriptionId> _consentSubscription;
  std::optional<sys::SubscriptionId> _adapterFailedSubscription;
  // Age-gate callbacks that outlive the service find it gone.
  std::shared_ptr<AnalyticsService*> _self;
};

}  // namespace TovelGames::Framework::Services::Analytics
