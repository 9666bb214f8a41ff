/*
 * Bridges the analytics service and the static SDK::TA interface. The constructor listens for
 * tracking consent, SetService hooks the adapter to the service's implementation events, and Start
 * fills one shared TAConfig, hands it to the SDK and relays the SDK's session events. Published
 * events arrive in OnImplementationEventReceived, which moves to the owner thread and uses stored
 * flags and dates to hold back repeats. Handlers for service events and posted tasks reach the
 * adapter through a weak handle to _self, while the consent and SDK subscriptions capture this and
 * have to be removed before the adapter dies.
 */
#include "Source/Framework/Services/Analytics/Service/Adapters/TovelAnalyticsAdapter.h"

#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataAccessExceptions.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using ContextKeys = AnalyticsServiceConsts::Context;
using Core::Time::DateTimeExtensions;
using Core::Time::DateTimeUtils;

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Universal(const sys::DateTime& dateTime) { return dateTime.ToString("u"); }

// Applies a setting only when the context holds exactly a Value; a value out of the setter's range is
// reported and the SDK default stays.
template <class Value, class Setter>
void ApplyIfTyped(const Core::Logging::Logger& logger, std::string_view key, std::string_view text, Setter setter) {
  // The object stays in a local for as long as the typed pointer is used. A missing key or another
  // type ends here without a message: an int 5 under a key read as float, for example, is ignored.
  const sys::Object value = Core::Context::GetInstance().GetData(ContextKeys::Name, key);
  const Value* typed = value.As<Value>();
  if (!typed) return;
  try {
    setter(*typed);
    logger.Debug(text, *typed);
  } catch (const sys::ArgumentOutOfRangeException& error) {
    logger.Error("The context value '{0}' is out of range: {1}", std::string(key), std::string(error.what()));
  }
}

}  // namespace

// The config object is shared from here on: Start passes this same object to the SDK and Config()
// hands it out. _self is a separate cell holding the adapter's address, which callbacks watch
// through weak pointers.
TovelAnalyticsAdapter::TovelAnalyticsAdapter(
    std::shared_ptr<Persistence::IPersistencyService> db, std::shared_ptr<User::IUserService> userService,
    std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> coreComplianceService)
    : _config(std::make_shared<SDK::TAConfig>(true)),
      _db(std::move(db)),
      _userService(std::move(userService)),
      _coreComplianceService(std::move(coreComplianceService)),
      _self(std::make_shared<TovelAnalyticsAdapter*>(this)) {
  // Consent is followed from construction on, before Start. The lambda captures this, so the id is
  // kept for the destructor.
  if (_coreComplianceService) {
    _consentSubscription = _coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged().Subscribe(
        [this](const CoreCompliance::ITRVNCoreComplianceService*, CoreCompliance::AppTrackingAuthorizationStatus status) {
          OnAppleAppTrackingTransparencyConsentChanged(status);
        });
  }
}

// Clears the _self cell before anything else: a callback that has already locked its weak pointer
// keeps the cell alive, and the null inside tells it the adapter is gone.
TovelAnalyticsAdapter::~TovelAnalyticsAdapter() {
  *_self = nullptr;
  if (_consentSubscription && _coreComplianceService) {
    _coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged().Unsubscribe(*_consentSubscription);
  }
  UnsubscribeFromSdk();
  if (GetService() && _implementationEventSubscription) {
    GetService()->RemoveImplementationEventDelegate(*_implementationEventSubscription);
  }
}

// Handlers are held in the adapter's own events, not in the SDK's, so they can be added before
// Start connects the two. The other session methods work the same way.
sys::SubscriptionId TovelAnalyticsAdapter::AddOnSessionEnding(SessionHandler handler) {
  return _onSessionEnding.Subscribe(std::move(handler));
}
bool TovelAnalyticsAdapter::RemoveOnSessionEnding(sys::SubscriptionId id) { return _onSessionEnding.Unsubscribe(id); }
sys::SubscriptionId TovelAnalyticsAdapter::AddOnSessionEnded(SessionHandler handler) {
  return _onSessionEnded.Subscribe(std::move(handler));
}
bool TovelAnalyticsAdapter::RemoveOnSessionEnded(sys::SubscriptionId id) { return _onSessionEnded.Unsubscribe(id); }
sys::SubscriptionId TovelAnalyticsAdapter::AddOnSessionCreated(SessionHandler handler) {
  return _onSessionCreated.Subscribe(std::move(handler));
}
bool TovelAnalyticsAdapter::RemoveOnSessionCreated(sys::SubscriptionId id) { return _onSessionCreated.Unsubscribe(id); }

