#pragma once
// The tokens with which the game starts processing a shop link: a process token comes with each link
// offered, a retry token with a failure worth retrying. Each may be used once: a second use after
// completion throws sys::InvalidOperationException, a use while processing only warns. A token holds
// the client's working part until its processing has begun. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/QWebStore/DeepLinkUrlWrapper.h"

namespace TovelGames::Framework::Services::QWebStore {

class QWebStoreServiceInternal;

// Made only through std::make_shared: a running use keeps its token alive.
class QWebStoreDeepLinkTokenAbstract : public std::enable_shared_from_this<QWebStoreDeepLinkTokenAbstract> {
 public:
  // Null arguments are refused with sys::ArgumentNullException.
  QWebStoreDeepLinkTokenAbstract(std::shared_ptr<QWebStoreServiceInternal> serviceInternal,
                                 std::shared_ptr<const DeepLinkUrlWrapper> urlWrapper);
  virtual ~QWebStoreDeepLinkTokenAbstract() = default;

  bool IsInProgress() const { return isInProgress_; }
  bool IsCompleted() const { return isCompleted_; }

 protected:
  void ProcessDeepLink(const std::string& owner, bool onlyOnce, std::function<void()> completer);

 private:
  std::shared_ptr<QWebStoreServiceInternal> serviceInternal_;
  std::shared_ptr<const DeepLinkUrlWrapper> urlWrapper_;
  bool isInProgress_ = false;
  bool isCompleted_ = false;
};

class QWebStoreDeepLinkProcessToken final : public QWebStoreDeepLinkTokenAbstract {
 public:
  using QWebStoreDeepLinkTokenAbstract::QWebStoreDeepLinkTokenAbstract;
  void Process() { ProcessDeepLink("QWebStoreDeepLinkProcessToken", false, nullptr); }
};

class QWebStoreDeepLinkRetryToken final : public QWebStoreDeepLinkTokenAbstract {
 public:
  using QWebStoreDeepLinkTokenAbstract::QWebStoreDeepLinkTokenAbstract;
  // With `onlyOnce` a failure of this run offers no further retry.
  void Retry(bool onlyOnce) { ProcessDeepLink("QWebStoreDeepLinkRetryToken", onlyOnce, nullptr); }
};

// Both are required: sys::ArgumentNullException "url" or "processToken".
struct QWebStoreDeepLinkReceivedEventArgs {
  QWebStoreDeepLinkReceivedEventArgs(std::shared_ptr<const DeepLinkUrlWrapper> urlWrapper,
                                     std::shared_ptr<QWebStoreDeepLinkProcessToken> processToken)
      : UrlWrapper(std::move(urlWrapper)), ProcessToken(std::move(processToken)) {
    if (!UrlWrapper) throw sys::ArgumentNullException("url");
    if (!ProcessToken) throw sys::ArgumentNullException("processToken");
  }
  std::shared_ptr<const DeepLinkUrlWrapper> UrlWrapper;
  std::shared_ptr<QWebStoreDeepLinkProcessToken> ProcessToken;
  const std::string& Url() const { return UrlWrapper->Url; }
};

// The wrapper is required: sys::ArgumentNullException "url".
struct QWebStoreDeepLinkProcessFailedEventArgs {
  QWebStoreDeepLinkProcessFailedEventArgs(std::shared_ptr<const DeepLinkUrlWrapper> urlWrapper,
                                          std::shared_ptr<QWebStoreDeepLinkRetryToken> retryToken)
      : UrlWrapper(std::move(urlWrapper)), RetryToken(std::move(retryToken)) {
    if (!UrlWrapper) throw sys::ArgumentNullException("url");
  }
  std::shared_ptr<const DeepLinkUrlWrapper> UrlWrapper;
  // Null when a retry would fail the same way, or the failed run was itself the last retry.
  std::shared_ptr<QWebStoreDeepLinkRetryToken> RetryToken;
  const std::string& Url() const { return UrlWrapper->Url; }
};

struct QWebStoreDirectAuthProcessFailedEventArgs {
  // The URL built so far (its "token" value masked); possibly empty.
  std::string Url;
  std::string ToString() const { return "DirectAuthentication (Url:" + Url + ")"; }
};

}  // namespace TovelGames::Framework::Services::QWebStore
