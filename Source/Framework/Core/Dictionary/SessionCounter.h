#pragma once
// Counts application sessions in a dictionary file: a start within ten minutes of the last session's
// end continues that session.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Source/Framework/Core/Dictionary/DictionaryFile.h"

namespace TovelGames::Framework::Core::Dictionary {

class SessionCounter {
 public:
  static constexpr std::string_view SESSION_NUMBER_KEY = "_sessionNumber";
  static constexpr std::string_view LAST_SESSION_ENDTIME = "_lastSessionEndtime";
  static constexpr std::int64_t IS_NEW_SESSION_AFTER_SECS = 600;

  // Counts a new session, and stores the number so that the next start builds on it.
  explicit SessionCounter(std::unique_ptr<DictionaryFile> persist);

  std::int64_t SessionNumber() const { return _sessionNumber; }
  bool IsAdjacentSession() const;
  // Stores the end time; nothing after Kill().
  void EndSession();
  // Ends the session and lets go of the file.
  void Kill();

 private:
  std::unique_ptr<DictionaryFile> _persistence;
  std::int64_t _sessionNumber = 0;
};

}  // namespace TovelGames::Framework::Core::Dictionary
