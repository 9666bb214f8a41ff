#pragma once
// One web request's transfer: its curl easy handle, the answer as it arrives and the outcome. Owned
// by its WebRequest; advanced by the engine's CurlNetworkPump. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "Engine/Network/AnswerSizeLimit.h"
#include "Engine/Network/ResponseHeaderLines.h"
#include "Engine/Network/WebRequestHandlers.h"
#include "Engine/Network/WebRequestResult.h"
#include "Engine/Routines/AsyncOperation.h"

namespace stavo {

class CurlNetworkPump;
// curl's process-wide start-up, once; any thread.
void InitialiseCurl();

// What a transfer sends. The handlers belong to the request and outlive the transfer.
struct TransferSpec {
  static constexpr int kDefaultRedirectLimit = 32;

  const std::string& url;
  const std::string& method;
  const WebHeaders& headers;
  const UploadHandlerRaw* upload;
  DownloadHandlerBuffer* download;
  int timeoutSeconds;
  // Redirects followed at most; one more ends the transfer as a connection error. An https transfer is
  // redirected only to https, so a body sent under TLS is never sent again in clear.
  int redirectLimit;
  // One answer byte more ends the transfer as a data-processing error; at most kDefaultMaxAnswerBytes.
  std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes;
};

class CurlTransfer {
 public:
  explicit CurlTransfer(const TransferSpec& spec);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Hands the transfer to the running engine's pump.
  void Start();
  void Abort();

  const std::shared_ptr<AsyncOperation>& Operation() const { return operation_; }
  bool IsDone() const { return operation_->isDone(); }
  WebRequestResult Result() const { return result_; }
  const std::optional<std::string>& Error() const { return error_; }
  WebRequestError ErrorCode() const { return errorCode_; }
  std::int64_t ResponseCode() const { return responseCode_; }
  const std::string& StatusLine() const { return response_.StatusLine(); }
  const WebHeaders& ResponseHeaders() const { return response_.Headers(); }
  float UploadProgress() const { return uploadProgress_; }
  float DownloadProgress() const { return downloadProgress_; }

  // --- for the pump
  CURL* Easy() const { return easy_; }
  // A transfer curl would not even take ends in the pump's next step with this code.
  std::optional<CURLcode> SetupFailure() const { return setupFailure_; }
  void Complete(CURLcode code);

 private:
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                        curl_off_t uploaded);
  void Configure(const TransferSpec& spec);
  // The process-wide HttpClientSettings as they stand when the transfer is made.
  void ApplyConnectionSettings();
  void SetHeaders(const TransferSpec& spec);
  void Finish(WebRequestResult result, std::optional<std::string> error, WebRequestError code);

  CURL* easy_;
  curl_slist* headerList_ = nullptr;
  DownloadHandlerBuffer* download_;
  std::size_t maxAnswerBytes_;
  std::size_t answerBytes_ = 0;
  std::weak_ptr<CurlNetworkPump> pump_;
  std::shared_ptr<AsyncOperation> operation_ = std::make_shared<AsyncOperation>();
  std::optional<CURLcode> setupFailure_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};

  ResponseHeaderLines response_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::optional<std::string> error_;
  WebRequestError errorCode_ = WebRequestError::OK;
  std::int64_t responseCode_ = 0;
  float uploadProgress_ = 0;
  float downloadProgress_ = 0;
};

}  // namespace stavo
