#pragma once
// One subscriber's topics on the game's bus, taken from the scene registry: subscribed together, left
// together when closed or destroyed. A subscriber that handles each topic its own way lists the topics
// with their handlers in one table, so that what it listens to and what it handles cannot disagree.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

template <class Owner>
struct TopicHandler {
  MessageBus::Topic topic;
  void (*handle)(Owner& owner, const MessageBus::Event& event);
};

// Calls the handler of the event's topic; an event of another topic is ignored.
template <class Owner>
void Route(std::span<const TopicHandler<Owner>> handlers, Owner& owner, const MessageBus::Event& event) {
  for (const TopicHandler<Owner>& handler : handlers) {
    if (handler.topic == event.topic) return handler.handle(owner, event);
  }
}

class BusSubscription {
 public:
  BusSubscription() = default;
  ~BusSubscription() { Close(); }
  BusSubscription(const BusSubscription&) = delete;
  BusSubscription& operator=(const BusSubscription&) = delete;

  // Subscribes `subscriber` to each topic of the bus bound in the registry. Throws
  // sys::InvalidOperationException naming `owner` when no bus is bound.
  void Open(MessageBus::Subscriber& subscriber, std::span<const MessageBus::Topic> topics, std::string_view owner);
  // The same for the topic of each handler.
  template <class Owner>
  void Open(Owner& subscriber, std::span<const TopicHandler<Owner>> handlers, std::string_view owner) {
    std::vector<MessageBus::Topic> topics;
    for (const TopicHandler<Owner>& handler : handlers) topics.push_back(handler.topic);
    Open(static_cast<MessageBus::Subscriber&>(subscriber), topics, owner);
  }
  // Unsubscribes from every topic; nothing when not open.
  void Close();

  // None unless open.
  const std::shared_ptr<MessageBus>& bus() const { return bus_; }

 private:
  std::shared_ptr<MessageBus> bus_;
  MessageBus::Subscriber* subscriber_ = nullptr;
  std::vector<MessageBus::Topic> topics_;
};

}  // namespace Plovix::Game
