#include "Source/Framework/Services/Analytics/SDK/Session.h"

#include <exception>

#include "Base/Invariant.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/AnalyticsUtils.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

Session::Session(Libraries::File::DictionaryFile& analyticsStore) : persistence_(analyticsStore) {
  sessionStart_ = StoredNumber(SessionStartKey);
  if (IsAdjacentSession() && sessionStart_ >= 1) {
    sessionIndex_ = StoredNumber(SessionIndexKey);
  } else {
    sessionIndex_ = StoredNumber(SessionIndexKey) + 1;
    sessionStart_ = AnalyticsUtils::GetTime();
    persistence_.SetLong(SessionStartKey, sessionStart_, false);
  }
  persistence_.SetLong(SessionIndexKey, sessionIndex_, true);
}

std::int64_t Session::GetSessionTime() const { return AnalyticsUtils::GetTime() - sessionStart_; }

void Session::EndSession() { persistence_.SetLong(LastSessionEndTime, AnalyticsUtils::GetTime(), true); }

bool Session::IsAdjacentSession() const {
  return AnalyticsUtils::GetTime() - StoredNumber(LastSessionEndTime) < IsNewSessionAfterSecs;
}

std::int64_t Session::StoredNumber(std::string_view key) const {
  try {
    return persistence_.GetLong(key, 0);
  } catch (const std::exception&) {
    Core::Logging::Logger::Factory::Create<Session>().Error(
        "[Analytics] The stored session value '" + std::string(key) + "' is not a number; it counts as absent.",
        std::current_exception());
    return 0;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
