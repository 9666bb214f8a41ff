/*
 * Fans analytics calls out to a list of adapters and decides which attribution adapter joins that
 * list. Awake reads the context, settles the attribution id, gathers the adapters and wakes them;
 * Start then starts them and opens the service for tracking. An attribution adapter may come
 * later, once the age gate or a change of tracking consent lets it in, and
 * AddImplementationAfterInit takes it through the steps it missed. The list is guarded by _lock,
 * and tracking calls work on a copy of it from Snapshot.
 */
#include "Source/Framework/Services/Analytics/Service/AnalyticsService.h"

#include <algorithm>
#include <utility>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Services/Analytics/Adapters/MockAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/Events/EventTypes.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/Service/InconsistencyEventData.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Consts = AnalyticsServiceConsts;
using CoreCompliance::AppTrackingAuthorizationStatus;

constexpr std::string_view NotReady =
    "You cannot use this service, because it is not ready. Please make sure that is properly booted.";
// 1 August 2021 for the only valid attribution back-end, the epoch for any other.
constexpr std::int64_t AppsFlyerEffectiveDate = 1627776000;

std::int64_t GetEffectiveDateOfImplementation(std::string_view id) {
  return id == Consts::Internal::DefaultTrackingAttributionImplementation ? AppsFlyerEffectiveDate : 0;
}

// Returns a copy, so a payload already handed out does not change when PublishEvent stores a newer
// one. No entry gives nullopt, which is distinct from a stored but empty payload.
std::optional<AnalyticsObjectMap> FindPayload(const sys::OrderedMap<std::string, AnalyticsObjectMap>& payloads,
                                              std::string_view id) {
  const AnalyticsObjectMap* payload = payloads.Find(std::string(id));
  if (!payload) return std::nullopt;
  return *payload;
}

}  // namespace

AnalyticsService::AnalyticsService(std::optional<AnalyticsAdapters> implementations)
    : AnalyticsService(std::move(implementations), AnalyticsServiceSetup::Default()) {}

// Passing nullopt lets Awake build the default adapters, whereas an empty list counts as given and
// gets no defaults.
AnalyticsService::AnalyticsService(std::optional<AnalyticsAdapters> implementations, AnalyticsServiceSetup setup)
    : _setup(std::move(setup)),
      _activeAttributionImplementationId(Consts::Internal::DefaultTrackingAttributionImplementation),
      _hasImplementations(implementations.has_value()),
      _implementations(implementations ? std::move(*implementations) : AnalyticsAdapters{}),
      _self(std::make_shared<AnalyticsService*>(this)) {
  logger().Info("Initializing AnalyticsService...");
}

// Nulls the _self cell first, so an age-gate callback that has already locked it sees that the
// service is gone. The two subscriptions capture this and therefore have to be removed here.
AnalyticsService::~AnalyticsService() {
  *_self = nullptr;
  if (_consentSubscription && _coreComplianceService) {
    _coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged().Unsubscribe(*_consentSubscription);
  }
  if (_adapterFailedSubscription && _db) _db->RemoveOnAdapterFailed(*_adapterFailedSubscription);
}