// Keeps at most one subscription to implementation events. The old one is removed first, through
// the service that issued its id; the base class learns of the new service last, because
// GetService has to return the previous one until then. Null only detaches.
void TovelAnalyticsAdapter::SetService(IAnalyticsService* newService) {
  IAnalyticsService* previous = GetService();
  if (previous && _implementationEventSubscription) {
    previous->RemoveImplementationEventDelegate(*_implementationEventSubscription);
    _implementationEventSubscription.reset();
  }
  if (newService) {
    _implementationEventSubscription = newService->AddImplementationEventDelegate(
        [self = std::weak_ptr<TovelAnalyticsAdapter*>(_self)](
            const std::shared_ptr<const AnalyticsImplementationEvent>& ev) {
          if (const auto alive = self.lock(); alive && *alive) (*alive)->OnImplementationEventReceived(ev);
        });
  }
  AbstractAnalyticsAdapter::SetService(newService);
}

// SetupAttribution writes the application version first, and SetConfigFromContext then passes that
// same field to the context lookup. AnalyticsService::Start checks readiness right after this
// call, so a missing context or an invalid config keeps the whole service from becoming ready.
void TovelAnalyticsAdapter::Start() {
  SetupAttribution();
  if (!SetConfigFromContext()) {
    _isReady = false;
    return;
  }
  _isReady = SDK::TA::IsValidConfig(*_config);
  if (!_isReady) return;
  SDK::TA::Init(_config);
  if (!SDK::TA::IsInitialized()) return;
  // Drops the subscriptions of an earlier Start; otherwise a second Start would relay each session
  // event twice.
  UnsubscribeFromSdk();
  // These lambdas capture this, so UnsubscribeFromSdk has to run while the adapter still exists;
  // Destroy and the destructor both call it.
  _sdkSessionEnding = SDK::TA::AddOnSessionEnding([this] { _onSessionEnding.Raise(); });
  _sdkSessionEnded = SDK::TA::AddOnSessionEnded([this] { _onSessionEnded.Raise(); });
  _sdkSessionCreated = SDK::TA::AddOnSessionCreated([this] { _onSessionCreated.Raise(); });
}

void TovelAnalyticsAdapter::Destroy() {
  UnsubscribeFromSdk();
  SetService(nullptr);
}

// Ids are reset after removal, so a later call, such as the destructor's after Destroy, finds
// nothing left to remove.
void TovelAnalyticsAdapter::UnsubscribeFromSdk() {
  if (!SDK::TA::IsInitialized()) return;
  if (_sdkSessionEnding) SDK::TA::RemoveOnSessionEnding(*_sdkSessionEnding);
  if (_sdkSessionEnded) SDK::TA::RemoveOnSessionEnded(*_sdkSessionEnded);
  if (_sdkSessionCreated) SDK::TA::RemoveOnSessionCreated(*_sdkSessionCreated);
  _sdkSessionEnding.reset();
  _sdkSessionEnded.reset();
  _sdkSessionCreated.reset();
}

// The advertising id starts as the default and is replaced only when the compliance service grants
// access. The vendor id needs just the personal data service, and the user id just a user service.
void TovelAnalyticsAdapter::SetupAttribution() {
  _config->ApplicationVersion = Core::Infra::ApplicationInfo::Version();
  std::shared_ptr<CoreCompliance::ITRVNPersonalDataAccessService> personalData =
      _coreComplianceService ? _coreComplianceService->PersonalDataAccessService() : nullptr;
  const CoreCompliance::DataAccessLinks defaults;
  _config->IDFA = defaults.DefaultPlatformAdvertisingId;
  if (personalData && _coreComplianceService->IsIDFAAccessAuthorized()) {
    // Reading the id can still be refused although the check above passed; the default is then
    // used and Start goes on.
    try {
      _config->IDFA = personalData->DataLinks().PlatformAdvertisingId();
    } catch (const CoreCompliance::PersonalDataAccessNotAuthorizedException&) {
      _config->IDFA = personalData->DataLinks().DefaultPlatformAdvertisingId;
    }
  }
  if (personalData) _config->IDFV = personalData->DataLinks().PlatformVendorId();
  if (_userService) _config->UserUniqueId = _userService->GetUserId();
}

