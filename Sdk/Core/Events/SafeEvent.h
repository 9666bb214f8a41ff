#pragma once
// An event whose raise calls each handler through EventsUtil::SafeInvoke: a throwing handler is logged
// and the later ones still run. Subscribing and raising follow sys::Event (any thread, subscription
// order, over the handlers subscribed when the raise began).

#include <functional>
#include <utility>

#include "Base/Event.h"
#include "Sdk/Core/Events/EventsUtil.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::Util {

template <class... Args>
class SafeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  SafeEvent() = default;
  SafeEvent(const SafeEvent&) = delete;
  SafeEvent& operator=(const SafeEvent&) = delete;

  // An empty handler is kept and skipped, as a missing handler is.
  sys::SubscriptionId Subscribe(Handler handler) {
    return event_.Subscribe([handler = std::move(handler)](QLogger::LoggerBase& log, Args... args) {
      if (handler) EventsUtil::detail::InvokeLoggingFailure(handler, log, args...);
    });
  }
  bool Unsubscribe(sys::SubscriptionId id) { return event_.Unsubscribe(id); }
  std::size_t Count() const { return event_.Count(); }

  void Raise(QLogger::LoggerBase* log, Args... args) {
    if (log == nullptr) return EventsUtil::detail::ReportMissingLog();
    event_.Raise(*log, args...);
  }

 private:
  sys::Event<QLogger::LoggerBase&, Args...> event_;
};

}  // namespace Qalvi::Core::Util
