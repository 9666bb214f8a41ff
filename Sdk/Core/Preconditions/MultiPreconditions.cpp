#include "Sdk/Core/Preconditions/MultiPreconditions.h"

#include "Base/Invariant.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::ErrorHandling {

namespace {

constexpr std::string_view kEllipsis = "...";

std::string Shortened(const std::string& message) {
  const auto limit = static_cast<std::size_t>(MultiPreconditions::maxErrorMessageLength);
  if (sys::Utf16Length(message) <= limit) return message;
  return sys::Utf16Substring(message, 0, limit - kEllipsis.size()) + std::string(kEllipsis);
}

}  // namespace

PreconditionsResult MultiPreconditions::CheckForFailure(PreconditionsResult preconditionsResult) {
  if (preconditionsResult) return preconditionsResult;
  ++failCount_;
  if (failCount_ <= static_cast<std::uint32_t>(maxNumberMessages)) {
    if (errorMessage_) {
      *errorMessage_ += ";\n";
    } else {
      errorMessage_.emplace();
    }
    *errorMessage_ += Shortened(*preconditionsResult.ErrorMessage());
    errorMessageLength_ = errorMessage_->size();
  } else {
    errorMessage_->resize(errorMessageLength_);
    *errorMessage_ += "\n" + sys::ToInvariantString(failCount_ - static_cast<std::uint32_t>(maxNumberMessages)) +
                      " additional error messages not included";
  }
  return preconditionsResult;
}

}  // namespace Qalvi::Core::ErrorHandling
