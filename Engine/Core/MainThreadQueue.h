#pragma once
// The main thread's post queue: work posted from any thread runs on the main thread in the frame
// loop's drain phase. A drain runs only the items present when it begins; items posted while it runs
// wait for the next frame, so a poster that re-posts itself cannot starve the frame.

#include <functional>
#include <mutex>
#include <vector>

namespace stavo {

class MainThreadQueue {
 public:
  using Work = std::function<void()>;

  // Any thread.
  void Post(Work work);
  // Main thread: runs the items posted before this call, in posting order. An item that throws is
  // logged to the console and the rest still run.
  void Drain();
  std::size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Work> pending_;
  std::vector<Work> running_;  // kept between drains so an idle frame allocates nothing
};

}  // namespace stavo
