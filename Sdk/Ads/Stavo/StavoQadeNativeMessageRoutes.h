#pragma once
// The native platform helper's 24 messages as the receiver on "StavoQadeAdsObject" takes them: each
// message name hands its text and its type code to the entry point of the kind of object it concerns
// (a creative, its remote-service or report requests, a container, a dialog). The owners of those
// objects lie above this library, so each installs its entry point here when its class is first used;
// a message of a kind with no entry point yet is dropped with a warning (no object of that kind can
// exist to receive it).
//
// Main thread; messages are delivered in frame phase 4, one at a time. The installed entry points are
// process-wide, like the objects' registries they look into.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Sdk/Ads/Stavo/StavoQadeNativeMessageTypes.h"

namespace stavo {
class Component;
}

namespace Qalvi::QADE {

struct StavoQadeNativeMessage {
  std::string_view name;
  StavoQadeMessageRoute route;
  std::int32_t type;
};

class StavoQadeNativeMessageRoutes {
 public:
  // Takes the message text (none when the message carried no text) and the message's type code.
  using EntryPoint = void (*)(const std::optional<std::string>& message, std::int32_t type);

  StavoQadeNativeMessageRoutes() = delete;

  // Every message, in the receiver's order.
  static std::span<const StavoQadeNativeMessage> All();

  // Replaces the entry point of one kind; none removes it.
  static void Install(StavoQadeMessageRoute route, EntryPoint entryPoint);
  // Registers every message as a message of `receiver`.
  static void Register(stavo::Component& receiver);

 private:
  // Hands a message to its kind's entry point.
  static void Deliver(const StavoQadeNativeMessage& message, const std::optional<std::string>& text);
};

}  // namespace Qalvi::QADE
