/*
 * Raises the SKAdNetwork conversion value as named events arrive and keeps a persisted record of
 * the current value and the attribution window. Awake reads the settings and registers the events;
 * Start then loads the record and sends the install event if the process has not begun. A send
 * looks up the key's value and passes it to SendUpdateConversionValue, which calls the native
 * plug-in only for a rise. IsActive guards each of these steps, and its window check can itself
 * change and save the record.
 */
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANAttributionProvider.h"

#include <charconv>
#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionService.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

using Consts = TRVNAttributionServiceConsts;

std::int64_t Now() { return Core::Time::DateTimeUtils::GetCurrentEpochSeconds(); }

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// A registered value as a conversion value: its text must be a 32-bit integer.
std::optional<std::int32_t> ConversionValueOf(const sys::Object& value) {
  const std::string text = value.ToString();
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be consumed: "37" is accepted, while "37a", an empty text or a number
  // beyond 32 bits gives no value.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return parsed;
}

}  // namespace

AppleSKANAttributionProvider::AppleSKANAttributionProvider(
    ITRVNAttributionService& trvnAttributionService, std::shared_ptr<Persistence::IPersistencyService> persistencyService,
    std::shared_ptr<TRVNAttributionServiceAnalyticsHelper> analytics, std::unique_ptr<IAppleSKANNative> native)
    : AbstractAttributionProvider(trvnAttributionService, std::move(persistencyService), std::move(analytics)),
      _native(std::move(native)) {}

void AppleSKANAttributionProvider::Awake() {
  const Core::Context& context = Core::Context::GetInstance();
  const sys::Object limit = context.GetData(Consts::Context::Name, Consts::Context::KeySKANAttributionWindowTimeLimit);
  const auto* seconds = limit.As<std::int32_t>();
  // The limit counts only when it is boxed as a 32-bit integer; a missing value or another type
  // falls back to one day.
  _attributionWindowTimeLimit = seconds ? *seconds : DefaultAttributionWindowTimeLimit;
  const sys::Object map = context.GetData(Consts::Context::Name, Consts::Context::KeySKANCustomEventMap);
  if (const auto* events = map.As<AnalyticsObjectMap>()) {
    for (const auto& [key, value] : *events) RegisterAttributionProviderEvent(key, value);
  }
  // Comes after the configured map because the first registration of a key wins; a configured
  // install value therefore takes precedence over this default.
  RegisterAttributionProviderEvent(FirstTimeInstallEventKey, sys::Object(DefaultFirstTimeInstallConversionValue));

  const auto* owner = dynamic_cast<const TRVNAttributionService*>(&_trvnAttributionService);
  // Without a saved attribution system version the provider keeps its initial state, which is
  // enabled.
  if (!owner || !owner->AppAttributionData()) return;
  _attributionSystemVersion = owner->AppAttributionData()->AttributionSystemVersion;
  // A saved version other than Version2 turns the provider off, and IsActive then refuses every
  // send.
  _attributionProviderEnabled = *_attributionSystemVersion == TRVNAttributionSystemVersion::Version2;
  if (_attributionProviderEnabled) {
    logger().Info("Attribution system is persisted as Version 2, so AppleSKANAttributionProvider is enabled...");
  } else if (*_attributionSystemVersion == TRVNAttributionSystemVersion::Version1) {
    logger().Info("Attribution system is persisted as Version 1, so AppleSKANAttributionProvider is disabled...");
  }
}

void AppleSKANAttributionProvider::Start() {
  logger().Debug("Starting AppleSKANAttributionProvider");
  // Loaded before the IsActive check, because the window check reads the process start from this
  // record. Without a record the window would count as open.
  _providerData = TRVNAppleSKANAppAttributionProviderData::FromJson(
      _persistencyService->GetString(PersistencyKeyAppAttributionData, std::string()).value_or(std::string()));
  bool supported = false;
  bool completed = false;
  if (!IsActive(supported, completed)) {
    LogNotActive(supported, completed);
    return;
  }
  if (!_providerData) {
    logger().Debug("Preparing AppleSKANAttributionProvider to run for the first time...");
    _providerData = TRVNAppleSKANAppAttributionProviderData{};
    _providerData->AttributionProviderId = std::string(ProviderId);
  }
  _analytics->TrackAttributionSKANFunnelMethodInitEvent(
      _providerData->CurrentConversionValue, TimeLeftInAttributionWindow(),
      _providerData->SKANAttributionProcessStartTimestamp, _providerData->EstimatedAttributionTimestamp);
  if (!_providerData->IsSKANAttributionProcessStarted) {
    // Set before the send, since the send saves the record and reports the time left, both of
    // which use this start.
    _providerData->SKANAttributionProcessStartTimestamp = Now();
    if (SendAttributionProviderEvent(FirstTimeInstallEventKey, std::nullopt)) {
      // Set only after the install value has gone out. If the send fails, the flag stays false and
      // the next Start tries again with a fresh start time.
      _providerData->IsSKANAttributionProcessStarted = true;
      Persist();
    }
  }
  logger().Debug("Started AppleSKANAttributionProvider...");
}

bool AppleSKANAttributionProvider::IsAttributionWindowCompleted() {
  if (!_providerData || !_providerData->IsSKANAttributionProcessStarted) return false;
  if (!_attributionWindowCompletedFlag) {
    // The comparison is strict: with a limit of 86400, an age of 86400 seconds is still open and
    // 86401 is completed. Once set, the flag stays set for this object, even if the clock moves
    // back.
    _attributionWindowCompletedFlag =
        _attributionWindowTimeLimit < Now() - _providerData->SKANAttributionProcessStartTimestamp;
    if (!_attributionWindowCompletedFlag) return false;
  }
  // Nothing is left to write when the status is already final, or when no estimate was recorded
  // because no value was sent.
  if (_providerData->AttributionStatus == TRVNAttributionStatus::Attributed ||
      _providerData->EstimatedAttributionTimestamp < 1) {
    return true;
  }
  // Runs on the first question after the window closed. Later calls return above, so the status is
  // not saved on every question.
  _providerData->AttributionStatus = TRVNAttributionStatus::Attributed;
  Persist();
  return true;
}

