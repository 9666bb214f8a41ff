#pragma once
// The native ad SDK's ad and credit messages, as the receiver component on "QalviMobileAdsObject"
// takes them: each message name passes its text and its type code to the static entry point of the
// class that owns it. The receiver registers these next to the runner's own messages when it is made;
// they are delivered in frame phase 4, one at a time, on the main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stavo {
class Component;
}

namespace Qalvi::QADE {

struct NativeAdMessageRoute {
  using EntryPoint = void (*)(const std::optional<std::string>& message, std::int32_t type);

  std::string_view message;
  EntryPoint entryPoint;
  std::int32_t type;
};

class NativeAdMessageRoutes {
 public:
  NativeAdMessageRoutes() = delete;

  // Every ad and credit message, in the receiver's order.
  static std::span<const NativeAdMessageRoute> All();
  // Registers every route as a message of `receiver`.
  static void Register(stavo::Component& receiver);
};

}  // namespace Qalvi::QADE
