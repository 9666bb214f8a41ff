#pragma once
// Messages from native code to named scene objects: an object name, a method name and one text.
// Posted from any thread; delivered on the main thread in frame phase 4 ("Native messages"), one at a
// time, in the order posted, never inside the call that posts them: a delivery pass sends only what was
// posted before it began, so a message posted during a frame (or by a receiver) arrives in the next.
// A message may ask to wait some seconds more, counted on the real-time clock from the first pass
// that sees it.
//
// A message goes to the first active object of that name and there to the components that registered
// the method (Component::RegisterMessage), with the text as a std::string value. Without such an
// object or method it is dropped with a warning.

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace stavo {

class World;

class NativeMessageQueue {
 public:
  // Any thread.
  void Post(std::string objectName, std::string methodName, std::string text, double delaySeconds = 0);
  // Main thread: delivers, at real time `now`, the messages posted before this call whose wait is over.
  void Deliver(World& world, double now);
  std::size_t PendingCount() const;

 private:
  struct Message {
    std::string objectName;
    std::string methodName;
    std::string text;
    double delaySeconds = 0;
    std::optional<double> dueAt;  // set by the first pass that sees a waiting message
  };

  static void DeliverOne(World& world, const Message& message);

  mutable std::mutex mutex_;
  std::vector<Message> pending_;
  std::vector<Message> delivering_;  // kept between passes so an idle frame allocates nothing
};

}  // namespace stavo
