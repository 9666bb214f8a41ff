/*
 * Hands messages posted from any thread to named scene objects in one pass. Post appends under the
 * mutex; Deliver takes the whole batch, calls the receivers with the mutex released, and then puts
 * back those still waiting.
 */
#include "Engine/Scene/NativeMessageQueue.h"

#include <iterator>

#include "Engine/Core/Console.h"
#include "Engine/Core/TimeKeeper.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {

void NativeMessageQueue::Post(std::string objectName, std::string methodName, std::string text, double delaySeconds) {
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(objectName), std::move(methodName), std::move(text), delaySeconds, std::nullopt});
}

void NativeMessageQueue::Deliver(World& world, double now) {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    // The swap leaves pending_ empty, so a receiver can post without deadlock and its message
    // stays out of this pass.
    delivering_.swap(pending_);
  }
  std::vector<Message> waiting;
  for (auto& message : delivering_) {
    // A delay of 2 first seen at now = 10 gives dueAt 12; later passes keep that value.
    if (message.delaySeconds > 0 && !message.dueAt) message.dueAt = now + message.delaySeconds;
    if (message.dueAt && !IsDue(now, *message.dueAt)) {
      waiting.push_back(std::move(message));
      continue;
    }
    DeliverOne(world, message);
  }
  delivering_.clear();
  if (waiting.empty()) return;
  std::lock_guard lock(mutex_);
  // Waiting messages are older than those posted meanwhile, so they go in front.
  pending_.insert(pending_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

void NativeMessageQueue::DeliverOne(World& world, const Message& message) {
  const auto object = world.Find(message.objectName);
  if (object && object->SendMessage(message.methodName, message.text, SendMessageOptions::DontRequireReceiver)) return;
  Console::LogWarning("Message '" + message.methodName + "' for object '" + message.objectName + "' has no receiver");
}

std::size_t NativeMessageQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace stavo
