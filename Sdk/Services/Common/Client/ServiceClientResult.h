#pragma once
// The outcome of one service client request: the answer's text or JSON map with the request and the
// response, or a TransportError with request, response (when one came), a message and an inner error.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Net/IWebResponse.h"
#include "Sdk/Core/Net/WebRequestBase.h"
#include "Sdk/Core/Net/WebResult.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Services/Common/Client/TransportError.h"

namespace Qalvi::Qdk::Services::Common {

using TransportErrorInfo = Core::Net::WebErrorInfo<TransportError>;

template <class T>
class ServiceClientResult : public Core::Util::Result<TransportErrorInfo> {
 public:
  using Base = Core::Util::Result<TransportErrorInfo>;
  using RequestPtr = std::shared_ptr<Core::Net::WebRequestBase>;
  using ResponsePtr = std::shared_ptr<const Core::Net::IWebResponse>;

  // A success; never retryable.
  ServiceClientResult(T responseValue, RequestPtr request, ResponsePtr response)
      : responseValue_(std::move(responseValue)), request_(std::move(request)), response_(std::move(response)) {}
  // A failure whose error value is (error, request, response), without an exception.
  ServiceClientResult(TransportError error, RequestPtr request, ResponsePtr response,
                      std::optional<std::string> errorMessage,
                      std::shared_ptr<const Core::Util::ErrorInfo<>> innerError, bool isRetryable)
      : Base(std::make_shared<const Core::Util::ErrorInfo<TransportErrorInfo>>(
            TransportErrorInfo(error, request, response), std::move(errorMessage), std::move(innerError))),
        request_(std::move(request)),
        response_(std::move(response)),
        isRetryable_(isRetryable) {}
  ServiceClientResult(std::shared_ptr<const Core::Util::ErrorInfo<TransportErrorInfo>> errorInfo, RequestPtr request,
                      ResponsePtr response, bool isRetryable)
      : Base(std::move(errorInfo)),
        request_(std::move(request)),
        response_(std::move(response)),
        isRetryable_(isRetryable) {}

  // Set on success only.
  const T& ResponseValue() const { return responseValue_; }
  const RequestPtr& Request() const { return request_; }
  // May be none.
  const ResponsePtr& Response() const { return response_; }
  bool IsRetryable() const { return isRetryable_; }
  // The error type without marking the result checked; None on success.
  TransportError PeekError() const {
    return PeekSuccessful() ? TransportError::None : PeekErrorInfo()->Error().ErrorType();
  }
  // The typed error information without marking the result checked; none on success.
  std::shared_ptr<const Core::Util::ErrorInfo<TransportErrorInfo>> PeekErrorInfo() const {
    return std::static_pointer_cast<const Core::Util::ErrorInfo<TransportErrorInfo>>(Core::Util::Result<>::errorInfo());
  }

  std::string ToString() const override {
    const std::string tail = ", Request=" + Core::Net::RequestText(request_) +
                             ", Response=" + Core::Net::ResponseText(response_) +
                             ", IsRetryable=" + (isRetryable_ ? "True" : "False");
    if (PeekSuccessful()) return "Success: ResponseValue=" + Core::Util::ValueText(responseValue_) + tail;
    return "Error: Info=" + Core::Util::Result<>::errorInfo()->ToString() + tail;
  }

 private:
  T responseValue_{};
  RequestPtr request_;
  ResponsePtr response_;
  bool isRetryable_ = false;
};

// The answer's text (none when the web client gave none).
using ServiceClientTextResult = ServiceClientResult<std::optional<std::string>>;
// The answer's JSON object; numbers without a fraction are 64-bit integers.
using ServiceClientJsonResult = ServiceClientResult<Core::Util::LooseMapPtr>;

}  // namespace Qalvi::Qdk::Services::Common
