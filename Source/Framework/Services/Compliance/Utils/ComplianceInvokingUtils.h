#pragma once
// Deferred calls of the compliance layer: on the next frame, after some game time, or once the
// internet is reachable. Everything runs on the main thread; a deferred call cannot be cancelled.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Compliance {

class IPlatformLayer;

class ComplianceInvokingUtils {
 public:
  using Action = std::function<void()>;

  // Runs the action one frame later, never inside the call.
  static void InvokeOnNextFrame(Action action);
  // Runs the action once inSeconds of scaled game time have passed.
  static void InvokeAfterSomeTime(Action action, float inSeconds);
  // Runs the action at once and answers true when the internet is reachable; otherwise answers false
  // and runs it on the first later connectivity change that reports online. Each call waits on its own;
  // the logger must outlive the wait (the framework's loggers live as long as the process).
  static bool InvokeOnline(const Core::Logging::Logger& logger, const IPlatformLayer& platformLayer, Action action,
                           const std::optional<std::string>& purposeString = std::nullopt);

  // One frame later calls the handler as it is now (handlers are copied), with the sender; nothing for
  // an empty handler.
  template <class TSender>
  static void InvokeLazyEvent(std::function<void(TSender)> eventHandler, std::type_identity_t<TSender> sender) {
    if (!eventHandler) return;
    InvokeOnNextFrame([eventHandler = std::move(eventHandler), sender]() { eventHandler(sender); });
  }
  template <class T, class TSender>
  static void InvokeLazyEvent(std::function<void(TSender, const T&)> eventHandler, std::type_identity_t<T> data,
                              std::type_identity_t<TSender> sender) {
    if (!eventHandler) return;
    InvokeOnNextFrame(
        [eventHandler = std::move(eventHandler), data = std::move(data), sender]() { eventHandler(sender, data); });
  }
};

}  // namespace TovelGames::Framework::Services::Compliance
