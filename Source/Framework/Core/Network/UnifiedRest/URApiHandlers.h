#pragma once
// The callbacks of the unified REST adapter.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URErrorResponse.h"

namespace TovelGames::Framework::Core::Network {

struct URApiHandlers {
  // The response and the body text it was read from.
  template <class TResponse>
  using OnSuccess = std::function<void(std::shared_ptr<TResponse> response, const std::string& responseText)>;
  // The error, the answer's body text (none when nothing was received) and the HTTP status.
  using OnError = std::function<void(std::shared_ptr<URErrorResponse> errorResponse,
                                     const std::optional<std::string>& responseText,
                                     std::optional<std::int64_t> statusCode)>;
};

}  // namespace TovelGames::Framework::Core::Network
