/*
 * Holds what the compliance back-end answers: a time stamp, a signature, a status and a free map
 * of user data. Most answers add nothing and exist as separate types, so that each call can hand
 * its callback its own response type. Their reading and writing come entirely from the shared
 * base.
 */
#pragma once
// The compliance back-end's answers. When "userdata" holds the caller's identity, "header" signs it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceResponseBase : public Core::Network::URBaseResponse {
 public:
  using UserData = std::map<std::string, nlohmann::ordered_json>;

  // Goes into the expected signature together with the user data, so changing it after reading
  // makes the header no longer match. It is 0 until an answer sets it.
  std::int64_t ResponseTimestamp = 0;
  std::optional<std::string> Header;
  std::optional<std::string> Status;
  // None and an empty map are different states; neither holds the identity fields that
  // ComplianceSignature::ForResponse needs.
  std::optional<UserData> Userdata;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class PostGetLastAmendedLegalResponse final : public ComplianceResponseBase {
 public:
  // The last amended legal version: the decimal text of an epoch-seconds time.
  std::optional<std::string> Version;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Empty on purpose: the name alone distinguishes it in IComplianceRestInternal, which
// forward-declares these answers as classes.
class PostAcceptTOSResponse final : public ComplianceResponseBase {};
class PostGetUserDataResponse final : public ComplianceResponseBase {};
class PostGDPRAcceptConsentResponse final : public ComplianceResponseBase {};
class PostGDPRDenyConsentResponse final : public ComplianceResponseBase {};
class PostAgeGateDataResponse final : public ComplianceResponseBase {};
class PostCCPAAcceptConsentResponse final : public ComplianceResponseBase {};
class PostCCPADenyConsentResponse final : public ComplianceResponseBase {};
class PostShowPersonalDataResponse final : public ComplianceResponseBase {};
class PostVerifyMailResponse final : public ComplianceResponseBase {};
class PostDeletePersonalDataResponse final : public ComplianceResponseBase {};

}  // namespace TovelGames::Framework::Services::Compliance
