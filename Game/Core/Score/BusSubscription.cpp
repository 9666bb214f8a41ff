/*
 * Keeps hold of the bus it subscribed on, so leaving reaches that same bus even if the registry
 * has since bound another.
 */
#include "Game/Core/Score/BusSubscription.h"

#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {

void BusSubscription::Open(MessageBus::Subscriber& subscriber, std::span<const MessageBus::Topic> topics,
                           std::string_view owner) {
  // Reopening leaves the old topics first; if no bus is found, the subscription stays closed.
  Close();
  std::shared_ptr<MessageBus> bus = Shell::PlovixServiceProvider::GetService<MessageBus>();
  if (!bus) {
    throw sys::InvalidOperationException("The " + std::string(owner) + " needs the game's MessageBus in the registry.");
  }
  bus_ = std::move(bus);
  subscriber_ = &subscriber;
  // Copied, because the handler overload passes a local vector.
  topics_.assign(topics.begin(), topics.end());
  for (const MessageBus::Topic topic : topics_) bus_->Subscribe(topic, *subscriber_);
}

void BusSubscription::Close() {
  if (!bus_) return;
  for (const MessageBus::Topic topic : topics_) bus_->Unsubscribe(topic, *subscriber_);
  bus_.reset();
}

}  // namespace Plovix::Game
