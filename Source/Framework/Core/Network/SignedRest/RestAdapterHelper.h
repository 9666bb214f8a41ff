#pragma once

#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"

namespace TovelGames::Framework::Core::Network {

struct RestAdapterHelper {
  // The answer is present, valid, carries a header, and the header is the signature of its validation
  // string under the secret. Logs nothing.
  static bool ValidateApiResponse(const RestBaseResponse* responseData, const std::string& sharedSecret);
};

}  // namespace TovelGames::Framework::Core::Network
