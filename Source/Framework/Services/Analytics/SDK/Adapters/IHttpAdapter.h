#pragma once
// The upload of one event: one POST of its JSON to the endpoint the configuration chooses for it,
// answered by exactly one of the two callbacks, once, on the main thread (possibly before SendEvent
// returns), with the caller's id.

#include <cstdint>
#include <functional>

#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class IHttpAdapter {
 public:
  using Callback = std::function<void(std::int64_t uid)>;

  virtual ~IHttpAdapter() = default;

  // Main thread. Success only for a finished exchange whose status is 2xx or 304 and whose body is
  // exactly "ok".
  virtual void SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                         std::int64_t uid) = 0;
  // The same as SendEvent (the endpoint is chosen from the event).
  virtual void SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess,
                               Callback onFailure, std::int64_t uid) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
