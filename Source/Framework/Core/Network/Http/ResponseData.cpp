#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

ResponseData ResponseData::TimeoutResponse() {
  ResponseData response;
  response.Body = "Timeout";
  response.ErrorType = HttpError::Timeout;
  response.ErrorMessage = "Timeout";
  return response;
}

ResponseData ResponseData::SunsetResponse() {
  ResponseData response;
  response.ErrorType = HttpError::Client;
  response.ErrorMessage = "Sunset";
  return response;
}

}  // namespace TovelGames::Framework::Core::Network
