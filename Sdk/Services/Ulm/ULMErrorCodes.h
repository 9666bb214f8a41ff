#pragma once
// The back end's error codes, upper-case words joined by underscores, and the enumeration members they
// name (PATH_NOT_FOUND and PathNotFound).

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Sdk/Core/Results/ErrorInfo.h"
#include "Sdk/Services/Common/Utils/ServiceUtils.h"
#include "Sdk/Services/Ulm/ULMEnums.h"

namespace Qalvi::Qdk::Services::ULM {

// An underscore before each capital but the first character, everything upper-cased.
std::string ErrorCodeOfMemberName(std::string_view memberName);
// Underscores dropped; the first character and each one after an underscore upper-cased, the rest
// lower-cased.
std::string MemberNameOfErrorCode(std::string_view code);

// Every ULMServiceError member's code, in the order of the values taken as unsigned numbers.
const Common::ServiceUtils::ErrorTable<ULMServiceError>& ULMServiceErrorTable();

// The member the code names with the message; an unknown code gives `unknown` with "Exception parsing
// error code." and the failed lookup as the exception.
template <class E>
std::shared_ptr<const Core::Util::ErrorInfo<E>> ParseErrorCode(std::string_view code,
                                                               std::optional<std::string> message, E unknown) {
  const std::string name = MemberNameOfErrorCode(code);
  if (const std::optional<E> member = MemberNamed<E>(name)) {
    return std::make_shared<const Core::Util::ErrorInfo<E>>(*member, std::move(message));
  }
  return std::make_shared<const Core::Util::ErrorInfo<E>>(
      unknown, "Exception parsing error code.", nullptr,
      std::make_exception_ptr(sys::ArgumentException("Requested value '" + name + "' was not found.")));
}

}  // namespace Qalvi::Qdk::Services::ULM
