/*
 * Routes each call to one of two program-wide dispatchers, chosen at compile time by the event's
 * enum type, so a UI event and a game event with the same number never meet. Adding, removing and
 * publishing use the same accessor and therefore work on the same listeners.
 */
#include "Game/Shell/UI/UIBridge.h"

namespace Plovix::Shell {

EventDispatcher<UIEvent>& UIBridge::UiDispatcher() {
  // Built on the first call, so code that runs early can register without depending on
  // initialisation order.
  static EventDispatcher<UIEvent> dispatcher;
  return dispatcher;
}

EventDispatcher<GameEvent>& UIBridge::GameDispatcher() {
  static EventDispatcher<GameEvent> dispatcher;
  return dispatcher;
}

void UIBridge::PublishEvent(GameEvent event, const std::shared_ptr<const EventParameters>& parameters) {
  GameDispatcher().OnEvent(event, parameters);
}

void UIBridge::PublishEvent(UIEvent event, const std::shared_ptr<const EventParameters>& parameters) {
  UiDispatcher().OnEvent(event, parameters);
}

void UIBridge::AddListener(GameEvent event, const EventCallback& callback) {
  GameDispatcher().RegisterEvent(event, callback);
}

void UIBridge::AddListener(UIEvent event, const EventCallback& callback) {
  UiDispatcher().RegisterEvent(event, callback);
}

void UIBridge::RemoveListener(GameEvent event, const EventCallback& callback) {
  GameDispatcher().RemoveEvent(event, callback);
}

void UIBridge::RemoveListener(UIEvent event, const EventCallback& callback) {
  UiDispatcher().RemoveEvent(event, callback);
}

}  // namespace Plovix::Shell
