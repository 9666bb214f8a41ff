#include "Source/Framework/Core/Network/RestCommon/HttpErrorName.h"

#include <string>

namespace TovelGames::Framework::Core::Network {

std::string ToString(HttpError error) {
  switch (error) {
    case HttpError::None: return "None";
    case HttpError::Unknown: return "Unknown";
    case HttpError::Client: return "Client";
    case HttpError::Timeout: return "Timeout";
    case HttpError::Network: return "Network";
    case HttpError::InvalidRequest: return "InvalidRequest";
    case HttpError::InvalidStatusCode: return "InvalidStatusCode";
    case HttpError::InvalidResponse: return "InvalidResponse";
    case HttpError::Sunset: return "Sunset";
  }
  return std::to_string(static_cast<std::int32_t>(error));
}

}  // namespace TovelGames::Framework::Core::Network