bool TovelAnalyticsAdapter::SetConfigFromContext() {
  const Core::Context& context = Core::Context::GetInstance();
  if (!context.HasContext(ContextKeys::Name)) {
    logger().Fatal(AnalyticsServiceConsts::ContextNotDefined);
    return false;
  }
  // Stays empty when the lookup finds no extras, which keeps additions made earlier through
  // AddConfigFromContext. If it is filled, its map replaces them all.
  std::optional<SDK::TAConfig::PayloadAdditionMap> payloadExtras;
  if (!AbstractAnalyticsAdapter::SetConfigFromContext(_config->ApplicationId, ContextKeys::KeyApplicationId,
                                                      ConfigOptions::Required) ||
      !AbstractAnalyticsAdapter::SetConfigFromContext(_config->ApplicationVersion, ContextKeys::KeyApplicationVersion,
                                                      ConfigOptions::None) ||
      !AbstractAnalyticsAdapter::SetConfigFromContext(payloadExtras, ContextKeys::KeyPayloadExtras, ConfigOptions::None)) {
    return false;
  }
  if (payloadExtras) _config->PayloadAdditions = std::move(*payloadExtras);
  const auto read = [&context](std::string_view key) { return context.GetData(ContextKeys::Name, key); };

  // A URL that is absent or not a string leaves the config's present value alone, whereas the
  // buffer type below falls back to Sync.
  const sys::Object productionUrl = read(ContextKeys::KeyAnalyticsUrlProd);
  if (const auto* url = productionUrl.As<std::string>()) _config->AnalyticsUrlProd = *url;
  const sys::Object sandboxUrl = read(ContextKeys::KeyAnalyticsUrlSandbox);
  if (const auto* url = sandboxUrl.As<std::string>()) _config->AnalyticsUrlSandbox = *url;
  const sys::Object bufferType = read(ContextKeys::KeyBufferType);
  const auto* type = bufferType.As<SDK::Enums::BufferType>();
  _config->BufferType = type ? *type : SDK::Enums::BufferType::Sync;

  // Emptied before reading, so that a new Start without the key forgets the dates of the former
  // one. This key is strict: a value of another type throws, and the exception leaves Start, where
  // the settings further down would just be skipped.
  _revokeEventPersistencyDict = {};
  if (context.ContainsData(ContextKeys::Name, ContextKeys::KeyRevokeEventPersistency)) {
    const sys::Object revoke = read(ContextKeys::KeyRevokeEventPersistency);
    const auto* dates = revoke.As<RevokeEventPersistencyMap>();
    if (!dates) {
      throw sys::InvalidCastException("The context value 'RevokeEventPersistence' is not a map of event names to "
                                      "dates.");
    }
    _revokeEventPersistencyDict = *dates;
  }

  SDK::TAConfig& config = *_config;
  ApplyIfTyped<std::int32_t>(logger(), ContextKeys::KeyWorkerThreadFpsFrequency, "Overriding Worker Thread Fps Frequency to {0}",
                             [&config](std::int32_t v) { config.SetWorkerThreadFpsFrequency(v); });
  ApplyIfTyped<std::int32_t>(logger(), ContextKeys::KeyMaxBatchEventCountToSent,
                             "Overriding Max Batch Event Count to Sent to {0}",
                             [&config](std::int32_t v) { config.SetMaxBatchEventCountToSent(v); });
  ApplyIfTyped<std::int32_t>(logger(), ContextKeys::KeyMaxIterationForPendingEventsOnDestroy,
                             "Overriding Max Batch Iteration for Pending Events OnDestroy to {0}",
                             [&config](std::int32_t v) { config.SetMaxIterationForPendingEventsOnDestroy(v); });
  ApplyIfTyped<float>(logger(), ContextKeys::KeyMaxBatchEventCooldownInSeconds,
                      "Overriding Max Batch Event Cooldown In Seconds to {0}",
                      [&config](float v) { config.SetMaxBatchEventCooldownInSeconds(v); });
  ApplyIfTyped<std::int32_t>(logger(), ContextKeys::KeyHttp2ConnectionTimeout,
                             "Overriding Http2 Connection Timeout to {0} seconds",
                             [&config](std::int32_t v) { config.Http2PingTimeout = v; });
  return true;
}

