#pragma once
// Service client results turned into a calling service's own results, with its error enumeration E
// (whose values the caller declares in Core::Util::EnumValues<E>, and which has an unknown and an
// internal error that the caller names). Failures are values of E; only GetErrorInfo raises.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/OrderedMap.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Collections/OrThrowGetters.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/Reflection/EnumUtils.h"
#include "Sdk/Services/Common/Utils/QalviServiceResponse.h"
#include "Sdk/Services/Common/Utils/ServiceUtils.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

namespace detail {

template <class E>
using Info = Core::Util::ErrorInfo<E>;

template <class E>
std::shared_ptr<const Info<E>> MakeInfo(E error, std::optional<std::string> message,
                                        std::shared_ptr<const Core::Util::ErrorInfo<>> inner = nullptr,
                                        std::exception_ptr exception = nullptr) {
  return std::make_shared<const Info<E>>(error, std::move(message), std::move(inner), std::move(exception));
}

// The error of an answer that failed with a response, judged from its error headers and the table.
template <class E>
std::shared_ptr<const Info<E>> FromErrorHeaders(const Core::Net::IWebResponse& response, const ErrorTable<E>& errors,
                                                E unknownError, E internalError,
                                                const std::shared_ptr<const Core::Util::ErrorInfo<>>& inner) {
  const ErrorHeaders headers = ErrorHeaders::Of(response);
  const std::string combined = headers.Combined();
  for (const auto& [code, value] : errors) {
    if (combined.find(code) != std::string::npos) return MakeInfo(value, headers.message);
  }
  if (!headers.category && !headers.message) {
    return MakeInfo(internalError, "Error occurred, but no error headers were provided.", inner);
  }
  return MakeInfo(unknownError, "Error unrecognized: " + combined);
}

}  // namespace detail

// The error information of an answer map's "error" (or "error_data") object: its integer "code" as a
// value of E (unknownError, with the code in the message, when E has no such value) and its "message".
// Raises when the object, the code or the message is missing.
template <Core::Util::DeclaredEnum E>
std::shared_ptr<const Core::Util::ErrorInfo<E>> GetErrorInfo(const Core::Util::LooseMap& dict, E unknownError) {
  using Core::Util::LooseMapPtr;
  const auto nested = [&](const char* key) -> LooseMapPtr {
    const sys::Object* value = dict.Find(key);
    const LooseMapPtr* map = value ? value->As<LooseMapPtr>() : nullptr;
    return map ? *map : nullptr;
  };
  LooseMapPtr error = nested("error");
  if (!error) error = nested("error_data");
  if (!error) throw sys::KeyNotFoundException("Neither 'error' nor 'error_data' holds an error object.");
  const std::int32_t code = Core::Util::CollectionsUtil::GetIntOrThrow(*error, "code");
  const std::string message = Core::Util::CollectionsUtil::GetStringOrThrow(*error, "message");
  for (const E value : Core::Util::EnumValues<E>::Values) {
    if (static_cast<std::int64_t>(value) == code) return detail::MakeInfo(value, message);
  }
  Core::QLogger::Log<ServiceUtilsLog>::Warn(
      "Received error with unknown code: {0}. Defaulting to GraphServiceError.Unknown.", code);
  return detail::MakeInfo(unknownError,
                          "[Unknown Error Code: " + Core::Util::StringUtil::ToStringInvariant(code) + "] " + message);
}

// successResult(map) when content succeeded (a throwing one gives errorResult an "Unexpected
// response." error carrying the exception, not retryable); otherwise errorResult(content's error
// information, its retryable flag).
template <class SuccessResult, class ErrorResult>
auto ExtractResponse(const ServiceClientJsonResult& content, SuccessResult&& successResult, ErrorResult&& errorResult)
    -> std::invoke_result_t<SuccessResult&, const Core::Util::LooseMapPtr&> {
  if (!content.IsSuccessful()) {
    return errorResult(std::shared_ptr<const Core::Util::ErrorInfo<>>(content.ErrorInfo()), content.IsRetryable());
  }
  try {
    return successResult(content.ResponseValue());
  } catch (...) {
    return errorResult(std::make_shared<const Core::Util::ErrorInfo<>>(sys::Object(), "Unexpected response.", nullptr,
                                                                       std::current_exception()),
                       false);
  }
}

