/*
 * Declares a service that lives in three steps: Awake, Start and Destroy. The session flag is
 * settled in Awake, while the install record and the providers exist from Start until Destroy. The
 * providers receive a reference to this service and share its analytics helper, so the service has
 * to outlive any use they make of that reference.
 */
#pragma once
// Records when the app was first installed ("trvn-attribution-app-data", written once per install) and
// hosts the attribution providers: on iOS with self-managed SKAdNetwork, the conversion-value provider;
// on this platform none.

#include <memory>
#include <optional>
#include <vector>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/Attribution/ITRVNAttributionService.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/IAttributionProvider.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionRecords.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionServiceAnalyticsHelper.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class TRVNAttributionService final : public Core::AbstractService, public ITRVNAttributionService {
 public:
  TRVNAttributionService();

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    // These are addresses of members, so they hold only as long as this service does. A new
    // dependency member has to be listed here as well.
    return {&_persistencyService, &_userService, &_analyticsService};
  }

  void Awake() override;
  void Start() override;
  void Destroy() override;

  sys::SubscriptionId AddOnApplicationAttributionSignalSent(SignalSentHandler handler) override {
    return _onApplicationAttributionSignalSent.Subscribe(std::move(handler));
  }
  bool RemoveOnApplicationAttributionSignalSent(sys::SubscriptionId id) override {
    return _onApplicationAttributionSignalSent.Unsubscribe(id);
  }
  // Reads false until Awake has asked the user service.
  bool IsFirstInstallSession() const override { return _isFirstInstallSession; }
  // Answers -1 before Start and after Destroy, when no record is held.
  std::int64_t GetFirstInstallTimestamp() const override;
  void RegisterAttributionEvent(std::string_view providerId, std::string_view eventKey,
                                const sys::Object& defaultEventValue) override;
  void SendAttributionEvent(std::string_view eventKey, const std::optional<AnalyticsObjectMap>& parameters) override;

  // Returns a reference to the member itself, so a caller that keeps it sees the record appear in
  // Start and vanish in Destroy.
  const std::optional<TRVNAppAttributionData>& AppAttributionData() const { return _appAttributionData; }
  // Registers a provider under its id; a later one with the same id replaces it.
  void AddAttributionProvider(std::shared_ptr<IAttributionProvider> provider);

 private:
  void AddProviders();
  void PrepareAppAttributionData();
  bool Persist(const TRVNAppAttributionData& data);

  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<IAnalyticsService> _analyticsService;
  // Keyed by the id each provider reports. Start, Destroy and sending walk this map, so a provider
  // added after Start receives events but is not woken or started by this service.
  sys::OrderedMap<std::string, std::shared_ptr<IAttributionProvider>> _attributionProviders;
  std::optional<TRVNAppAttributionData> _appAttributionData;
  bool _isFirstInstallSession = false;
  IOS14SKANManagedByProvider ios14SKANAttributionManagedBy = IOS14SKANManagedByProvider::TV_CUSTOM;
  // Created in the constructor, so it is never null when providers are built, although it has no
  // analytics service until Start.
  std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> _analytics;
  sys::Event<const ITRVNAttributionService&, const std::string&> _onApplicationAttributionSignalSent;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