void TovelAnalyticsAdapter::TrackEvent(std::string_view eventName, const std::optional<AnalyticsStringMap>& eventData) {
  SDK::TA::TrackEvent(std::string(eventName), eventData);
}

void TovelAnalyticsAdapter::TrackRevenue(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters) {
  SDK::TA::TrackRevenue(amount, parameters);
}

sys::Object TovelAnalyticsAdapter::CreateServerRevenueEvent(std::int32_t amount,
                                                            const std::optional<AnalyticsStringMap>& parameters) {
  std::optional<SDK::Event> record = SDK::TA::CreateServerRevenueEvent(amount, parameters);
  return record ? sys::Object(std::move(*record)) : sys::Object();
}

// Stores the producer without calling it. The map belongs to the config object that Start gives to
// the SDK, so additions made before or after Start go to the same object.
void TovelAnalyticsAdapter::AddConfigFromContext(std::string_view key, ConfigProducer data) {
  _config->PayloadAdditions.Set(std::string(key), std::move(data));
}

void TovelAnalyticsAdapter::RemoveConfigFromContext(std::string_view key) {
  _config->PayloadAdditions.Remove(std::string(key));
}

void TovelAnalyticsAdapter::DestroyAnalyticsData() {
  if (SDK::TA::IsInitialized()) SDK::TA::DestroyAnalyticsData();
}

void TovelAnalyticsAdapter::Enable(bool isEnabled) {
  logger().Info("Enable is called with parameter: " + TrueFalse(isEnabled));
}

// Works in place when there is no dispatcher or the call is already on the owner thread. Otherwise
// it posts itself there; the copied shared pointer keeps the event alive until then, and the weak
// handle makes the task do nothing if the adapter has gone.
void TovelAnalyticsAdapter::OnImplementationEventReceived(const std::shared_ptr<const AnalyticsImplementationEvent>& ev) {
  const std::shared_ptr<Core::ThreadDispatcher> dispatcher = Core::ThreadDispatcher::GlobalInstance();
  if (dispatcher && !dispatcher->IsOnOwnerThread()) {
    dispatcher->RunOnOwnerThreadAsync([self = std::weak_ptr<TovelAnalyticsAdapter*>(_self), ev] {
      const auto alive = self.lock();
      if (!alive || !*alive) return;
      (*alive)->logger().Debug("Tracking attribution called outside of Main thread. Executing on Main thread.");
      (*alive)->OnImplementationEventReceived(ev);
    });
    return;
  }
  if (!ev) return;
  if (const auto* attribution = dynamic_cast<const TrackingProviderAttributionEvent*>(ev.get())) {
    const std::string category(AnalyticsServiceConsts::EventPersistencyCategory::Attribution);
    // ShouldRevokePersistency is asked only when the sent flag is set, as a first send needs no
    // permission.
    if (_db->GetBool(AttributionSentDBKey, false) && !ShouldRevokePersistency(category)) {
      logger().Debug("Adjust attribution sent previously. Skipping resending.");
      return;
    }
    // Sent first, recorded after: if the SDK call throws, the flag is not written and the next
    // attribution event tries again.
    SDK::TA::TrackAttribution(attribution->AdvertisingId(), std::nullopt, std::nullopt, std::nullopt);
    _db->SetBool(AttributionSentDBKey, true, false);
    SaveRevokePersistency(category);
    return;
  }
  if (const auto* request = dynamic_cast<const TrackEventRequest*>(ev.get())) {
    const std::string key = sys::Format(EventSentDBKeyFormat, request->EventName());
    // For an event that is not once-only the first test fails, so no flag is read and it is sent
    // each time.
    if (request->OnlyOnce() && _db->GetBool(key, false) && !ShouldRevokePersistency(request->EventName())) {
      logger().Debug("Event {0} sent previously. Skipping resending due to this event is required only one time.",
                     request->EventName());
      return;
    }
    SDK::TA::TrackEvent(request->EventName(), request->Parameters());
    if (request->OnlyOnce()) {
      _db->SetBool(key, true, false);
      SaveRevokePersistency(request->EventName());
    }
  }
}

