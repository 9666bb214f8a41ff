/*
 * Counts one session per process and turns game events into keyed attribution events for that
 * session. Awake settles the session number, or marks the user as existing, and must run before
 * any send because it also sets the manager pointer. SendRevenueEvent only picks a price band and
 * then goes through SendEvent, which holds the checks.
 */
#include "Source/Framework/Services/Analytics/Attribution/AttributionService.h"

#include <string>

namespace TovelGames::Framework::Services::Analytics::Attribution {

std::atomic<std::int32_t> AttributionService::cachedSessionValue{-1};

void AttributionService::Awake() {
  _attributionManager = &AttributionManager::Instance();
  // The count is static, so another service awakened in the same process reuses it and does not
  // advance the stored number again.
  if (cachedSessionValue != -1 || _existingUser) return;
  _attributionManager->Validate();
  constexpr std::string_view Key = AttributonServiceConsts::PersistencyKeySessionValue;
  if (!_persistencyService->HasKey(Key) && !_trvnAttributionService->IsFirstInstallSession()) {
    _existingUser = true;
    logger().Warn("Attribution events cannot work on pre-iOS 14 existing users.");
    return;
  }
  // With no stored number the default of -1 makes the first session 0; a stored 4 makes this one
  // 5.
  const std::int32_t value = _persistencyService->GetInt(Key, -1) + 1;
  cachedSessionValue = value;
  _persistencyService->SetInt(Key, value);
  _persistencyService->PersistData();
  logger().Debug("New Session value is = {0}", value);
}

void AttributionService::Start() { logger().Debug("Starting Attribution Service..."); }

void AttributionService::SendEvent(AttributionEvent event) {
  const std::string name(EnumName(event));
  if (_existingUser) {
    logger().Warn("Cannot send attribution event {0}. Attribution events cannot work on pre-iOS 14 existing users.",
                  name);
    return;
  }
  // The atomic is read once, so the range check and the value below use the same session.
  const std::int32_t session = cachedSessionValue;
  if (session > AttributionManager::MaxSessionValue) {
    logger().Warn("Cannot send attribution event {0}. Current session value exceed max value {1}.", name,
                  AttributionManager::MaxSessionValue);
    return;
  }
  const std::int32_t cv = _attributionManager->GetCvValue(event, session);
  // Only SessionCount in session 0 yields 0; a revenue event in session 0 yields at least 16 and
  // goes out.
  if (cv == 0) {
    logger().Warn(
        "Install attribution event already handled by TRVNAttributionService. This log is expected to see on first "
        "time of session event call.");
    return;
  }
  logger().Debug("Send Attribution event: {0} (Session={1}, CV={2})", name, session, cv);
  _trvnAttributionService->SendAttributionEvent(_attributionManager->GetAttributionEventName(event, session),
                                                std::nullopt);
}

void AttributionService::SendRevenueEvent(std::int64_t price) {
  const std::optional<AttributionEvent> event = _attributionManager->GetEligibleRevenueEvent(price);
  if (!event) {
    logger().Warn("Revenue Attribution is not eligible for price point {0}", price);
    return;
  }
  logger().Debug("Revenue Attribution is eligible: {0} for price point {1}", std::string(EnumName(*event)), price);
  SendEvent(*event);
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
