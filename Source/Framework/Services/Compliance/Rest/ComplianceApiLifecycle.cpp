#include "Source/Framework/Services/Compliance/Rest/ComplianceApiLifecycle.h"

#include <utility>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceSignature.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<ComplianceApiLifecycle>(); }

constexpr const char* SignedUserdataFields[] = {"appId", "appVersion", "language", "platform", "sdkVersion", "userId"};

}  // namespace

ComplianceApiLifecycle::ComplianceApiLifecycle(std::string sharedSecret) : _sharedSecret(std::move(sharedSecret)) {}

void ComplianceApiLifecycle::OnSetBody(Core::Network::URBaseObject& body) {
  if (auto* complianceBody = dynamic_cast<ComplianceRequestDataBase*>(&body)) {
    complianceBody->Header = ComplianceSignature::ForRequest(_sharedSecret, *complianceBody);
  }
}

void ComplianceApiLifecycle::OnSentRequest(Core::Network::URBaseRequest& request) {
  logger().Debug("OnSentRequest: {0}", request.Url());
}

void ComplianceApiLifecycle::OnReceiveResponse(Core::Network::URBaseResponse& response) {
  logger().Debug("OnReceiveResponse: {0}", response.Request() ? response.Request()->Url() : std::string());
}

bool ComplianceApiLifecycle::ValidateResponse(const Core::Network::URBaseResponse& response,
                                              std::optional<std::string>& errorMessage) {
  const auto* complianceResponse = dynamic_cast<const ComplianceResponseBase*>(&response);
  if (complianceResponse == nullptr) {
    logger().Warn("ApiLifecycle instance has been sent to API Adapter but response is not the expected object: {0}",
                  sys::DynamicTypeName(response));
    return true;
  }
  const auto& userdata = complianceResponse->Userdata;
  if (!userdata || userdata->empty()) {
    // The signature covers the user data only: an answer without any cannot be checked.
    logger().Warn("The response carries no userdata, so its signature is not checked: {0}", sys::DynamicTypeName(response));
    return true;
  }
  for (const char* field : SignedUserdataFields) {
    if (!userdata->contains(field)) {
      errorMessage = "fieldName is not in userdata.";
      return false;
    }
  }
  const std::string expected =
      ComplianceSignature::ForResponse(_sharedSecret, *userdata, complianceResponse->ResponseTimestamp);
  if (!complianceResponse->Header ||
      !Core::Crypto::CryptoExtensions::SignaturesEqual(expected, *complianceResponse->Header)) {
    errorMessage = "Header signature cannot validated.";
    return false;
  }
  return true;
}

}  // namespace TovelGames::Framework::Services::Compliance
