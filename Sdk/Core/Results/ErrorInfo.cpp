#include "Sdk/Core/Results/ErrorInfo.h"

#include "Base/Exception.h"
#include "Base/Format.h"

namespace Qalvi::Core::Util {

ErrorInfo<>::ErrorInfo(sys::Object error, std::optional<std::string> message,
                       std::shared_ptr<const ErrorInfo<>> innerError, std::exception_ptr exception)
    : error_(std::move(error)),
      message_(GetErrorMessage(error_, std::move(message), innerError.get(), exception)),
      exception_(std::move(exception)),
      innerError_(std::move(innerError)) {}

std::string ErrorInfo<>::GetErrorMessage(const sys::Object& error, std::optional<std::string> errorMessage,
                                         const ErrorInfo<>* innerError, const std::exception_ptr& exception) {
  if (errorMessage) return std::move(*errorMessage);
  if (!error.IsNull()) return error.ToString();
  if (innerError) return innerError->Message();
  if (exception) return sys::ExceptionMessage(exception);
  return {};
}

std::string ErrorInfo<>::ToString() const {
  if (exception_) {
    return sys::Format("Error={0}, Message={1}, Exception Type={2}, Exception Message={3}, Stack Trace: {4}", error_,
                       message_, sys::ExceptionTypeName(exception_), sys::ExceptionMessage(exception_),
                       sys::ExceptionStackTrace(exception_));
  }
  const std::string inner = innerError_ ? "  Inner Error: \n" + innerError_->ToString() : std::string();
  return sys::Format("Error={0}, Message={1}.{2}", error_, message_, inner);
}

}  // namespace Qalvi::Core::Util
