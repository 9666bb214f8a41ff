#pragma once
// Sends a consent regime's stored answer to the compliance back-end: at most one request at a time;
// callers that arrive while it is in flight get its outcome. Only the status that was sent is marked
// synchronised: a status changed while its request was in flight is sent next. The flags stay as they
// are after a failure, so the next synchronisation tries again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"

namespace TovelGames::Framework::Services::Compliance {
class IPlatformLayer;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ConsentStore;

class ConsentSynchronizer {
 public:
  using Completion = std::function<void(bool success)>;
  using OnSent = std::function<void()>;
  using OnFailed = std::function<void(const Core::Network::URApiError& error)>;
  // Posts the accept or the deny request and reports its outcome through exactly one of the two.
  using Request = std::function<void(OnSent onSent, OnFailed onFailed)>;

  struct Requests {
    Request accept;
    Request deny;
    // Put before the error's message in the failure log.
    std::string failurePrefix;
  };

  ConsentSynchronizer(const Core::Logging::Logger& logger, Requests requests);

  // store and platformLayer must outlive the request; the adapter owns all three.
  void SyncIfNecessary(ConsentStore& store, const IPlatformLayer& platformLayer, Completion onComplete);

 private:
  // Sends the store's current status; pending_ is set.
  void Send(ConsentStore& store, Completion onComplete);
  void Finish(bool success, const Completion& onComplete);

  const Core::Logging::Logger& logger_;
  Requests requests_;
  // Present only while a request is in flight.
  std::unique_ptr<std::vector<Completion>> pending_;
  // Expires with the synchroniser, so a late answer finds it gone.
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
