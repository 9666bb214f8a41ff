#include "Source/Framework/Core/Dictionary/SessionCounter.h"

#include "Source/Framework/Core/Dictionary/Util.h"

namespace TovelGames::Framework::Core::Dictionary {

SessionCounter::SessionCounter(std::unique_ptr<DictionaryFile> persist) : _persistence(std::move(persist)) {
  _sessionNumber = _persistence->GetLong(SESSION_NUMBER_KEY, 0);
  if (!IsAdjacentSession()) {
    ++_sessionNumber;
    _persistence->SetLong(SESSION_NUMBER_KEY, _sessionNumber, true);
  }
}

bool SessionCounter::IsAdjacentSession() const {
  if (!_persistence) return false;
  return Util::GetTime() - _persistence->GetLong(LAST_SESSION_ENDTIME, 0) < IS_NEW_SESSION_AFTER_SECS;
}

void SessionCounter::EndSession() {
  if (_persistence) _persistence->SetLong(LAST_SESSION_ENDTIME, Util::GetTime(), true);
}

void SessionCounter::Kill() {
  EndSession();
  _persistence.reset();
}

}  // namespace TovelGames::Framework::Core::Dictionary
