#pragma once
// Lists of callbacks that are added once each and called over a snapshot.

#include <algorithm>
#include <vector>

namespace TovelGames::Framework::Core {

// Adds `callback` unless it is empty or already listed.
template <class Callback>
void AddUnlisted(std::vector<Callback>& callbacks, const Callback& callback) {
  if (callback && std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) {
    callbacks.push_back(callback);
  }
}

// Over a copy: callbacks added or removed meanwhile count from the next pass. An exception ends the pass.
template <class Callback, class... Args>
void CallEach(const std::vector<Callback>& callbacks, Args... args) {
  const std::vector<Callback> snapshot = callbacks;
  for (const Callback& callback : snapshot) callback(args...);
}

}  // namespace TovelGames::Framework::Core
