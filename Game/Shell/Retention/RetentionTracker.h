#pragma once
// Reports day-1, day-7 and day-30 retention to the attribution back-end: the first return to the app
// at least that many days after the install, after at least five minutes away. Each day's event is
// sent once per install. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Source/Framework/Services/Analytics/Adapters/IAnalyticsAdapter.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Shell {

class RetentionTracker {
 public:
  static constexpr int SESSION_EXPIRE_DURATION = 300;
  static constexpr std::array<int, 3> TRACKED_DAYS = {1, 7, 30};
  static constexpr std::string_view INSTALL_DATE_KEY = "install_date_key";
  static constexpr std::string_view PAUSE_DATE_KEY = "pause_date_key";

  // Without an adapter nothing is sent and no day is marked. Stores the install date on a first launch.
  RetentionTracker(std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> persistence,
                   std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsAdapter> analytics);

  void OnPause();
  void OnResume();
  void TrackRetention();

  bool IsFirstLaunch() const;
  static bool HasSecondsPassed(const sys::DateTime& from, const sys::DateTime& to, double seconds);
  static bool HasDaysPassed(const sys::DateTime& from, const sys::DateTime& to, int days);
  static std::string GetPersistanceKeyForDay(int day);
  static std::string GetEventNameForDay(int day);

 private:
  void StoreNow(std::string_view key) const;
  // None (logged) when the key is missing or its text is no date-time.
  std::optional<sys::DateTime> StoredDate(std::string_view key) const;

  std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> persistence_;
  std::shared_ptr<TovelGames::Framework::Services::Analytics::IAnalyticsAdapter> analytics_;
};

}  // namespace Plovix::Shell
