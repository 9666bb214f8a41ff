/*
 * Keeps one list of subscriber pointers per topic, indexed by the topic's number, and walks a copy
 * of a topic's list to deliver an event. Joining, leaving and publishing all reach the list
 * through one range-checked lookup.
 */
#include "Game/Core/MessageBus/MessageBus.h"

#include <algorithm>
#include <string>

#include "Base/Exception.h"

namespace Plovix::Game {

std::vector<MessageBus::Subscriber*>& MessageBus::SubscribersOf(Topic topic) {
  // A negative topic becomes a huge unsigned index, so the single comparison below rejects both
  // ends: -1 and 20 both throw.
  const auto index = static_cast<std::size_t>(topic);
  if (index >= TopicCount) {
    throw sys::ArgumentOutOfRangeException("Unknown topic " + std::to_string(static_cast<std::int32_t>(topic)));
  }
  return subscribers_[index];
}

void MessageBus::Subscribe(Topic topic, Subscriber& subscriber) { SubscribersOf(topic).push_back(&subscriber); }

void MessageBus::Unsubscribe(Topic topic, Subscriber& subscriber) {
  std::vector<Subscriber*>& subscribers = SubscribersOf(topic);
  auto found = std::find(subscribers.begin(), subscribers.end(), &subscriber);
  if (found != subscribers.end()) subscribers.erase(found);
}

void MessageBus::Publish(const Event& event) {
  const std::vector<Subscriber*> snapshot = SubscribersOf(event.topic);
  for (Subscriber* subscriber : snapshot) subscriber->OnEvent(event);
}

}  // namespace Plovix::Game
