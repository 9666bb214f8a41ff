/*
 * Builds the adapter settings and signed answers for probes of the signed REST layer, and words
 * its errors. Failed and ExpectedError must produce the same format, as their texts are compared.
 */
#include "NetworkFaults/tests/SignedRestProbe.h"

#include <utility>

#include "Source/Framework/Core/Network/SignedRest/SignatureDigest.h"

namespace stavo::testing::network_faults {

namespace Network = TovelGames::Framework::Core::Network;
using TovelGames::Framework::Core::Infra::Environment;

Network::RestAdapterData SignedRestAt(const std::string& origin, std::string module, std::string sdkVersion,
                                      std::string secret) {
  std::map<Environment, std::string> urls;
  for (const Environment environment :
       {Environment::Development, Environment::Test, Environment::Staging, Environment::Production}) {
    urls[environment] = origin;
  }
  return Network::RestAdapterData(std::move(module), std::move(sdkVersion), std::move(secret), std::move(urls));
}

HttpAnswer SignedAnswer(nlohmann::ordered_json body, const std::string& signedText) {
  // These fields are added after the caller has composed signedText, so the caller has to put
  // kSignedAnswerTimestamp in that text itself. The body must be a JSON object, or setting a key
  // throws.
  body["responseTimestamp"] = kSignedAnswerTimestamp;
  body["status"] = "ok";
  body["header"] = Network::SignatureDigest(signedText);
  return {200, {{"Content-Type", "application/json"}}, body.dump(), {}};
}

std::string SignedRestProbe::ExpectedError(Fault fault) const {
  return IsErrorStatus(fault) ? "type 4 code 0" : "type 1 code 10000";
}

void SignedRestProbe::Failed(const std::shared_ptr<Network::RestErrorResponse>& error) {
  // A missing error gets a text of its own, which matches neither expected one.
  if (!error) {
    outcome_ = Outcome{false, "no error"};
    return;
  }
  outcome_ = Outcome{false, "type " + std::to_string(static_cast<int>(error->errorType)) + " code " +
                                std::to_string(error->errorCode)};
}

}  // namespace stavo::testing::network_faults
