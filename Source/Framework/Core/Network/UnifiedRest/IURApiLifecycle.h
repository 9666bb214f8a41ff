#pragma once
// Optional hooks into one unified REST call (a client signs its bodies through them).

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseRequest.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

namespace TovelGames::Framework::Core::Network {

class IURApiLifecycle {
 public:
  virtual ~IURApiLifecycle() = default;
  // The data object is about to become the body; it may still be changed.
  virtual void OnSetBody(URBaseObject& body) = 0;
  // URL and headers are complete; the request is about to go to the transport.
  virtual void OnSentRequest(URBaseRequest& request) = 0;
  // The response has been read from the body.
  virtual void OnReceiveResponse(URBaseResponse& response) = 0;
  // The last check; false refuses the response with errorMessage.
  virtual bool ValidateResponse(const URBaseResponse& response, std::optional<std::string>& errorMessage) = 0;
};

}  // namespace TovelGames::Framework::Core::Network
