#pragma once
// One analytics session. Its numbers live in the store throughout, so a session survives pauses and
// restarts shorter than IsNewSessionAfterSecs (from the last end to the new opening), and its start
// counts from its first opening. Main thread; the store is the SDK's one store, which outlives it.

#include <cstdint>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class Session {
 public:
  static constexpr std::int64_t IsNewSessionAfterSecs = 300;
  static constexpr std::string_view SessionIndexKey = "lastSessionIndex";
  static constexpr std::string_view SessionStartKey = "lastSessionStartTime";
  static constexpr std::string_view LastSessionEndTime = "lastSessionEndTime";

  // Continues the previous session when it ended less than IsNewSessionAfterSecs ago, else opens the
  // next one; stores the index and writes the store. A store value that is not a number counts as
  // absent (logged), so a damaged store starts a fresh numbering instead of failing the SDK.
  explicit Session(Libraries::File::DictionaryFile& analyticsStore);

  std::int64_t GetIndex() const { return sessionIndex_; }
  std::int64_t GetStart() const { return sessionStart_; }
  // Seconds since the session started.
  std::int64_t GetSessionTime() const;
  // Stores the end time and writes the store.
  void EndSession();
  bool IsAdjacentSession() const;

 private:
  std::int64_t StoredNumber(std::string_view key) const;

  Libraries::File::DictionaryFile& persistence_;
  std::int64_t sessionIndex_ = 0;
  std::int64_t sessionStart_ = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
