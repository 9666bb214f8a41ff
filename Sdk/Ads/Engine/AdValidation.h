#pragma once
// The result of a check of an ad model or creative: valid exactly when it holds no error text (an
// empty text is still an error).

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct AdValidation {
  std::optional<std::string> ErrorMessage;

  bool IsValid() const { return !ErrorMessage.has_value(); }
};

}  // namespace Qalvi::QADE