// The settings come first, because SetupTrackingAttributionProvider works from the requested id
// read there. If the context is absent, the method returns before any adapter is woken and
// _serviceAwakeCompleted stays false, which makes Start do nothing.
void AnalyticsService::Awake() {
  SetConfigFromContext();
  SetupTrackingAttributionProvider();
  if (_coreComplianceService) {
    _consentSubscription = _coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged().Subscribe(
        [this](const CoreCompliance::ITRVNCoreComplianceService*, AppTrackingAuthorizationStatus status) {
          AppleAppTransparencyTrackingStatusChangeListener(status);
        });
  }
  // The defaults are built outside the lock, and only the swap of the list is guarded. The flag
  // set afterwards keeps another Awake from building them again.
  if (!_hasImplementations) {
    AnalyticsAdapters defaults;
    if (_setup.createDefaultAdapters) {
      defaults = _setup.createDefaultAdapters(_db.Get(), _userService.Get(), _coreComplianceService.Get());
    }
    const std::lock_guard guard(_lock);
    _implementations = std::move(defaults);
    _hasImplementations = true;
  }
  std::shared_ptr<IAnalyticsAdapter> attribution =
      _setup.createAttributionAdapter ? _setup.createAttributionAdapter(_activeAttributionImplementationId) : nullptr;
  if (attribution) {
    // An adapter that is not fully compliant goes on to the run mode check at once. A compliant
    // one is held back only while the device supports tracking consent and the user has not
    // decided; the consent listener picks it up after the decision.
    if (!attribution->IsFullyiOS14Compliant()) {
      AddActiveAttributionAdapter(attribution);
    } else if (!_coreComplianceService || !_coreComplianceService->IsAppleAppTrackingSupportedOnCurrentDevice() ||
               _coreComplianceService->AppleAppTrackingTransparencyUserConsentStatus() !=
                   AppTrackingAuthorizationStatus::NotDetermined) {
      AddActiveAttributionAdapter(attribution);
    }
  }
  if (_db) {
    _adapterFailedSubscription = _db->AddOnAdapterFailed(
        [this](Persistence::IPersistencyService&, const Persistence::AdapterFailedEventArgs& args) {
          OnAdapterFailureEvent(args);
        });
  }
  if (!Core::Context::GetInstance().HasContext(Consts::Context::Name)) {
    logger().Fatal(Consts::ContextNotDefined);
    return;
  }
  SetConfigFromContext();
  // SetService comes before Awake, so an adapter already knows its service when it wakes. The
  // Tovel adapter also subscribes to implementation events in that call.
  for (const auto& adapter : Snapshot()) {
    adapter->SetService(this);
    adapter->Awake();
  }
  // From here on, an adapter let in by the age gate is woken by AddImplementationAfterInit instead
  // of the loop above.
  _serviceAwakeCompleted = true;
}

void AnalyticsService::Start() {
  // Adapters that were never woken are not started either, so the service stays not ready.
  if (!_serviceAwakeCompleted) return;
  // One copy serves both loops, so OnServiceReady goes to exactly the adapters that were started
  // here.
  const AnalyticsAdapters adapters = Snapshot();
  for (const auto& adapter : adapters) {
    adapter->Start();
    // A single adapter that is not ready ends the start: those after it are not started, none gets
    // OnServiceReady, and _isReady is not set, so tracking calls are refused.
    if (!adapter->IsReady()) {
      logger().Fatal("'" + adapter->GetImplementationId() + "' AnalyticsAdapter is not ready. Please check the Config.");
      return;
    }
  }
  // Set before the OnServiceReady calls, so adapters can already track from inside them.
  _isReady = true;
  for (const auto& adapter : adapters) adapter->OnServiceReady();
  _serviceStartCompleted = true;
}

void AnalyticsService::Destroy() {
  for (const auto& adapter : Snapshot()) adapter->Destroy();
}

sys::SubscriptionId AnalyticsService::AddImplementationEventDelegate(ImplementationEventHandler handler) {
  return _implementationEventDelegate.Subscribe(std::move(handler));
}

bool AnalyticsService::RemoveImplementationEventDelegate(sys::SubscriptionId id) {
  return _implementationEventDelegate.Unsubscribe(id);
}

sys::SubscriptionId AnalyticsService::AddOnSessionEnding(SessionHandler handler) {
  return AddSessionHandler(SessionEvent::Ending, std::move(handler));
}
bool AnalyticsService::RemoveOnSessionEnding(sys::SubscriptionId id) { return RemoveSessionHandler(id); }
sys::SubscriptionId AnalyticsService::AddOnSessionEnded(SessionHandler handler) {
  return AddSessionHandler(SessionEvent::Ended, std::move(handler));
}
bool AnalyticsService::RemoveOnSessionEnded(sys::SubscriptionId id) { return RemoveSessionHandler(id); }
sys::SubscriptionId AnalyticsService::AddOnSessionCreated(SessionHandler handler) {
  return AddSessionHandler(SessionEvent::Created, std::move(handler));
}
bool AnalyticsService::RemoveOnSessionCreated(sys::SubscriptionId id) { return RemoveSessionHandler(id); }