namespace detail {

// Without a table, a failed answer with a response is "ExtractResponse antecedent was not successful.".
template <class E, class SuccessResult>
auto ExtractResponse(const sys::Task<ServiceClientJsonResult>& task, std::optional<ErrorTable<E>> errors,
                     E unknownError, E internalError, SuccessResult successResult) {
  using T = std::decay_t<std::invoke_result_t<SuccessResult&, const Core::Util::LooseMapPtr&>>;
  using R = Core::Util::Result<T, E>;
  return task.ContinueWith([=](const sys::Task<ServiceClientJsonResult>& ended) -> R {
    if (ended.IsCanceled()) return R::Error(internalError, "ExtractResponse antecedent was canceled.");
    if (ended.IsFaulted()) {
      return R::Error(internalError, "ExtractResponse antecedent was faulted.", nullptr, ended.FirstException());
    }
    const ServiceClientJsonResult& content = ended.Result();
    const auto info = content.PeekErrorInfo();
    if (content.IsSuccessful()) {
      try {
        return R::Success(successResult(content.ResponseValue()));
      } catch (...) {
        return R::Error(unknownError, "An exception occurred while parsing the response.", nullptr,
                        std::current_exception());
      }
    }
    if (!content.Response()) return R::Error(internalError, "No response.", info);
    if (!errors) return R::Error(internalError, "ExtractResponse antecedent was not successful.", info);
    return R::Error(FromErrorHeaders(*content.Response(), *errors, unknownError, internalError, info));
  });
}

}  // namespace detail

// A task of a Result of successResult's value with E errors, once `task` has ended whatever its end; a
// failed answer's error headers are matched against the table.
template <class E, class SuccessResult>
auto ExtractResponse(const sys::Task<ServiceClientJsonResult>& task, const ErrorTable<E>& errors, E unknownError,
                     E internalError, SuccessResult successResult) {
  return detail::ExtractResponse(task, std::optional<ErrorTable<E>>(errors), unknownError, internalError,
                                 std::move(successResult));
}

template <class E, class SuccessResult>
auto ExtractResponse(const sys::Task<ServiceClientJsonResult>& task, E unknownError, E internalError,
                     SuccessResult successResult) {
  return detail::ExtractResponse(task, std::optional<ErrorTable<E>>(), unknownError, internalError,
                                 std::move(successResult));
}

// Success when the answer came without error headers and succeeded; otherwise E from the headers.
template <class TResult, class E>
sys::Task<Core::Util::Result<E>> CheckIfResponseSuccessful(const sys::Task<TResult>& task, const ErrorTable<E>& errors,
                                                           E unknownError, E internalError) {
  using R = Core::Util::Result<E>;
  return task.ContinueWith([=](const sys::Task<TResult>& ended) -> R {
    if (ended.IsCanceled()) return R::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
    if (ended.IsFaulted()) {
      return R::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                      ended.FirstException());
    }
    const TResult& result = ended.Result();
    const auto info = result.PeekErrorInfo();
    if (!result.Response()) return R::Error(internalError, "No response.", info);
    if (ErrorHeaders::Of(*result.Response()).BothEmpty() && result.IsSuccessful()) return R::Success();
    return R::Error(detail::FromErrorHeaders(*result.Response(), errors, unknownError, internalError, info));
  });
}

