// Direct authentication in the client's working part: the shop's gateway opened on a landing page
// without an incoming link.
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

// Cleared however the run ends.
class RunningMark {
 public:
  // Holds a reference, so the flag must outlive the mark. In DirectAuthenticationAsync the owner's
  // shared pointer is declared earlier and therefore released later.
  explicit RunningMark(bool& mark) : mark_(mark) { mark_ = true; }
  ~RunningMark() { mark_ = false; }
  // A copy would clear the flag at its own end while the run was still going.
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  bool& mark_;
};

}  // namespace

// Gives none when the setting is absent, while a setting present but empty comes back as an empty
// string. DirectAuthenticationAsync treats both as not configured.
std::optional<std::string> QWebStoreServiceInternal::GetDirectAuthLink() const {
  std::string link;
  if (!Core::Context::GetInstance().TryGet(QWebStoreServiceConsts::Context::Name,
                                           QWebStoreServiceConsts::Context::DirectAuthLink, link)) {
    return std::nullopt;
  }
  return link;
}

void QWebStoreServiceInternal::DirectAuthentication(const std::string& landing, Completer completer) {
  // The landing page is copied into the coroutine's frame, as the caller's string may be gone by
  // the time the run resumes. As with deep links, the completer gets false only for an exception
  // that escapes; a reported failure or a refused second run gives true.
  [](std::shared_ptr<QWebStoreServiceInternal> self, std::string landingPage, Completer done) -> sys::Task<> {
    bool finished = true;
    try {
      co_await self->DirectAuthenticationAsync(std::move(landingPage));
    } catch (const std::exception& error) {
      self->_logger.Error(std::string("Direct authentication has ended with an exception: ") + error.what());
      finished = false;
    }
    if (done) done(finished);
  }(shared_from_this(), landing, std::move(completer));
}

sys::Task<> QWebStoreServiceInternal::DirectAuthenticationAsync(std::string landing) {
  const auto self = shared_from_this();
  // A second call during a run ends here with a warning and raises no failure event.
  if (_isProcessInDirectAuth) {
    _logger.Warn("DirectAuthentication is in the process");
    co_return;
  }
  // Throws past this method to DirectAuthentication, before the running flag is set.
  Validate();
  if (landing.empty()) {
    FailDirectAuthProcess("", "Missing parameter: landing", nullptr);
    co_return;
  }
  // Declared outside the try block so that the failure report can name it. It stays empty until
  // the link is built: a failed token request reports an empty URL, a failed OpenURL the full one,
  // masked.
  std::string url;
  // Set before the first co_await, so a call that arrives while the token is being fetched finds
  // the flag up.
  const RunningMark running(_isProcessInDirectAuth);
  std::exception_ptr failure;
  try {
    const std::string baseUrl = GetDirectAuthLink().value_or("");
    if (baseUrl.empty()) {
      FailDirectAuthProcess(url, "DirectAuthLink is not configured via Context.", nullptr);
      co_return;
    }
    const WebstoreUrlParam identity = co_await GetQJwtTokenAndQidAsync();
    // Only the token is checked, because the direct link carries no player id.
    if (!identity.QToken) {
      FailDirectAuthProcess(url, "QJwtToken retrieval has failed.", nullptr);
      co_return;
    }
    url = BuildDirectAuthUrl(baseUrl, landing, identity.QToken->GetAuthorizationHeaderValue());
    _platformLayer.OpenURL(url);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    FailDirectAuthProcess(url, "There is an error in DirectAuthentication process: " + sys::ExceptionMessage(failure),
                          failure);
  }
}

// Handlers receive just the masked URL; the reason goes to the log.
void QWebStoreServiceInternal::FailDirectAuthProcess(const std::string& url, const std::string& message,
                                                     std::exception_ptr exception) {
  const std::string text = message.empty() ? "DirectAuthentication has been failed with an unknown error." : message;
  if (exception) {
    _logger.Error(text, exception);
  } else {
    _logger.Error(text);
  }
  if (OnDirectAuthenticationProcessFailed.Count() == 0) return;
  OnDirectAuthenticationProcessFailed.Raise(QWebStoreDirectAuthProcessFailedEventArgs{MaskToken(url)});
}

}  // namespace TovelGames::Framework::Services::QWebStore
