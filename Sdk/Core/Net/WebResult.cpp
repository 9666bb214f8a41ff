#include "Sdk/Core/Net/WebResult.h"

#include <utility>

#include "Sdk/Core/Net/WebRequestBase.h"

namespace Qalvi::Core::Net {

std::string RequestText(const std::shared_ptr<WebRequestBase>& request) {
  return request ? request->ToString() : "";
}

std::string ResponseText(const std::shared_ptr<const IWebResponse>& response) {
  return response ? response->ToString() : "";
}

WebResult::WebResult(const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response)
    : request_(request), response_(std::move(response)) {}

WebResult::WebResult(std::shared_ptr<const Util::ErrorInfo<WebErrorInfo<WebError>>> error,
                     const std::shared_ptr<WebRequestBase>& request, std::shared_ptr<const IWebResponse> response,
                     bool isRetryable)
    : Base(std::move(error)), request_(request), response_(std::move(response)), isRetryable_(isRetryable) {}

WebResult WebResult::Success(const std::shared_ptr<WebRequestBase>& request,
                             std::shared_ptr<const IWebResponse> response) {
  return WebResult(request, std::move(response));
}

WebResult WebResult::Failure(const std::shared_ptr<WebRequestBase>& request,
                             std::shared_ptr<const IWebResponse> response, bool isRetryable, WebError error,
                             std::optional<std::string> message, std::shared_ptr<const Util::ErrorInfo<>> innerError,
                             std::exception_ptr exception) {
  auto info = std::make_shared<const Util::ErrorInfo<WebErrorInfo<WebError>>>(
      WebErrorInfo<WebError>(error, request, response), std::move(message), std::move(innerError),
      std::move(exception));
  return WebResult(std::move(info), request, std::move(response), isRetryable);
}

WebResult WebResult::Retargeted(const std::shared_ptr<WebRequestBase>& request) const {
  if (PeekSuccessful()) return Success(request, response_);
  const auto& info = errorInfo();
  return Failure(request, response_, isRetryable_, PeekError(), info->Message(), info->InnerError(), info->Exception());
}

WebError WebResult::PeekError() const {
  if (PeekSuccessful()) return WebError::None;
  return std::static_pointer_cast<const Util::ErrorInfo<WebErrorInfo<WebError>>>(errorInfo())->Error().ErrorType();
}

std::string WebResult::ToString() const {
  if (PeekSuccessful()) return "Success - Request: " + RequestText(Request()) + "\nResponse: " + ResponseText(response_);
  return "Error - Error Info: " + errorInfo()->ToString() + ", Retryable: " + (isRetryable_ ? "True" : "False") +
         ", Request: " + RequestText(Request()) + "\nResponse: " + ResponseText(response_);
}

}  // namespace Qalvi::Core::Net
