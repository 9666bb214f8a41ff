#pragma once
// The client of the ad decision engine's server: posts a JSON body to the server's base URL + "/" +
// the request's path and hands the answer text to a success callback, or an error text to a failure
// callback; it raises nothing. A failed attempt (a connection error, an HTTP error status, an answer
// that could not be processed, or an answer the request's predicate rejects) is sent again after a
// pause of real time growing like the Fibonacci numbers, until the caller's limit of sends is reached.
//
// The exchange runs as a frame routine on the facade's persistent object: the first attempt starts
// inside SendRequest, the answer is checked once a frame. Without a facade nothing is sent and the
// failure callback is told at once. Cancel may come between frames; a cancelled request refuses to send
// again. Main thread only. Hold requests by a shared pointer: the routine keeps its request alive.
//
// Body and headers carry the player's tokens: they go to the configured server host only, never
// follow a redirect, are sent over TLS with the peer always verified (when the host is https) and are
// never logged.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Engine/Routines/Routine.h"
#include "Sdk/Ads/Engine/AdEngineRequestParameters.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class BaseAdEngineRequest : public std::enable_shared_from_this<BaseAdEngineRequest> {
 public:
  // The answer text; none without a download buffer.
  using SuccessCallback = std::function<void(const std::optional<std::string>& response)>;
  // The web request's error text; none when only the answer predicate rejected an HTTP success.
  using FailureCallback = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view LOG_TAG = "BaseAdEngineRequest";
  static constexpr std::string_view CONTENT_TYPE_HEADER = "Content-Type";
  static constexpr std::string_view AUTHORIZATION_HEADER = "Authorization";
  static constexpr std::string_view CLIENT_ID_HEADER = "Client-Id";
  static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
  static constexpr int CONNECTION_TIMEOUT_SECONDS = 10;
  static constexpr int DEFAULT_RETRY_LIMIT = 5;
  static constexpr std::string_view BLANK_BODY = " ";
  static constexpr std::string_view CONTEXT_KEY = "context";
  static constexpr std::string_view MISC_KEY = "misc";
  static constexpr std::string_view CLIENT_ID_KEY = "clientId";
  static constexpr std::string_view OUTPUT_FORMAT_KEY = "outputFormat";
  static constexpr std::string_view OUTPUT_FORMAT_JSON = "json";
  static constexpr std::string_view WEB_REQUEST_IS_NULL = "WebRequest is null";
  static constexpr std::string_view CANCELLED_REUSE = "Cannot reuse canceled request object. Create a new request object";
  static constexpr std::string_view NO_FACADE = "No facade object to run the request on";

  // The base URLs' paths on the server's host.
  static constexpr std::string_view PRODUCTION_PATH = "/adEngine";
  static constexpr std::string_view STAGING_PATH = "/adEngine-staging";

  explicit BaseAdEngineRequest(AdEngineRequestParameters parameters);
  virtual ~BaseAdEngineRequest() = default;
  BaseAdEngineRequest(const BaseAdEngineRequest&) = delete;
  BaseAdEngineRequest& operator=(const BaseAdEngineRequest&) = delete;

  // Sets a key of the "context" object, which is made afresh when missing or not an object.
  void AddToContext(const std::string& key, sys::Object value);
  // Sets a top-level key of the body.
  void AddExtraParameterToRequest(const std::string& key, sys::Object value);

  // Starts the exchange on the facade's object; at most `retryLimit` sends (1 or less: one send).
  void SendRequest(SuccessCallback success, FailureCallback failure, int retryLimit);
  // Aborts the current attempt (which then fails without a retry) and refuses any later send.
  void Cancel();

  // Seconds to wait after the given failed attempt: 1 below 1, then 1, 2, 3, 5, 8 and on by Fibonacci.
  static float GetFibonacciBackoffDelay(int attempt);

  const std::string& Url() const { return url_; }
  const Core::Util::LooseMap& Body() const { return *body_; }
  // The body as sent: its JSON text, or " " when it cannot be written.
  std::string SerializedBody() const;

  // --- the server, class-wide
  // Scheme and host (and port) of both base URLs, without a path; for a new server from the next request
  // on. A deployment's own setting, which the start-up gives; empty until then, so that no request
  // leaves for a server nobody named.
  static void SetServerOrigin(std::string origin);
  static const std::string& ServerOrigin();
  // The environment every request of the run uses, captured when the first request is made: the
  // facade's, else staging.
  static QAPEnvironment Environment();
  // Forgets the captured environment, as at the start of a run: for a new engine in the same process.
  static void ResetForNewRun();

 protected:
  // One attempt and, after a failure, its continuation.
  stavo::Routine Execute(SuccessCallback success, FailureCallback failure, int retryLimit);

 private:
  static stavo::Routine Run(std::shared_ptr<BaseAdEngineRequest> self, SuccessCallback success,
                            FailureCallback failure, int retryLimit);
  // Initialises the seam's web request for this attempt and sends it.
  void SendAttempt();
  void SetHeaders();
  bool IsCancelled() const { return isCancelled_.load(std::memory_order_seq_cst); }
  // The body's "context" object, made afresh when missing or not an object.
  Core::Util::LooseMap& Context();

  std::string url_;
  std::string httpMethod_;
  std::optional<std::string> authToken_;
  std::string clientId_;
  std::unique_ptr<IStavoWebRequestProxy> request_;
  std::atomic<bool> isCancelled_{false};
  AdEngineRequestParameters::RetryPredicate shouldRetry_;
  int attempt_ = 1;
  Core::Util::LooseMapPtr body_ = std::make_shared<Core::Util::LooseMap>();
};

}  // namespace Qalvi::QADE
