/*
 * Delivers link activations to handlers kept in a map that the source owns and subscriptions
 * reference weakly. Ids only grow and the map is sorted by them, which makes its order the order
 * of subscription.
 */
#include "Engine/Core/DeepLinks.h"

#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"

namespace stavo {

// The moved-from subscription keeps no map and id 0, so its destructor removes nothing.
DeepLinkSubscription::DeepLinkSubscription(DeepLinkSubscription&& other) noexcept
    : handlers_(std::exchange(other.handlers_, {})), id_(std::exchange(other.id_, 0)) {}

DeepLinkSubscription& DeepLinkSubscription::operator=(DeepLinkSubscription&& other) noexcept {
  if (this != &other) {
    // Removes the handler held so far, which would otherwise stay subscribed with nothing left to
    // remove it.
    Reset();
    handlers_ = std::exchange(other.handlers_, {});
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

DeepLinkSubscription::~DeepLinkSubscription() { Reset(); }

void DeepLinkSubscription::Reset() {
  // The lock fails once the source is gone or after an earlier Reset, and nothing is erased.
  if (const auto handlers = handlers_.lock()) handlers->erase(id_);
  handlers_.reset();
  id_ = 0;
}

DeepLinkSubscription DeepLinkSource::Subscribe(DeepLinkHandler handler) {
  if (!handler) throw sys::ArgumentNullException("handler");
  const std::uint64_t id = nextId_++;
  handlers_->emplace(id, std::make_shared<const DeepLinkHandler>(std::move(handler)));
  return DeepLinkSubscription(handlers_, id);
}

void DeepLinkSource::Raise(const std::string& url) {
  MainThread::Require("DeepLinks.Raise");
  // The copy shares ownership of each handler, so one that unsubscribes itself is not destroyed
  // while running; one added meanwhile waits for the next activation.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<const DeepLinkHandler>>> moment(handlers_->begin(),
                                                                                       handlers_->end());
  for (const auto& [id, handler] : moment) {
    // One unsubscribed by an earlier handler of this activation hears nothing more.
    if (handlers_->contains(id)) (*handler)(url);
  }
}

const std::string& DeepLinks::LaunchUrl() { return Engine::Current().GetDeepLinks().LaunchUrl(); }
DeepLinkSubscription DeepLinks::Subscribe(DeepLinkHandler handler) {
  return Engine::Current().GetDeepLinks().Subscribe(std::move(handler));
}
void DeepLinks::Inject(const std::string& url) { Engine::Current().GetDeepLinks().Raise(url); }

}  // namespace stavo
