#pragma once
// What went wrong: an error value of any type, a message, the exception that caused it and the error
// that lay beneath it. ErrorInfo<> keeps the error type-erased; ErrorInfo<TError> adds it typed.
// Immutable and shared: results hand the same object on.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Base/Object.h"

namespace Qalvi::Core::Util {

template <class... TError>
class ErrorInfo;

template <>
class ErrorInfo<> {
 public:
  // The message is `message` when given (even empty), else the error's text, else the inner error's
  // message, else the exception's message, else "".
  explicit ErrorInfo(sys::Object error, std::optional<std::string> message = std::nullopt,
                     std::shared_ptr<const ErrorInfo<>> innerError = nullptr, std::exception_ptr exception = nullptr);
  virtual ~ErrorInfo() = default;

  const sys::Object& Error() const { return error_; }
  const std::string& Message() const { return message_; }
  const std::exception_ptr& Exception() const { return exception_; }
  const std::shared_ptr<const ErrorInfo<>>& InnerError() const { return innerError_; }

  // "Error=…, Message=…." with every inner error in turn, or the exception's facts when there is one.
  virtual std::string ToString() const;

 private:
  static std::string GetErrorMessage(const sys::Object& error, std::optional<std::string> errorMessage,
                                     const ErrorInfo<>* innerError, const std::exception_ptr& exception);

  sys::Object error_;
  std::string message_;
  std::exception_ptr exception_;
  std::shared_ptr<const ErrorInfo<>> innerError_;
};

template <class TError>
class ErrorInfo<TError> : public ErrorInfo<> {
 public:
  explicit ErrorInfo(TError error, std::optional<std::string> message = std::nullopt,
                     std::shared_ptr<const ErrorInfo<>> innerError = nullptr, std::exception_ptr exception = nullptr)
      : ErrorInfo<>(sys::Object(error), std::move(message), std::move(innerError), std::move(exception)),
        error_(std::move(error)) {}

  const TError& Error() const { return error_; }

 private:
  TError error_;
};

}  // namespace Qalvi::Core::Util
