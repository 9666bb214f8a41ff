#pragma once
// The events of web requests and clients: handlers take the sender and WebRequestEventArgs. A raise
// with a logger isolates the handlers from each other (a throwing one is logged); a plain raise lets
// a handler's exception reach the raiser.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Base/Event.h"
#include "Sdk/Core/Events/EventsUtil.h"
#include "Sdk/Core/Net/WebResult.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::Net {

class WebRequestEventArgs {
 public:
  WebRequestEventArgs(std::optional<WebResult> result, std::shared_ptr<WebRequestBase> request)
      : result_(std::move(result)), request_(std::move(request)) {}

  // None in a request-started event.
  const std::optional<WebResult>& Result() const { return result_; }
  const std::shared_ptr<WebRequestBase>& Request() const { return request_; }

 private:
  std::optional<WebResult> result_;
  std::shared_ptr<WebRequestBase> request_;
};

template <class Sender>
class WebRequestEvent {
 public:
  using Handler = std::function<void(Sender&, const WebRequestEventArgs&)>;

  sys::SubscriptionId Subscribe(Handler handler) { return event_.Subscribe(Wrap(std::move(handler))); }
  // Removed before it runs, so it runs at most once.
  sys::SubscriptionId SubscribeOnce(Handler handler) { return event_.SubscribeOnce(Wrap(std::move(handler))); }
  bool Unsubscribe(sys::SubscriptionId id) { return event_.Unsubscribe(id); }
  std::size_t Count() const { return event_.Count(); }
  void Clear() { event_.Clear(); }

  void Raise(Sender& sender, const WebRequestEventArgs& args) { event_.Raise(nullptr, sender, args); }
  void RaiseIsolated(QLogger::LoggerBase& log, Sender& sender, const WebRequestEventArgs& args) {
    event_.Raise(&log, sender, args);
  }

 private:
  static auto Wrap(Handler handler) {
    return [handler = std::move(handler)](QLogger::LoggerBase* log, Sender& sender, const WebRequestEventArgs& args) {
      if (!handler) return;
      if (log == nullptr) return handler(sender, args);
      Util::EventsUtil::detail::InvokeLoggingFailure(handler, *log, sender, args);
    };
  }

  sys::Event<QLogger::LoggerBase*, Sender&, const WebRequestEventArgs&> event_;
};

}  // namespace Qalvi::Core::Net
