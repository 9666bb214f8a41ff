#include "Sdk/Core/Net/WebClientBase.h"

namespace Qalvi::Core::Net {

void WebClientBase::ForwardEvents(WebRequestBase& request, QLogger::LoggerBase* isolatingLog) {
  const std::weak_ptr<WebClientBase> weakClient = weak_from_this();
  const auto forward = [weakClient, isolatingLog](WebRequestBase::Event& from, Event WebClientBase::*to) {
    from.SubscribeOnce([weakClient, isolatingLog, to](WebRequestBase&, const WebRequestEventArgs& args) {
      const auto client = weakClient.lock();
      if (!client) return;
      Event& event = (*client).*to;
      if (isolatingLog != nullptr) {
        event.RaiseIsolated(*isolatingLog, *client, args);
      } else {
        event.Raise(*client, args);
      }
    });
  };
  forward(request.OnRequestStarted(), &WebClientBase::onRequestStarted_);
  forward(request.OnError(), &WebClientBase::onError_);
  forward(request.OnSuccess(), &WebClientBase::onSuccess_);
}

}  // namespace Qalvi::Core::Net
