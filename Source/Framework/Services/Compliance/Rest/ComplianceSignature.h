#pragma once
// The signature both the compliance requests and the answers carry in "header": over the caller's
// identity, the message's time stamp and the shared secret, which itself is never sent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequestDataBase.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"

namespace TovelGames::Framework::Services::Compliance {

struct ComplianceSignature {
  // The values signed, in signing order; a none value signs as empty text.
  struct Values {
    std::optional<std::string> appId;
    std::optional<std::string> appVersion;
    std::optional<std::string> language;
    std::optional<std::string> platform;
    std::int64_t timestamp = 0;
    std::optional<std::string> sdkVersion;
    std::optional<std::string> userId;
  };

  // Base64 of the lower-case hexadecimal MD5 of "appId-appVersion-language-platform-timestamp-
  // sdkVersion-userId-" followed by the secret.
  static std::string Create(std::string_view sharedSecret, const Values& values);
  static std::string ForRequest(std::string_view sharedSecret, const ComplianceRequestDataBase& body);
  // From the identity the answer's userdata echoes and the answer's time stamp. The userdata must hold
  // every signed field.
  static std::string ForResponse(std::string_view sharedSecret, const ComplianceResponseBase::UserData& userdata,
                                 std::int64_t responseTimestamp);
};

}  // namespace TovelGames::Framework::Services::Compliance
