/*
 * Gives callers one place to publish and listen; the overload follows from the enumerator's type,
 * so callers need not name a dispatcher.
 */
#pragma once
// The static channel for user-interface and game events. Main thread only.

#include <memory>

#include "Game/Shell/UI/EventDispatcher.h"
#include "Game/Shell/UI/UIEvent.h"

namespace Plovix::Shell {

class UIBridge {
 public:
  UIBridge() = delete;

  static EventDispatcher<UIEvent>& UiDispatcher();
  static EventDispatcher<GameEvent>& GameDispatcher();

  // When `parameters` is left out, the dispatcher is handed a null pointer, not an empty object.
  static void PublishEvent(GameEvent event, const std::shared_ptr<const EventParameters>& parameters = nullptr);
  static void PublishEvent(UIEvent event, const std::shared_ptr<const EventParameters>& parameters = nullptr);
  static void AddListener(GameEvent event, const EventCallback& callback);
  static void AddListener(UIEvent event, const EventCallback& callback);
  static void RemoveListener(GameEvent event, const EventCallback& callback);
  static void RemoveListener(UIEvent event, const EventCallback& callback);
};

}  // namespace Plovix::Shell
