#pragma once
// The engine's web request: method, URL, ordered request headers, upload and download handlers and a
// time-out, sent once with SendWebRequest and advanced by the engine in frame phase 3 (never blocking
// the frame). Frame routines wait on the returned operation; the outcome is then read from the request.
// Main thread only. Releasing a request that is not done aborts its transfer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Network/AnswerSizeLimit.h"
#include "Engine/Network/WebRequestHandlers.h"
#include "Engine/Network/WebRequestResult.h"
#include "Engine/Routines/AsyncOperation.h"

namespace stavo {

class CurlTransfer;

class WebRequest {
 public:
  static constexpr std::string_view kHttpVerbGET = "GET";
  static constexpr std::string_view kHttpVerbPOST = "POST";
  static constexpr std::string_view kHttpVerbPUT = "PUT";

  // A request with neither upload nor download handler.
  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // A GET with a buffering download.
  static std::unique_ptr<WebRequest> Get(std::string url);
  // A PUT of the bytes with a buffering download.
  static std::unique_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> data);
  // A POST of the bytes as they are (no form encoding, no content type) with a buffering download.
  static std::unique_ptr<WebRequest> PostRaw(std::string url, std::vector<std::uint8_t> data);

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  // Sent in the order first set; setting a name again replaces its value in place. Throws
  // sys::ArgumentException for an empty name or a name or value with line breaks or other control
  // characters, and sys::InvalidOperationException once sent.
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::optional<std::string> GetRequestHeader(const std::string& name) const;
  const WebHeaders& requestHeaders() const { return requestHeaders_; }

  void SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler);
  UploadHandlerRaw* uploadHandler() const { return upload_.get(); }
  void SetDownloadHandler(std::unique_ptr<DownloadHandlerBuffer> handler);
  DownloadHandlerBuffer* downloadHandler() const { return download_.get(); }

  // Whole seconds for the whole transfer; 0 (the default) means none. Negative values count as 0. Once
  // sent, the wait the transfer has, which a test's pump may shorten (CurlNetworkPump::SetLongestTimeoutSeconds).
  int timeout() const { return timeoutSeconds_; }
  void SetTimeout(int seconds);
  // Redirects followed at most (32 unless set); one more ends the request as a connection error
  // "Redirect limit exceeded". 0 keeps the request on the host it was sent to. Negative values count as 0.
  int redirectLimit() const { return redirectLimit_; }
  void SetRedirectLimit(int redirects);
  // Answer bytes taken at most (kDefaultMaxAnswerBytes unless lowered; a higher value keeps the
  // default); one more ends the request as a data-processing error.
  std::size_t maxAnswerBytes() const { return maxAnswerBytes_; }
  void SetMaxAnswerBytes(std::size_t bytes);

  // Starts the transfer; the first bytes move in the next frame's network phase. Once per request:
  // throws sys::InvalidOperationException when sent before or when no engine runs, and
  // ThreadAffinityError off the main thread.
  std::shared_ptr<AsyncOperation> SendWebRequest();
  // Ends a transfer in flight as a connection error "Request aborted"; nothing once done.
  void Abort();

  bool isDone() const;
  WebRequestResult result() const;
  // The engine's error text; none on success or while in progress. A time-out says "Request timeout".
  const std::optional<std::string>& error() const;
  WebRequestError GetError() const;
  // The last HTTP status received; 0 without an exchange.
  std::int64_t responseCode() const;
  // The answer's status line as received ("HTTP/1.1 200 OK"); empty without an exchange.
  const std::string& statusLine() const;
  // As received, in order; a repeated name keeps its values joined by ", ".
  const WebHeaders& GetResponseHeaders() const;
  // Compares names without regard to case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  // 0 to 1.
  float uploadProgress() const;
  float downloadProgress() const;

 private:
  void RequireNotSent(std::string_view what) const;

  std::string url_;
  std::string method_;
  WebHeaders requestHeaders_;
  std::unique_ptr<UploadHandlerRaw> upload_;
  std::unique_ptr<DownloadHandlerBuffer> download_;
  int timeoutSeconds_ = 0;
  int redirectLimit_ = 32;
  std::size_t maxAnswerBytes_ = kDefaultMaxAnswerBytes;
  std::unique_ptr<CurlTransfer> transfer_;
};

}  // namespace stavo