// The subscription reaches the adapters present now; each adapter's own id is kept to undo it.
sys::SubscriptionId AnalyticsService::AddSessionHandler(SessionEvent event, SessionHandler handler) {
  // Each adapter returns its own id for the handler, so these are stored together and the caller
  // gets one number from the service's counter. If two adapters return 4 and 9 and the counter
  // moves to 1, the caller gets 1, and RemoveSessionHandler(1) undoes 4 and 9 at their own
  // adapters.
  const std::lock_guard guard(_lock);
  std::pair<SessionEvent, std::vector<AdapterSubscription>> subscriptions{event, {}};
  for (const auto& adapter : _implementations) {
    sys::SubscriptionId id = 0;
    switch (event) {
      case SessionEvent::Ending: id = adapter->AddOnSessionEnding(handler); break;
      case SessionEvent::Ended: id = adapter->AddOnSessionEnded(handler); break;
      case SessionEvent::Created: id = adapter->AddOnSessionCreated(handler); break;
    }
    subscriptions.second.push_back({adapter, id});
  }
  const sys::SubscriptionId id = ++_lastSessionSubscription;
  _sessionSubscriptions.emplace_back(id, std::move(subscriptions));
  return id;
}

bool AnalyticsService::RemoveSessionHandler(sys::SubscriptionId id) {
  const std::lock_guard guard(_lock);
  const auto found = std::find_if(_sessionSubscriptions.begin(), _sessionSubscriptions.end(),
                                  [id](const auto& entry) { return entry.first == id; });
  // An unknown id, or one removed before, gives false.
  if (found == _sessionSubscriptions.end()) return false;
  const SessionEvent event = found->second.first;
  // Adapters are held weakly, so a subscription does not keep one alive, and one that has gone is
  // skipped. The stored event kind picks the remove method, so the public Remove method used by
  // the caller makes no difference.
  for (const auto& subscription : found->second.second) {
    const auto adapter = subscription.adapter.lock();
    if (!adapter) continue;
    switch (event) {
      case SessionEvent::Ending: adapter->RemoveOnSessionEnding(subscription.id); break;
      case SessionEvent::Ended: adapter->RemoveOnSessionEnded(subscription.id); break;
      case SessionEvent::Created: adapter->RemoveOnSessionCreated(subscription.id); break;
    }
  }
  _sessionSubscriptions.erase(found);
  return true;
}

// Addresses one adapter instead of all. An empty or unknown id gives an empty object, and
// readiness is not checked here.
sys::Object AnalyticsService::CreateServerRevenueEvent(std::string_view implementation, std::int32_t amount,
                                                       const std::optional<AnalyticsStringMap>& parameters) {
  if (implementation.empty()) return sys::Object();
  const std::shared_ptr<IAnalyticsAdapter> adapter = GetImplementationById(implementation);
  return adapter ? adapter->CreateServerRevenueEvent(amount, parameters) : sys::Object();
}

void AnalyticsService::TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) {
  if (!CheckIfReady()) return;
  for (const auto& adapter : Snapshot()) adapter->TrackRevenue(amount, parameters);
}

void AnalyticsService::TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) {
  if (!CheckIfReady()) return;
  for (const auto& adapter : Snapshot()) adapter->TrackEvent(eventName, eventData);
}

// Conversion and app-open payloads are stored before the readiness check, so they can be fetched
// by implementation id even when the event came too early to be raised.
void AnalyticsService::PublishEvent(const std::shared_ptr<const AnalyticsImplementationEvent>& ev) {
  if (!ev) return;
  if (const auto* conversion = dynamic_cast<const TrackingProviderConversionEvent*>(ev.get())) {
    _trackingProviderConversionPayload.Set(ev->ImplementationId(), conversion->Payload());
  } else if (const auto* appOpen = dynamic_cast<const TrackingProviderAppOpenAttributionEvent*>(ev.get())) {
    _trackingProviderAppOpenAttributionPayload.Set(ev->ImplementationId(), appOpen->Payload());
  }
  if (!CheckIfReady()) return;
  _implementationEventDelegate.Raise(ev);
}

// Also reaches adapters before the service is ready, so an adapter has to cope with not being
// started; the Tovel adapter asks the SDK first.
void AnalyticsService::DestroyAnalyticsData() {
  for (const auto& adapter : Snapshot()) adapter->DestroyAnalyticsData();
}

