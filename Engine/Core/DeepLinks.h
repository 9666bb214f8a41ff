#pragma once
// Links that open the application: the one it was launched with and the activations that arrive while it
// runs. The engine owns one DeepLinkSource; the static facade DeepLinks reaches the running engine's.
// Activations are raised on the main thread, handlers in the order they subscribed; a handler may
// subscribe or unsubscribe others (or itself) while it runs: the walk is over the handlers of the moment
// the activation began.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace stavo {

using DeepLinkHandler = std::function<void(const std::string& url)>;

// Unsubscribes when it goes; outliving the engine is harmless.
class [[nodiscard]] DeepLinkSubscription {
 public:
  DeepLinkSubscription() = default;
  DeepLinkSubscription(DeepLinkSubscription&& other) noexcept;
  DeepLinkSubscription& operator=(DeepLinkSubscription&& other) noexcept;
  DeepLinkSubscription(const DeepLinkSubscription&) = delete;
  DeepLinkSubscription& operator=(const DeepLinkSubscription&) = delete;
  ~DeepLinkSubscription();

  void Reset();

 private:
  friend class DeepLinkSource;
  using Handlers = std::map<std::uint64_t, std::shared_ptr<const DeepLinkHandler>>;
  DeepLinkSubscription(std::weak_ptr<Handlers> handlers, std::uint64_t id) : handlers_(std::move(handlers)), id_(id) {}

  std::weak_ptr<Handlers> handlers_;
  std::uint64_t id_ = 0;
};

class DeepLinkSource {
 public:
  explicit DeepLinkSource(std::string launchUrl) : launchUrl_(std::move(launchUrl)) {}

  // Empty when the application was started without one.
  const std::string& LaunchUrl() const { return launchUrl_; }
  DeepLinkSubscription Subscribe(DeepLinkHandler handler);
  // An activation with `url`. Main thread.
  void Raise(const std::string& url);

 private:
  std::string launchUrl_;
  std::shared_ptr<DeepLinkSubscription::Handlers> handlers_ = std::make_shared<DeepLinkSubscription::Handlers>();
  std::uint64_t nextId_ = 1;
};

// The running engine's source.
class DeepLinks {
 public:
  static const std::string& LaunchUrl();
  static DeepLinkSubscription Subscribe(DeepLinkHandler handler);
  // What the platform does when a link opens the running application; tests and the desktop's debug
  // command use it. Main thread.
  static void Inject(const std::string& url);
};

}  // namespace stavo
