#include "Source/Framework/Core/Events/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Base/Guid.h"
#include "Source/Framework/Core/Events/EventListenerData.h"

namespace TovelGames::Framework::Core {
namespace {

using ListenerList = std::vector<std::shared_ptr<const EventListenerData>>;

struct ListenerTable {
  std::mutex mutex;
  std::map<std::string, ListenerList, std::less<>> listeners;
};

// Never destroyed: process-wide objects that outlive it in destruction order (the start-up, which removes
// its listener when it goes at exit) must still find it.
ListenerTable& Table() {
  static ListenerTable& table = *new ListenerTable;
  return table;
}

template <class Matches>
void RemoveFirst(std::string_view eventType, Matches matches) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  auto found = table.listeners.find(eventType);
  if (found == table.listeners.end()) return;
  auto& list = found->second;
  auto entry = std::find_if(list.begin(), list.end(), [&](const auto& listener) { return matches(*listener); });
  if (entry != list.end()) list.erase(entry);
}

// Removes exactly this registration: a once-listener whose callback is also registered elsewhere must
// not take another registration with it.
bool RemoveIfPresent(std::string_view eventType, const EventListenerData* listener) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  auto found = table.listeners.find(eventType);
  if (found == table.listeners.end()) return false;
  auto& list = found->second;
  auto entry = std::find_if(list.begin(), list.end(), [&](const auto& candidate) { return candidate.get() == listener; });
  if (entry == list.end()) return false;
  list.erase(entry);
  return true;
}

}  // namespace

std::optional<std::string> EventDispatcher::AddEventListener(std::string_view eventType,
                                                             EventDispatchAction dispatchCallbackAction,
                                                             bool dispatchOnce) {
  if (eventType.empty() || !dispatchCallbackAction) return std::nullopt;
  auto listenerRef = sys::Guid::NewGuid().ToString("D");
  auto listener = std::make_shared<const EventListenerData>(
      EventListenerData{std::string(eventType), std::move(dispatchCallbackAction), listenerRef, dispatchOnce});
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  table.listeners[std::string(eventType)].push_back(std::move(listener));
  return listenerRef;
}

void EventDispatcher::RemoveEventListener(std::string_view eventType, std::string_view listenerRef) {
  if (eventType.empty() || listenerRef.empty()) return;
  RemoveFirst(eventType, [&](const EventListenerData& listener) { return listener.ListenerRef == listenerRef; });
}

void EventDispatcher::RemoveEventListener(std::string_view eventType, const EventDispatchAction& dispatchCallbackAction) {
  if (eventType.empty() || !dispatchCallbackAction) return;
  RemoveFirst(eventType,
              [&](const EventListenerData& listener) { return listener.DispatchCallback == dispatchCallbackAction; });
}

void EventDispatcher::DispatchEvent(std::string_view eventType, const EventPayload& eventPayload) {
  if (eventType.empty()) return;
  ListenerList snapshot;
  {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.listeners.find(eventType);
    if (found == table.listeners.end()) return;
    snapshot = found->second;
  }
  for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener) {
    const auto& data = **listener;
    // A once-listener is taken out before its call, so a nested or concurrent dispatch cannot repeat it.
    if (data.DispatchOnce && !RemoveIfPresent(eventType, &data)) continue;
    data.DispatchCallback(data.EventType, eventPayload);
  }
}

int EventDispatcher::EventListenerCountByType(std::string_view eventType) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  auto found = table.listeners.find(eventType);
  return found == table.listeners.end() ? 0 : static_cast<int>(found->second.size());
}

void EventDispatcher::Reset() {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  table.listeners.clear();
}

}  // namespace TovelGames::Framework::Core