std::optional<AnalyticsObjectMap> AnalyticsService::GetTrackingProviderConversionPayload(
    std::string_view implementationId) {
  return FindPayload(_trackingProviderConversionPayload, implementationId);
}

std::optional<AnalyticsObjectMap> AnalyticsService::GetTrackingProviderAppOpenAttributionPayload(
    std::string_view implementationId) {
  return FindPayload(_trackingProviderAppOpenAttributionPayload, implementationId);
}

std::shared_ptr<IAnalyticsAdapter> AnalyticsService::GetImplementationById(std::string_view id) {
  for (const auto& adapter : Snapshot()) {
    if (adapter->GetImplementationId() == id) return adapter;
  }
  return nullptr;
}

// The function is copied for each adapter; moving it would leave nothing for the second one.
// Adapters that join later do not receive it.
void AnalyticsService::AddConfigFromContext(std::string_view key, ValueFunction data) {
  for (const auto& adapter : Snapshot()) adapter->AddConfigFromContext(key, data);
}

void AnalyticsService::RemoveConfigFromContext(std::string_view key) {
  for (const auto& adapter : Snapshot()) adapter->RemoveConfigFromContext(key);
}

// Copies the list under the lock, so callers can run adapter code without holding it. An adapter
// added meanwhile does not disturb their loops; it is just not part of their copy.
AnalyticsAdapters AnalyticsService::Snapshot() const {
  const std::lock_guard guard(_lock);
  return _implementations;
}

bool AnalyticsService::HasImplementation(std::string_view id) const {
  const std::lock_guard guard(_lock);
  return std::any_of(_implementations.begin(), _implementations.end(),
                     [id](const auto& adapter) { return adapter->GetImplementationId() == id; });
}

// Values that are missing or of another type fall back: the environment to the application's own,
// the run mode to Normal and the force flag to nullopt. The attribution id instead keeps its
// present value, which the constructor sets to the default.
void AnalyticsService::SetConfigFromContext() {
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.HasContext(Consts::Context::Name)) {
    logger().Fatal(Consts::ContextNotDefined);
    return;
  }
  const auto read = [&context](std::string_view key) { return context.GetData(Consts::Context::Name, key); };
  const sys::Object environment = read(Consts::Context::KeyEnvironment);
  const auto* configured = environment.As<Core::Infra::Environment>();
  _environment = configured ? *configured : Core::Infra::ApplicationInfo::Environment();
  const sys::Object attributionId = read(Consts::Context::KeyAttributionImplementationId);
  if (const auto* id = attributionId.As<std::string>()) {
    _activeAttributionImplementationId = *id;
  }
  const sys::Object runMode = read(Consts::Context::KeyATTAttributionRunMode);
  const auto* mode = runMode.As<ATTAttributionAdapterRunMode>();
  _attAttributionAdapterRunMode = mode ? *mode : ATTAttributionAdapterRunMode::Normal;
  const sys::Object force = read(Consts::Context::KeyAttributionImplementationForceToUseOlderVersion);
  const auto* forced = force.As<bool>();
  _forceToUseOlderVersionOfAttributionProvider = forced ? std::optional<bool>(*forced) : std::nullopt;
}

