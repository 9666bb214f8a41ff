/*
 * Runs a shop link at most once per token. The service pointer is given up when a run begins, and
 * two flags record whether the run is going on or over; the completion callback moves the token
 * from one to the other, whatever the outcome.
 */
#include "Source/Framework/Services/QWebStore/DeepLinkTokens.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"

namespace TovelGames::Framework::Services::QWebStore {

QWebStoreDeepLinkTokenAbstract::QWebStoreDeepLinkTokenAbstract(
    std::shared_ptr<QWebStoreServiceInternal> serviceInternal, std::shared_ptr<const DeepLinkUrlWrapper> urlWrapper)
    : serviceInternal_(std::move(serviceInternal)), urlWrapper_(std::move(urlWrapper)) {
  // The members are tested because the arguments have been moved from by now.
  if (!serviceInternal_) throw sys::ArgumentNullException("serviceInternal");
  if (!urlWrapper_) throw sys::ArgumentNullException("urlWrapper");
}

void QWebStoreDeepLinkTokenAbstract::ProcessDeepLink(const std::string& owner, bool onlyOnce,
                                                     std::function<void()> completer) {
  auto& logger = Core::Logging::Logger::Factory::Create(owner);
  // This test comes first: after a run serviceInternal_ is null too, and the next test would only
  // warn.
  if (isCompleted_) throw sys::InvalidOperationException("a " + owner + " cannot use twice.");
  if (isInProgress_ || !serviceInternal_) {
    logger.Warn(owner + " is already in progress...");
    return;
  }
  logger.Debug("Processing pending deep link with " + owner + ".");
  // Flag and pointer change before the call, so a completion that runs at once is not overwritten
  // afterwards.
  isInProgress_ = true;
  const auto service = std::exchange(serviceInternal_, nullptr);
  // A link already waiting is processed in place of this token's own, which is queued only when
  // none is pending.
  if (!service->HasPendingDeepLink()) service->EnqueueDeepLink(urlWrapper_->Url, urlWrapper_->IsSimulation);
  service->ProcessPendingDeepLink(
      [this, self = shared_from_this(), &logger, owner, completer = std::move(completer)](bool finished) {
        logger.Debug("{0} process has been completed. (AsyncTaskExecutionNoException={1})", owner,
                     std::string(finished ? "True" : "False"));
        isInProgress_ = false;
        isCompleted_ = true;
        if (completer) completer();
      },
      onlyOnce);
}

}  // namespace TovelGames::Framework::Services::QWebStore
