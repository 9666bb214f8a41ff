#include "Source/Framework/Services/Common/Pavix/Validation.h"

#include <utility>

namespace TovelGames::Framework::Services::Common {

ValidationException::ValidationException(std::string fieldName)
    : sys::Exception(fieldName + " value is mandatory. But non-provided."), fieldName_(std::move(fieldName)) {}

ValidationException::ValidationException(std::string fieldName, std::string message)
    : sys::Exception(std::move(message)), fieldName_(std::move(fieldName)) {}

std::string ValidationException::TypeFullName() const {
  return "TovelGames.Framework.Services.Common.ValidationException";
}

void ValidationHelper::ValidateString(const std::optional<std::string>& value, const std::string& fieldName,
                                      bool allowEmpty) {
  if (!value || (!allowEmpty && value->empty())) throw ValidationException(fieldName);
}

}  // namespace TovelGames::Framework::Services::Common
