#pragma once
// The outcome of an operation as a value instead of an exception:
//   Result<>                   succeeded, or failed with an ErrorInfo<>;
//   Result<TError>             failed with a typed error (usually an error enumeration);
//   Result<TSuccess, TError>   also carries the success value.
// Reading the outcome (IsSuccessful, ErrorInfo, ErrorValue of a failure) marks the result checked;
// Peek… and ToString do not. The creation of every failed result is announced through AnyError.
// Results are values; the error information is shared between copies and mapped results.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Event.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Results/ErrorInfo.h"
#include "Sdk/Core/Util/Nullable.h"

namespace Qalvi::Core::Util {

template <class... T>
class Result;

class ResultEventArgs;
class UncheckedErrorEventArgs;

template <>
class Result<> {
 public:
  using AnyErrorEvent = sys::Event<const Result<>& /*sender*/, const ResultEventArgs&>;
  using UncheckedErrorEvent = sys::Event<const Result<>& /*sender*/, const UncheckedErrorEventArgs&>;

  Result(const Result&) = default;
  Result& operator=(const Result&) = default;
  virtual ~Result() = default;

  static Result Success() { return Result(); }
  static Result Error(sys::Object error, std::optional<std::string> message = std::nullopt,
                      std::shared_ptr<const Util::ErrorInfo<>> innerError = nullptr, std::exception_ptr e = nullptr);
  // Holds `errorInfo` itself; the flag only tells the overloads apart.
  template <class Info>
  requires std::is_convertible_v<const Info&, std::shared_ptr<const Util::ErrorInfo<>>>
  static Result Error(const Info& errorInfo, bool /*useErrorInfo*/ = true) {
    return Result(std::shared_ptr<const Util::ErrorInfo<>>(errorInfo));
  }

  bool IsSuccessful() const {
    ErrorChecked = true;
    return isSuccessful_;
  }
  bool PeekSuccessful() const { return isSuccessful_; }
  // None on success.
  const std::shared_ptr<const Util::ErrorInfo<>>& ErrorInfo() const {
    ErrorChecked = true;
    return errorInfo_;
  }
  // The error value of a failure; on a success a logged precondition failure and none.
  sys::Object ErrorValue() const;
  bool IsErrorChecked() const { return ErrorChecked; }
  Result& ResetErrorCheck() {
    ErrorChecked = false;
    return *this;
  }
  void PreventUncheckedError() const { ErrorChecked = true; }

  // "Success", or "Error: " and the error information's text.
  virtual std::string ToString() const;

  // Diagnostics for failed results nobody looked at. Nothing here tracks or reports them, so the
  // drained list stays empty unless a diagnostic build adds to it.
  static bool TrackAllResults();
  static void TrackAllResults(bool track);
  static std::vector<Result<>> DrainTrackedResults();
  static UncheckedErrorEvent& UncheckedError();
  // Raised synchronously on the creating thread by every failed construction, before it returns.
  static AnyErrorEvent& AnyError();

 protected:
  Result() = default;
  explicit Result(std::shared_ptr<const Util::ErrorInfo<>> error);

  const std::shared_ptr<const Util::ErrorInfo<>>& errorInfo() const { return errorInfo_; }

  mutable bool ErrorChecked = false;

 private:
  bool isSuccessful_ = true;
  std::shared_ptr<const Util::ErrorInfo<>> errorInfo_;
};

template <class TError>
class Result<TError> : public Result<> {
 public:
  static Result Success() { return Result(); }
  static Result Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                      std::shared_ptr<const Util::ErrorInfo<>> innerError = nullptr,
                      std::exception_ptr exception = nullptr) {
    return Result(std::make_shared<const Util::ErrorInfo<TError>>(std::move(error), std::move(errorMessage),
                                                                  std::move(innerError), std::move(exception)));
  }
  static Result Error(std::shared_ptr<const Util::ErrorInfo<TError>> errorInfo) { return Result(std::move(errorInfo)); }

  const std::shared_ptr<const Util::ErrorInfo<TError>>& ErrorInfo() const {
    ErrorChecked = true;
    return error_;
  }
  // On a success a logged precondition failure and TError's default (0 for the error enumerations).
  TError ErrorValue() const {
    if (!ErrorHandling::Preconditions::False(PeekSuccessful())) return TError{};
    ErrorChecked = true;
    return error_->Error();
  }
  Result& ResetErrorCheck() {
    Result<>::ResetErrorCheck();
    return *this;
  }

 protected:
  Result() = default;
  // The base announces the failure before the typed field is set.
  explicit Result(std::shared_ptr<const Util::ErrorInfo<TError>> error) : Result<>(error), error_(std::move(error)) {}

 private:
  std::shared_ptr<const Util::ErrorInfo<TError>> error_;
};

template <class TSuccess, class TError>
class Result<TSuccess, TError> : public Result<TError> {
 public:
  static Result Success(TSuccess value) { return Result(std::move(value)); }
  static Result Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                      std::shared_ptr<const Util::ErrorInfo<>> innerError = nullptr,
                      std::exception_ptr exception = nullptr) {
    return Result(std::make_shared<const Util::ErrorInfo<TError>>(std::move(error), std::move(errorMessage),
                                                                  std::move(innerError), std::move(exception)));
  }
  static Result Error(std::shared_ptr<const Util::ErrorInfo<TError>> errorInfo) { return Result(std::move(errorInfo)); }

  // Leaves the checked flag alone; on a failure a logged precondition failure and TSuccess's default.
  const TSuccess& SuccessValue() const {
    ErrorHandling::Preconditions::True(this->PeekSuccessful());
    return value_;
  }
  TSuccess GetValueOrDefaultOnError() const { return this->IsSuccessful() ? value_ : TSuccess{}; }
  Result& ResetErrorCheck() {
    Result<>::ResetErrorCheck();
    return *this;
  }

  std::string ToString() const override {
    return this->PeekSuccessful() ? "Success: " + ValueText(value_) : "Error: " + this->errorInfo()->ToString();
  }

 protected:
  explicit Result(TSuccess value) : value_(std::move(value)) {}
  explicit Result(std::shared_ptr<const Util::ErrorInfo<TError>> error) : Result<TError>(std::move(error)) {}

 private:
  TSuccess value_{};
};

}  // namespace Qalvi::Core::Util

#include "Sdk/Core/Results/ResultEventArgs.h"