void AnalyticsService::SetupTrackingAttributionProvider() {
  constexpr std::string_view Default = Consts::Internal::DefaultTrackingAttributionImplementation;
  constexpr std::string_view DbKey = Consts::Internal::DbKeyTrackingAttributionImplementationId;
  // An id other than the default is logged and replaced by it, so an unknown value from the
  // context or the database does not get any further.
  const auto validated = [this, Default](std::string id, std::string_view source) {
    if (id == Default) return id;
    logger().Debug("{0} Tracking Attribution Provider '{1}' is not valid, using the default '{2}'.", std::string(source),
                   id, std::string(Default));
    return std::string(Default);
  };
  std::string requested = validated(_activeAttributionImplementationId, "Requested");
  // Without a database this looks like a first launch: the requested id is used, and persist then
  // does nothing.
  const std::optional<std::string> stored = _db ? _db->GetString(DbKey, std::nullopt) : std::nullopt;
  const auto persist = [this, DbKey](const std::string& id) {
    if (_db) _db->SetString(DbKey, id, true);
  };
  // The first launch writes its choice, so later launches have something to compare their request
  // with.
  if (!stored) {
    _activeAttributionImplementationId = requested;
    logger().Debug("Saving Tracking Attribution Provider '{0}' for locking it to use future launches.", requested);
    persist(requested);
    return;
  }
  const std::string fromDatabase = validated(*stored, "Database");
  if (fromDatabase == requested) {
    _activeAttributionImplementationId = requested;
    logger().Debug("Using Tracking Attribution Provider '{0}'.", requested);
    return;
  }
  const std::int64_t requestedDate = GetEffectiveDateOfImplementation(requested);
  const std::int64_t storedDate = GetEffectiveDateOfImplementation(fromDatabase);
  if (requestedDate < storedDate && _forceToUseOlderVersionOfAttributionProvider.value_or(false)) {
    _activeAttributionImplementationId = requested;
    logger().Warn("Forced to use an older version of Tracking Attribution Provider '{0}' over '{1}'.", requested,
                  fromDatabase);
  } else if (requestedDate > storedDate) {
    _activeAttributionImplementationId = requested;
    logger().Warn("Switching to a newer version of Tracking Attribution Provider from '{0}' to '{1}'", fromDatabase,
                  requested);
  } else {
    _activeAttributionImplementationId = fromDatabase;
    logger().Error(
        "Switching back to an older version of Tracking Attribution Provider as in this case '{0}' over '{1}', cannot "
        "be allowed. Use context to force it, if you really need that.",
        requested, fromDatabase);
  }
  persist(_activeAttributionImplementationId);
}

// Normal mode hands the adapter on whatever the platform is. In the other modes iOS takes it only
// for Off with consent authorized, the editor gets a mock in its place, and other platforms take
// it. RunOffline on iOS, for example, adds nothing.
void AnalyticsService::AddActiveAttributionAdapter(const std::shared_ptr<IAnalyticsAdapter>& adapter) {
  switch (_attAttributionAdapterRunMode) {
    case ATTAttributionAdapterRunMode::Normal:
      logger().Debug(
          "[Awake] Platform is iOS and ATTAttributionAdapterRunMode is Normal, so adding attribution adapter defined");
      AddActiveAttributionAdapterInstanceToImplementations(adapter);
      return;
    case ATTAttributionAdapterRunMode::Off:
    case ATTAttributionAdapterRunMode::RunOffline:
    case ATTAttributionAdapterRunMode::RunDisabled:
      switch (Core::Infra::DeviceInfo::Platform()) {
        case Core::Infra::Platform::Ios:
          if (_attAttributionAdapterRunMode == ATTAttributionAdapterRunMode::Off && _coreComplianceService &&
              _coreComplianceService->IsAppleAppTrackingTransparencyConsentAuthorized()) {
            AddActiveAttributionAdapterInstanceToImplementations(adapter);
          }
          return;
        case Core::Infra::Platform::StavoEditor: {
          // The mock goes straight into the list, without the duplicate check or the age gate.
          const std::lock_guard guard(_lock);
          _implementations.push_back(std::make_shared<MockAnalyticsAdapter>());
          return;
        }
        default:
          AddActiveAttributionAdapterInstanceToImplementations(adapter);
          return;
      }
  }
}

void AnalyticsService::AddActiveAttributionAdapterInstanceToImplementations(
    const std::shared_ptr<IAnalyticsAdapter>& adapter) {
  const std::string id = adapter->GetImplementationId();
  if (HasImplementation(id)) {
    logger().Warn("Attribution Implementation already added. Cannot be adding twice: '{0}'", id);
    return;
  }
  // Without an age-gate hook there is no one to confirm the age, so the adapter is not added.
  if (!_setup.whenAgeGateVerified) return;
  // The callback may outlive the service, so it owns the adapter but watches the service through
  // the weak _self handle.
  _setup.whenAgeGateVerified([self = std::weak_ptr<AnalyticsService*>(_self), adapter] {
    const auto alive = self.lock();
    if (!alive || !*alive) return;
    AnalyticsService& service = **alive;
    service.logger().Debug("Age gate verified. Adding Analytics Adapter: " + adapter->GetImplementationId());
    // After Awake the adapter has to catch up on the steps it missed; before that it is only put
    // in the list.
    if (service._serviceAwakeCompleted || service._serviceStartCompleted) {
      service.AddImplementationAfterInit(adapter);
    } else {
      const std::lock_guard guard(service._lock);
      service._implementations.push_back(adapter);
    }
  });
}

