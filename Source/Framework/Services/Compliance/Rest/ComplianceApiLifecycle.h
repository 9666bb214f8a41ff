#pragma once
// Signs the compliance request bodies and checks the answers' signatures. The secret never reaches a
// log or the wire.

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/IURApiLifecycle.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceApiLifecycle final : public Core::Network::IURApiLifecycle {
 public:
  explicit ComplianceApiLifecycle(std::string sharedSecret);

  // Sets a compliance body's "header"; other bodies are left alone.
  void OnSetBody(Core::Network::URBaseObject& body) override;
  void OnSentRequest(Core::Network::URBaseRequest& request) override;
  void OnReceiveResponse(Core::Network::URBaseResponse& response) override;
  // An answer without userdata is taken unchecked; one with userdata must echo the signed identity
  // and carry its signature.
  bool ValidateResponse(const Core::Network::URBaseResponse& response,
                        std::optional<std::string>& errorMessage) override;

 private:
  std::string _sharedSecret;
};

}  // namespace TovelGames::Framework::Services::Compliance