// Success when the answer map's integer "status" (else "status_code") is 0; otherwise its error object.
template <Core::Util::DeclaredEnum E>
sys::Task<Core::Util::Result<E>> CheckIfResponseSuccessful(const sys::Task<ServiceClientJsonResult>& task,
                                                           E unknownError, E internalError) {
  using R = Core::Util::Result<E>;
  return task.ContinueWith([=](const sys::Task<ServiceClientJsonResult>& ended) -> R {
    if (ended.IsCanceled()) return R::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
    if (ended.IsFaulted()) {
      return R::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                      ended.FirstException());
    }
    const ServiceClientJsonResult& result = ended.Result();
    if (!result.IsSuccessful()) return R::Error(internalError, std::nullopt, result.PeekErrorInfo());
    const Core::Util::LooseMap& map = *result.ResponseValue();
    const auto integer = [&](const char* key) -> const std::int64_t* {
      const sys::Object* value = map.Find(key);
      return value ? value->As<std::int64_t>() : nullptr;
    };
    const std::int64_t* status = integer("status");
    if (!status) status = integer("status_code");
    if (!status) return R::Error(internalError, "Unable to parse status/status_code from response data.");
    if (*status == 0) return R::Success();
    try {
      return R::Error(GetErrorInfo(map, unknownError));
    } catch (...) {
      return R::Error(internalError, "Unable to parse error info", nullptr, std::current_exception());
    }
  });
}

// Marks the result checked once the task ran to completion, so that an unread failure counts as seen.
template <class R>
sys::Task<> IgnoreErrors(const sys::Task<R>& task) {
  return task.ContinueWith([](const sys::Task<R>& ended) {
    if (ended.IsCompletedSuccessfully()) ended.Result().PreventUncheckedError();
  });
}

// The envelope of a text answer; none when it has no text or the text is no object.
template <class T, class E>
std::optional<QalviServiceResponse<T, E>> ParseZsr(
    const ServiceClientTextResult& result, const typename QalviServiceResponse<T, E>::DataParser& parseData,
    const typename QalviServiceResponse<T, E>::ErrorDataParser& parseErrorData) {
  const std::optional<std::string>& text = result.ResponseValue();
  if (!text || text->empty()) return std::nullopt;
  Core::JsonUtil::JsonReader reader(*text);
  return QalviServiceResponse<T, E>::Parse(reader, parseData, parseErrorData);
}

// A faulted or canceled task faults the answer.
template <class T, class E>
sys::Task<std::optional<QalviServiceResponse<T, E>>> ParseZsr(
    const sys::Task<ServiceClientTextResult>& task, typename QalviServiceResponse<T, E>::DataParser parseData,
    typename QalviServiceResponse<T, E>::ErrorDataParser parseErrorData) {
  return task.ContinueWith([parseData = std::move(parseData), parseErrorData = std::move(parseErrorData)](
                               const sys::Task<ServiceClientTextResult>& ended) {
    if (ended.IsCanceled()) throw sys::TaskCanceledException();
    return ParseZsr<T, E>(ended.Result(), parseData, parseErrorData);
  });
}

// The array read with `parser`, none for null.
template <class T>
std::optional<std::vector<T>> ParseReadOnlyCollection(Core::JsonUtil::JsonReader& reader,
                                                      const std::function<T(Core::JsonUtil::JsonReader&)>& parser) {
  if (!reader.ReadArrayStart()) return std::nullopt;
  std::vector<T> items;
  if (reader.ReadArrayInitial()) {
    do {
      items.push_back(parser(reader));
    } while (reader.ReadArrayNext());
  }
  return items;
}

// The object read with `parser` for each value, in member order; none for null.
template <class T>
std::optional<sys::OrderedMap<std::string, T>> ParseReadOnlyDictionary(
    Core::JsonUtil::JsonReader& reader, const std::function<T(Core::JsonUtil::JsonReader&)>& parser) {
  if (!reader.ReadObjectStart()) return std::nullopt;
  sys::OrderedMap<std::string, T> items;
  while (const auto key = reader.ReadKey()) items.Set(key->ToString(), parser(reader));
  return items;
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
