#pragma once
// The exception of a failed unified REST call in the task forms, and of misuse of a request.

#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiError.h"

namespace TovelGames::Framework::Core::Network {

class URApiException : public sys::Exception {
 public:
  // Without a message of its own: "<error type name> - <error message>".
  explicit URApiException(URApiError error, std::optional<std::string> message = std::nullopt);
  // ApiError stays absent.
  explicit URApiException(std::string message);

  const std::optional<URApiError>& ApiError() const { return apiError_; }

 private:
  std::optional<URApiError> apiError_;
};

}  // namespace TovelGames::Framework::Core::Network