std::int64_t AppleSKANAttributionProvider::TimeLeftInAttributionWindow() const {
  // Before the process started there is no window to count down.
  if (!_providerData || _providerData->SKANAttributionProcessStartTimestamp < 0) return -1;
  // A start of 1000, a limit of 86400 and a clock at 2000 leave 85400 seconds. The result turns
  // negative once the window has passed.
  return _providerData->SKANAttributionProcessStartTimestamp + _attributionWindowTimeLimit - Now();
}

bool AppleSKANAttributionProvider::SendAttributionProviderEvent(std::string_view eventKey,
                                                                const std::optional<AnalyticsObjectMap>&) {
  bool supported = false;
  bool completed = false;
  if (!IsActive(supported, completed)) {
    LogNotActive(supported, completed);
    return false;
  }
  if (eventKey.empty()) return false;
  const sys::Object* value = _attributionProviderEventMap.Find(std::string(eventKey));
  if (!value) {
    logger().Debug("(" + std::string(eventKey) + ") is not registered to AppleSKANAttributionProvider. skipping it...");
    return false;
  }
  const std::optional<std::int32_t> cv = ConversionValueOf(*value);
  // Negative values are refused here, before an update attempt is tracked.
  if (!cv || *cv < 0) return false;
  // The update checks IsActive again because it is public and can also be called directly.
  const bool sent = SendUpdateConversionValue(*cv);
  logger().Debug("Called SendUpdateConversionValue(" + std::to_string(*cv) + ")...");
  return sent;
}

bool AppleSKANAttributionProvider::SendUpdateConversionValue(std::int32_t cv) {
  // Without a record the current value counts as -1, so even conversion value 0 is a rise.
  const auto currentCv = [this] { return _providerData ? _providerData->CurrentConversionValue : -1; };
  // Tracked before any check, so an attempt is reported even when it is refused; a success or fail
  // event follows with the outcome.
  _analytics->TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(currentCv(), cv);
  std::string_view reason;
  bool supported = false;
  bool completed = false;
  if (!IsActive(supported, completed)) {
    LogNotActive(supported, completed);
    // A disabled or unsupported provider is reported as such even if the window is completed too.
    reason = !_attributionProviderEnabled || !supported ? "not_supported" : "attr_window_completed";
  } else if (currentCv() < cv) {
    // Reached only for a strict rise: 37 after 5 goes out, while a repeated 37 falls through to
    // "cv_lower".
    logger().Debug("SendUpdateConversionValue called with conversion value:" + std::to_string(cv));
    _native->TRVN_AppleSKAN_UpdateConversionValue(cv);
    // A direct call may come before Start has created a record, so one is made here; Persist below
    // needs it.
    if (!_providerData) {
      _providerData = TRVNAppleSKANAppAttributionProviderData{};
      _providerData->AttributionProviderId = std::string(ProviderId);
    }
    _providerData->CurrentConversionValue = cv;
    // A positive estimate is also what lets IsAttributionWindowCompleted mark the record as
    // attributed later.
    _providerData->EstimatedAttributionTimestamp = Now() + DefaultAttributionWindowTimeLimit;
    // The result is not used: if saving fails, the new value still holds in memory and the update
    // counts as sent.
    Persist();
    _analytics->TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
        cv, TimeLeftInAttributionWindow(), _providerData->EstimatedAttributionTimestamp);
    return true;
  } else {
    reason = "cv_lower";
  }
  _analytics->TrackAttributionSKANMethodUpdateConversionValueFailEvent(
      reason, currentCv(), TimeLeftInAttributionWindow(),
      _providerData ? _providerData->EstimatedAttributionTimestamp : -1);
  return false;
}

void AppleSKANAttributionProvider::SendRevenueEvent(std::int32_t, std::string_view,
                                                    const std::optional<AnalyticsObjectMap>&) {
  // Purchases reach this provider as named band events through SendAttributionProviderEvent, not
  // through this call.
  logger().Debug(
      "SendRevenueEvent called... AppleSKANAttributionProvider does not support tracking revenue, so skipping this "
      "call");
}

bool AppleSKANAttributionProvider::IsActive(bool& supported, bool& completed) {
  supported = _native->TRVN_AppleSKAN_IsSupported();
  // Asked even when the provider is disabled or unsupported, because callers log both answers.
  // This call may mark the record as attributed and save it.
  completed = IsAttributionWindowCompleted();
  return _attributionProviderEnabled && supported && !completed;
}

void AppleSKANAttributionProvider::LogNotActive(bool supported, bool completed) const {
  logger().Debug("AppleSKANAttributionProvider is not enabled/supported (" +
                 TrueFalse(_attributionProviderEnabled && supported) + ") or attribution window is completed  (" +
                 TrueFalse(completed) + "), not starting...");
}

// Needs a record, as it dereferences _providerData without a check. Exceptions from serializing or
// storing are logged and turned into false, so a failed save does not interrupt a send.
bool AppleSKANAttributionProvider::Persist() {
  try {
    _persistencyService->SetString(PersistencyKeyAppAttributionData, _providerData->ToJson(), true);
    return true;
  } catch (...) {
    logger().Error(Consts::PersistFailed, sys::ExceptionText(std::current_exception()));
    return false;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
