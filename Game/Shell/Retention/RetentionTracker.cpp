/*
 * Measures how long the player was away and, after a long enough absence, reports the retention
 * days reached since the install. OnPause stores the time; OnResume compares it with the present
 * and calls TrackRetention, which walks the tracked days. The dates and day marks live in the
 * persistence service, so an absence can span a restart of the app. The persistence pointer is
 * used unchecked and must not be null, while the adapter may be.
 */
#include "Game/Shell/Retention/RetentionTracker.h"

#include <exception>
#include <utility>

#include "Base/TypeName.h"
#include "Engine/Core/Console.h"
#include "Game/Shell/Utils/Json.h"
#include "Source/Framework/Core/Time/Stamp/DateTimeJson.h"

namespace Plovix::Shell {
namespace {

template <class T>
std::string TextOf(const std::shared_ptr<T>& object) {
  return object ? sys::DynamicTypeName(*object) : std::string();
}

}  // namespace

RetentionTracker::RetentionTracker(
    std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> persistence,
    std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsAdapter> analytics)
    : persistence_(std::move(persistence)), analytics_(std::move(analytics)) {
  stavo::Console::Log("PERS: " + TextOf(persistence_) + " ANALYTICS: " + TextOf(analytics_));
  // Guarded so that later launches keep the first date; overwriting it would restart the day
  // count.
  if (IsFirstLaunch()) {
    const std::string now = Json::Serialize(sys::DateTime::UtcNow());
    stavo::Console::Log("[RETEN] " + now);
    persistence_->SetString(INSTALL_DATE_KEY, now, true);
  }
}

void RetentionTracker::OnPause() {
  stavo::Console::Log("[RETEN] OnPause");
  StoreNow(PAUSE_DATE_KEY);
}

void RetentionTracker::OnResume() {
  stavo::Console::Log("[RETEN] OnResume");
  if (persistence_->HasKey(PAUSE_DATE_KEY)) {
    stavo::Console::Log("[RETEN] HasValue");
    const std::optional<sys::DateTime> paused = StoredDate(PAUSE_DATE_KEY);
    // Exactly 300 seconds is enough: after a pause at 12:00:00, a return at 12:05:00 tracks and
    // one at 12:04:59 does not.
    if (paused && HasSecondsPassed(*paused, sys::DateTime::UtcNow(), SESSION_EXPIRE_DURATION)) TrackRetention();
  }
  // Each absence is used up once, even a short or unreadable one, so a second OnResume with no
  // pause between finds no key.
  persistence_->Remove(PAUSE_DATE_KEY);
}

void RetentionTracker::TrackRetention() {
  if (!analytics_) return;
  const std::optional<sys::DateTime> installed = StoredDate(INSTALL_DATE_KEY);
  if (!installed) return;
  const sys::DateTime now = sys::DateTime::UtcNow();
  for (const int day : TRACKED_DAYS) {
    const std::string key = GetPersistanceKeyForDay(day);
    // Days are judged independently: a first return 8 days after the install sends both
    // Day_1_Retention and Day_7_Retention in this pass, while 30 is skipped.
    if (!HasDaysPassed(*installed, now, day) || persistence_->GetBool(key, false)) continue;
    analytics_->TrackEvent(GetEventNameForDay(day), std::nullopt);
    // Marked after the send, so a day whose TrackEvent throws is tried again on a later return.
    persistence_->SetBool(key, true);
    stavo::Console::Log("[RETEN] DAY " + std::to_string(day) + "!!");
  }
}

bool RetentionTracker::IsFirstLaunch() const { return !persistence_->HasKey(INSTALL_DATE_KEY); }

bool RetentionTracker::HasSecondsPassed(const sys::DateTime& from, const sys::DateTime& to, double seconds) {
  return (to - from).TotalSeconds() >= seconds;
}

bool RetentionTracker::HasDaysPassed(const sys::DateTime& from, const sys::DateTime& to, int days) {
  // Full 24-hour spans and not calendar days: 7 gives 604800 seconds from the install moment.
  return HasSecondsPassed(from, to, days * 86400.0);
}

std::string RetentionTracker::GetPersistanceKeyForDay(int day) {
  // The stored marks go by this text, such as retention_day_7_key; changing it would make days
  // already sent count as unsent.
  return "retention_day_" + std::to_string(day) + "_key";
}

std::string RetentionTracker::GetEventNameForDay(int day) { return "Day_" + std::to_string(day) + "_Retention"; }

void RetentionTracker::StoreNow(std::string_view key) const {
  persistence_->SetString(key, Json::Serialize(sys::DateTime::UtcNow()), true);
}

std::optional<sys::DateTime> RetentionTracker::StoredDate(std::string_view key) const {
  const std::optional<std::string> text = persistence_->GetString(key, std::nullopt);
  if (!text) return std::nullopt;
  try {
    return Json::Deserialize<sys::DateTime>(*text);
  } catch (const std::exception&) {
    // A damaged record counts as none: retention is not worth a failed start.
    stavo::Console::LogWarning("[RETEN] Unreadable date under " + std::string(key));
    return std::nullopt;
  }
}

}  // namespace Plovix::Shell
