#pragma once
// The one back-end report of an adapter that is under way: callers that arrive meanwhile wait for it
// instead of sending a second request, and hear its result on a later frame. Main thread.

#include <functional>
#include <vector>

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ReportInFlight {
 public:
  using Completion = std::function<void(bool success)>;

  void Attach(Completion waiter) {
    if (waiter) _waiters.push_back(std::move(waiter));
  }
  // Hands the result to every waiter, each on the next frame.
  void Complete(bool result);

 private:
  std::vector<Completion> _waiters;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
