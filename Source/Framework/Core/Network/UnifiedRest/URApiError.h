#pragma once
// What a failed unified REST call hands to its caller.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Core/Network/Http/HttpError.h"

namespace TovelGames::Framework::Core::Network {

struct URApiError {
  URApiError(HttpError errorType, std::string errorMessage, std::optional<std::int64_t> statusCode = std::nullopt)
      : ErrorType(errorType), ErrorMessage(std::move(errorMessage)), StatusCode(statusCode) {}

  HttpError ErrorType;
  std::string ErrorMessage;
  std::optional<std::int64_t> StatusCode;
};

}  // namespace TovelGames::Framework::Core::Network
