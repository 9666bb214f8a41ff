#pragma once
// What the probes of the signed REST layer's clients share: their adapter's settings at the test's
// origin, answers signed as their back ends sign them, and the layer's errors.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Network/SignedRest/RestAdapterData.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"

namespace stavo::testing::network_faults {

inline constexpr std::int64_t kSignedAnswerTimestamp = 1700000000;

// The module's adapter settings with `origin` as the base URL of every environment, answers checked.
TovelGames::Framework::Core::Network::RestAdapterData SignedRestAt(const std::string& origin, std::string module,
                                                                  std::string sdkVersion, std::string secret);

// `body` with the answer envelope's timestamp and status, its "header" the digest of `signedText`.
HttpAnswer SignedAnswer(nlohmann::ordered_json body, const std::string& signedText);

// The signed REST layer's errors: an error status's body is the error (a network error without a code);
// whatever has no readable body, a signature that does not verify included, is the generic unknown
// error 10000.
class SignedRestProbe : public CallbackProbe {
 public:
  std::string ExpectedError(Fault fault) const override;

 protected:
  void Failed(const std::shared_ptr<TovelGames::Framework::Core::Network::RestErrorResponse>& error);
};

}  // namespace stavo::testing::network_faults
