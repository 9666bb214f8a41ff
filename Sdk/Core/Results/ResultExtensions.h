#pragma once
// Operations over Result<TSuccess, TError>. Each reads the source's outcome first, which marks it checked.

#include <type_traits>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Core::Util::ResultExtensions {

// A success maps its value; a failure passes on the very same error information, unmapped.
template <class TSuccessIn, class TError, class Mapper>
auto Map(const Result<TSuccessIn, TError>& result, Mapper&& mapper) {
  using Mapped = Result<std::invoke_result_t<Mapper, const TSuccessIn&>, TError>;
  if (result.IsSuccessful()) return Mapped::Success(std::forward<Mapper>(mapper)(result.SuccessValue()));
  return Mapped::Error(result.ErrorInfo());
}

// A failure becomes a new error built from the mapped error value alone: its message is the mapped
// value's text; the old message, inner error and exception are dropped.
template <class TSuccess, class TErrorIn, class Mapper>
auto MapError(const Result<TSuccess, TErrorIn>& result, Mapper&& mapper) {
  using Mapped = Result<TSuccess, std::invoke_result_t<Mapper, TErrorIn>>;
  if (result.IsSuccessful()) return Mapped::Success(result.SuccessValue());
  return Mapped::Error(std::forward<Mapper>(mapper)(result.ErrorValue()));
}

// Calls exactly one of the two with the success value or the error value; answers what it answers.
template <class TSuccess, class TError, class OnSuccess, class OnError>
decltype(auto) Match(const Result<TSuccess, TError>& result, OnSuccess&& onSuccess, OnError&& onError) {
  if (result.IsSuccessful()) return std::forward<OnSuccess>(onSuccess)(result.SuccessValue());
  return std::forward<OnError>(onError)(result.ErrorValue());
}

template <class TSuccess, class TError>
TSuccess SuccessOrDefault(const Result<TSuccess, TError>& result) {
  return result.IsSuccessful() ? result.SuccessValue() : TSuccess{};
}

template <class TSuccess, class TError>
TSuccess SuccessOrElse(const Result<TSuccess, TError>& result, TSuccess other) {
  return result.IsSuccessful() ? result.SuccessValue() : std::move(other);
}

template <class TSuccess, class TError>
TSuccess SuccessOrThrow(const Result<TSuccess, TError>& result) {
  if (!result.IsSuccessful()) throw sys::Exception("Result was not successful.");
  return result.SuccessValue();
}

// `other` when `result` succeeded, else `result`.
template <class TSuccess, class TError>
Result<TSuccess, TError> And(const Result<TSuccess, TError>& result, const Result<TSuccess, TError>& other) {
  return result.IsSuccessful() ? other : result;
}

// `result` when it succeeded, else `other`.
template <class TSuccess, class TError>
Result<TSuccess, TError> Or(const Result<TSuccess, TError>& result, const Result<TSuccess, TError>& other) {
  return result.IsSuccessful() ? result : other;
}

}  // namespace Qalvi::Core::Util::ResultExtensions