void AnalyticsService::AddImplementationAfterInit(const std::shared_ptr<IAnalyticsAdapter>& newAdapter) {
  const std::string id = newAdapter->GetImplementationId();
  // Another adapter with the same id may have joined while this one waited. If two requests are
  // queued before the age gate opens, both pass the earlier duplicate check; the second then finds
  // the first in the list and only enables it.
  if (const std::shared_ptr<IAnalyticsAdapter> present = GetImplementationById(id)) {
    present->Enable(true);
    return;
  }
  {
    // The lock covers just the append, because the calls below run adapter code.
    const std::lock_guard guard(_lock);
    _implementations.push_back(newAdapter);
  }
  if (_serviceAwakeCompleted) {
    logger().Debug(
        "Analytics Service awaking process has completed. New adapter will go trough the awaking process now. "
        "Adapter: " +
        id);
    newAdapter->SetService(this);
    newAdapter->Awake();
  } else {
    logger().Debug(
        "Analytics Service awaking process not yet started. Adapter initialization will be done by "
        "AnalyticsService.Awake(). Adapter: " +
        id);
  }
  // Between Awake and Start the adapter is only woken here; it is in the list by now, so the loop
  // in Start will start it.
  if (!_serviceStartCompleted) {
    logger().Debug(
        "Analytics Service starting process not yet started. Adapter initialization will be done by "
        "AnalyticsService.Start(). Adapter: " +
        id);
    return;
  }
  logger().Debug(
      "Analytics Service starting process has completed. New adapter will go trough the starting process now. " + id);
  newAdapter->Start();
  // An adapter that is not ready at this point gets no OnServiceReady, but unlike in Start it does
  // not affect the readiness of the service.
  if (newAdapter->IsReady()) newAdapter->OnServiceReady();
}

// Creates a fresh adapter on each change, first to learn its id and compliance. It is then either
// offered to the list or dropped.
void AnalyticsService::AppleAppTransparencyTrackingStatusChangeListener(AppTrackingAuthorizationStatus status) {
  logger().Debug("AppleAppTransparencyTrackingStatusChangeListener received status change signal {0}",
                 static_cast<std::int32_t>(status));
  const std::shared_ptr<IAnalyticsAdapter> fresh =
      _setup.createAttributionAdapter ? _setup.createAttributionAdapter(_activeAttributionImplementationId) : nullptr;
  if (!fresh) return;
  // A compliant adapter joins whatever the new status is; this is the one Awake held back. Testing
  // the list first avoids the duplicate warning on further changes.
  if (fresh->IsFullyiOS14Compliant()) {
    if (!HasImplementation(fresh->GetImplementationId())) AddActiveAttributionAdapterInstanceToImplementations(fresh);
    return;
  }
  // Adapters that are not fully compliant follow the decision: a refusal calls Enable(false) on
  // the one in the list, and authorization offers the fresh one. Other statuses change nothing.
  switch (status) {
    case AppTrackingAuthorizationStatus::Restricted:
    case AppTrackingAuthorizationStatus::Denied:
      if (const auto present = GetImplementationById(_activeAttributionImplementationId)) present->Enable(false);
      return;
    case AppTrackingAuthorizationStatus::Authorized:
      AddActiveAttributionAdapterInstanceToImplementations(fresh);
      return;
    default:
      return;
  }
}

// Goes through TrackEvent, so a failure reported before the service is ready is logged as not
// ready and not tracked.
void AnalyticsService::OnAdapterFailureEvent(const Persistence::AdapterFailedEventArgs& args) {
  TrackEvent("data_adapter_inconsistency", InconsistencyEventData(args.Payload()));
}

// Start alone sets _isReady. TrackRevenue, TrackEvent and PublishEvent ask here and drop the call
// when it is false; nothing is queued for later.
bool AnalyticsService::CheckIfReady() const {
  if (_isReady) return true;
  logger().Fatal(NotReady);
  return false;
}

}  // namespace TovelGames::Framework::Services::Analytics
