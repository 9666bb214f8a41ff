#pragma once
// Turning service client results into a calling service's own results, and small helpers of the
// services package. Everything here logs through the logger of ServiceUtilsLog.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Results/ErrorInfo.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Services/Common/Client/PbrError.h"
#include "Sdk/Services/Common/Client/ServiceClientResult.h"
#include "Sdk/Services/Common/Settings/ServiceUtilsLog.h"
#include "Sdk/Services/Common/Utils/GzipCompression.h"
#include "Sdk/Services/Common/Utils/JsonText.h"
#include "Sdk/Services/Common/Utils/LoggableData.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

// The back-end's error-code texts with the caller's error values, matched in order.
template <class E>
using ErrorTable = std::vector<std::pair<std::string, E>>;

// True when the error lies beneath a web error that means no connection: no internet, no DNS, a
// time-out or a networking error.
bool IsNetworkConnectionProblemOrInternetIsUnreachable(const Core::Util::ErrorInfo<>& errorInfo);

// The answer's "ERROR-CATEGORY" and "ERROR-MESSAGE" headers, each none when absent.
struct ErrorHeaders {
  std::optional<std::string> category;
  std::optional<std::string> message;

  static ErrorHeaders Of(const Core::Net::IWebResponse& response);
  bool BothEmpty() const { return (!category || category->empty()) && (!message || message->empty()); }
  // category + "|" + message, an absent part empty.
  std::string Combined() const { return category.value_or("") + "|" + message.value_or(""); }
};

// The caller's result of a JSON answer: successResult(map) when it succeeded; otherwise errorResult of
// the error information the error headers, the table and the failure's kind give.
template <class E, class SuccessResult, class ErrorResult>
auto ExtractResponse(const ServiceClientJsonResult& content, const ErrorTable<E>& errors, E unknownError,
                     E internalError, SuccessResult&& successResult, ErrorResult&& errorResult)
    -> std::invoke_result_t<SuccessResult&, const Core::Util::LooseMapPtr&> {
  using Info = Core::Util::ErrorInfo<E>;
  using Log = Core::QLogger::Log<ServiceUtilsLog>;
  const auto failure = [&](E error, std::optional<std::string> message,
                           std::shared_ptr<const Core::Util::ErrorInfo<>> inner = nullptr,
                           std::exception_ptr exception = nullptr) {
    return errorResult(std::make_shared<const Info>(error, std::move(message), std::move(inner), std::move(exception)));
  };
  // Never the whole request and answer: they carry the player's ids, address and attributes.
  const auto exchange = [&content] { return ExchangeSummary(content.Request(), content.Response()); };
  if (content.PeekSuccessful()) {
    Log::Trace("Returning successResult object");
    try {
      return successResult(content.ResponseValue());
    } catch (...) {
      Log::Error(std::current_exception(), "Could not create successResult object.  Result: {0}", exchange());
      return failure(unknownError, "Unexpected response.", nullptr, std::current_exception());
    }
  }
  Log::Trace("content is not successful for some reason.");
  const auto info = content.ErrorInfo();
  if (!content.Response()) {
    if (content.PeekError() == TransportError::Timeout) {
      Log::Trace("Timeout: null response. Result: {0}", exchange());
    } else {
      Log::Error("Null response.  Result: {0}", exchange());
    }
    return failure(internalError, "No response.", info);
  }
  const ErrorHeaders headers = ErrorHeaders::Of(*content.Response());
  const std::string combined = headers.Combined();
  for (const auto& [code, value] : errors) {
    if (combined.find(code) != std::string::npos) {
      Log::Error("error {0} contains error.  Result: {1}", combined, exchange());
      return failure(value, headers.message);
    }
  }
  if (info && info->InnerError() && IsNetworkConnectionProblemOrInternetIsUnreachable(*info->InnerError())) {
    Log::Info("Network connection problem or Internet is unreachable.  Result: {0}", exchange());
    return failure(internalError, info->Message(), info);
  }
  if (headers.BothEmpty()) {
    Log::Error("Some other transport error occurred.  Forwarding along original error.  Result: {0}",
               exchange());
    return failure(internalError, info ? std::optional<std::string>(info->Message()) : std::nullopt, info);
  }
  Log::Error(
      "Service reported some kind of error, but we don't know what it is.  Reporting as unknown error.  Result: {0}",
      exchange());
  return failure(unknownError, headers.message);
}

// Disposes the request of a successful result once the task ends; answers the same task.
template <class T>
sys::Task<ServiceClientResult<T>> CallbackDisposeRequestOnSuccess(const sys::Task<ServiceClientResult<T>>& task) {
  Core::Tasks::QTaskExtensions::Callback(task, [](const sys::Task<ServiceClientResult<T>>& ended) {
    if (!ended.IsCompletedSuccessfully()) return;
    const auto& result = ended.Result();
    if (result.PeekSuccessful() && result.Request()) result.Request()->Dispose();
  });
  return task;
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
