#pragma once
// The mandatory-field check of request data objects.

#include <optional>
#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Common {

class ValidationException : public sys::Exception {
 public:
  // The message "<field> value is mandatory. But non-provided.".
  explicit ValidationException(std::string fieldName);
  ValidationException(std::string fieldName, std::string message);

  const std::string& FieldName() const { return fieldName_; }
  std::string TypeFullName() const override;

 private:
  std::string fieldName_;
};

struct ValidationHelper {
  // Throws ValidationException for fieldName when the value is none, or empty unless allowEmpty.
  static void ValidateString(const std::optional<std::string>& value, const std::string& fieldName, bool allowEmpty);
};

}  // namespace TovelGames::Framework::Services::Common
