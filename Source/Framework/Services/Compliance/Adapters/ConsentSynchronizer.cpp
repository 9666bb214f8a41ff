#include "Source/Framework/Services/Compliance/Adapters/ConsentSynchronizer.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

ConsentSynchronizer::ConsentSynchronizer(const Core::Logging::Logger& logger, Requests requests)
    : logger_(logger), requests_(std::move(requests)) {}

void ConsentSynchronizer::SyncIfNecessary(ConsentStore& store, const IPlatformLayer& platformLayer,
                                          Completion onComplete) {
  if (store.IsSynced()) {
    logger_.Debug("Synchronization has already done.");
    if (onComplete) onComplete(true);
    return;
  }
  if (!platformLayer.IsInternetReachable()) {
    logger_.Debug("Internet is not reachable. Cannot synchronize.");
    if (onComplete) onComplete(false);
    return;
  }
  if (pending_) {
    pending_->push_back([this, onComplete = std::move(onComplete)](bool success) {
      logger_.Debug("Invoked onComplete callback within the adapter based duplicate request send protection.");
      if (onComplete) onComplete(success);
    });
    return;
  }
  pending_ = std::make_unique<std::vector<Completion>>();
  Send(store, std::move(onComplete));
}

void ConsentSynchronizer::Send(ConsentStore& store, Completion onComplete) {
  const ConsentStatus status = store.Status();
  const bool accepting = status == ConsentStatus::Accept;
  if (status == ConsentStatus::Deny) {
    logger_.Debug("Consent is denied. Sending Deny request.");
  } else if (accepting) {
    logger_.Debug("Consent is accepted. Sending Accept request.");
  } else {
    logger_.Error("Cannot synchronize because Consent Status is {0}. This should not be happening!",
                  std::string(ConsentStatusName(status)));
    Finish(false, onComplete);
    return;
  }
  const std::weak_ptr<const bool> alive = lifetime_;
  auto onSent = [this, alive, &store, status, accepting, onComplete] {
    if (alive.expired()) return;
    logger_.Debug(accepting ? "Accept request has been completed." : "Deny request has been completed.");
    // The player may have answered again while the request was in flight: only the answer sent is
    // synchronised, and the newer one goes out next.
    if (store.Status() != status) {
      logger_.Debug("Consent status changed while its request was in flight. Sending the new status.");
      Send(store, onComplete);
      return;
    }
    store.StoreSynced();
    Finish(true, onComplete);
  };
  auto onFailed = [this, alive, onComplete](const Core::Network::URApiError& error) {
    if (alive.expired()) return;
    logger_.Error(requests_.failurePrefix + error.ErrorMessage);
    Finish(false, onComplete);
  };
  const Request& send = accepting ? requests_.accept : requests_.deny;
  send(std::move(onSent), std::move(onFailed));
}

void ConsentSynchronizer::Finish(bool success, const Completion& onComplete) {
  auto waiting = std::exchange(pending_, nullptr);
  if (onComplete) onComplete(success);
  if (waiting) {
    for (const auto& waiter : *waiting) waiter(success);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