// Names the entry that holds the saved revoke date beside the sent flag:
// "EventSent_purchase_RevokeDate" for an event "purchase", but "AttributionSent_RevokeDate" for
// the attribution category, whose flag has a fixed key.
std::string TovelAnalyticsAdapter::RevokeDateKey(const std::string& eventName) {
  if (eventName == AnalyticsServiceConsts::EventPersistencyCategory::Attribution) {
    return std::string(AttributionSentDBKey) + "_RevokeDate";
  }
  return sys::Format(EventSentDBKeyFormat, eventName) + "_RevokeDate";
}

// Tells whether a sent flag may be ignored once. It needs a configured date that has been reached
// and is later than the saved one. With 1000 configured, 1500 as the current time and nothing
// saved, last is 0 and the answer is true; once SaveRevokePersistency has stored 1000, the test
// 1000 >= 1000 gives false.
bool TovelAnalyticsAdapter::ShouldRevokePersistency(const std::string& eventName) {
  const sys::DateTime* revokeDate = _revokeEventPersistencyDict.Find(eventName);
  if (!revokeDate) return false;
  // A failure in here counts as no revocation, so an error does not cause an event to be sent
  // again.
  try {
    const std::int64_t revoke = DateTimeExtensions::ToEpochSeconds(*revokeDate);
    if (DateTimeUtils::GetCurrentEpochSeconds() < revoke) return false;
    const std::int64_t last = _db->GetLong(RevokeDateKey(eventName), 0);
    if (last >= revoke) return false;
    logger().Debug("Revoking event persistence for '{0}' event with time '{1}', previous revoking date: '{2}'",
                   eventName, Universal(*revokeDate),
                   last < 1 ? std::string("N/A") : Universal(DateTimeUtils::FromEpochSeconds(last)));
    return true;
  } catch (...) {
    logger().Error("Something went wrong during the checking the eligibility of revoking event persistency.",
                   std::current_exception());
    return false;
  }
}

// Called after a send. It stores the configured date, not the time of sending, because
// ShouldRevokePersistency compares the entry with the configured date.
void TovelAnalyticsAdapter::SaveRevokePersistency(const std::string& eventName) {
  const sys::DateTime* revokeDate = _revokeEventPersistencyDict.Find(eventName);
  if (!revokeDate) return;
  logger().Debug("Saving revoke persistence check point for '{0}' event with time '{1}'", eventName,
                 Universal(*revokeDate));
  _db->SetLong(RevokeDateKey(eventName), DateTimeExtensions::ToEpochSeconds(*revokeDate), false);
  _db->PersistData();
}

// Supplies the advertising id when consent comes after SetupAttribution had to settle for the
// default. The reported status and the service's own check both have to allow it.
void TovelAnalyticsAdapter::OnAppleAppTrackingTransparencyConsentChanged(
    CoreCompliance::AppTrackingAuthorizationStatus status) {
  if (status != CoreCompliance::AppTrackingAuthorizationStatus::Authorized || !_coreComplianceService ||
      !_coreComplianceService->IsIDFAAccessAuthorized()) {
    return;
  }
  try {
    const auto personalData = _coreComplianceService->PersonalDataAccessService();
    // Leaving before the hand-over keeps the subscription, so a later change is tried again. After
    // one hand-over the subscription is dropped.
    if (!personalData) return;
    SDK::TA::ProcessNewIDFA(personalData->DataLinks().PlatformAdvertisingId().value_or(std::string()));
    if (_consentSubscription) {
      _coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged().Unsubscribe(*_consentSubscription);
      _consentSubscription.reset();
    }
  } catch (const CoreCompliance::PersonalDataAccessNotAuthorizedException&) {
    // Still not readable: the handler stays for the next change.
  }
}

}  // namespace TovelGames::Framework::Services::Analytics
