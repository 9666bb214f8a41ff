#pragma once
// The outcome of one request: a success with the response, or a failure with a WebError, a message and
// the response if one arrived. Results refer to their request weakly: the caller owns the request, and
// a request that keeps its own result must not keep itself alive through it.

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Net/IWebResponse.h"
#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Core::Net {

class WebRequestBase;

template <class T>
class WebErrorInfo {
 public:
  WebErrorInfo(T errorType, const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response)
      : errorType_(errorType), request_(request), response_(std::move(response)) {}

  T ErrorType() const { return errorType_; }
  std::shared_ptr<WebRequestBase> Request() const { return request_.lock(); }
  const std::shared_ptr<const IWebResponse>& Response() const { return response_; }
  std::string ToString() const;

 private:
  T errorType_;
  std::weak_ptr<WebRequestBase> request_;
  std::shared_ptr<const IWebResponse> response_;
};

std::string RequestText(const std::shared_ptr<WebRequestBase>& request);
std::string ResponseText(const std::shared_ptr<const IWebResponse>& response);

template <class T>
std::string WebErrorInfo<T>::ToString() const {
  return "[WebErrorInfo: ErrorType=" + std::string(WebErrorName(errorType_)) + ", Request=" + RequestText(Request()) +
         ", Response=" + ResponseText(response_) + "]";
}

class WebResult : public Util::Result<WebErrorInfo<WebError>> {
 public:
  using Base = Util::Result<WebErrorInfo<WebError>>;

  static WebResult Success(const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response);
  static WebResult Failure(const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response,
                           bool isRetryable, WebError error, std::optional<std::string> message = std::nullopt,
                           std::shared_ptr<const Util::ErrorInfo<>> innerError = nullptr,
                           std::exception_ptr exception = nullptr);
  // The same outcome for another request (the queue's own requests re-target their wrapped results).
  WebResult Retargeted(const std::shared_ptr<WebRequestBase>& request) const;

  std::shared_ptr<WebRequestBase> Request() const { return request_.lock(); }
  const std::shared_ptr<const IWebResponse>& Response() const { return response_; }
  bool IsRetryable() const { return isRetryable_; }
  // The error type of a failure without marking the result checked; None on success.
  WebError PeekError() const;

  std::string ToString() const override;

 private:
  WebResult(const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response);
  WebResult(std::shared_ptr<const Util::ErrorInfo<WebErrorInfo<WebError>>> error,
            const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response,
            bool isRetryable);

  std::weak_ptr<WebRequestBase> request_;
  std::shared_ptr<const IWebResponse> response_;
  bool isRetryable_ = false;
};

}  // namespace Qalvi::Core::Net
