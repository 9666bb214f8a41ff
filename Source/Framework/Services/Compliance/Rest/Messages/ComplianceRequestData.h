#pragma once
// The compliance request bodies with members of their own; the others carry the base alone.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequestDataBase.h"

namespace TovelGames::Framework::Services::Compliance {

class PostAcceptTOSRequestData final : public ComplianceRequestDataBase {};
class PostGetLastAmendedLegalRequestData final : public ComplianceRequestDataBase {};
class PostCCPAConsentRequestData final : public ComplianceRequestDataBase {};

class PostGetUserDataRequestData final : public ComplianceRequestDataBase {
 public:
  // Null when not given.
  std::optional<std::string> Email;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class PostGDPRConsentRequestData final : public ComplianceRequestDataBase {
 public:
  // The device locale, language "_" country.
  PostGDPRConsentRequestData();

  std::optional<std::string> Locale;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class PostDeletePersonalDataRequestData final : public ComplianceRequestDataBase {
 public:
  // The device locale, language "_" country.
  PostDeletePersonalDataRequestData();

  bool IsTOSAccepted = false;
  // None when unknown.
  std::optional<bool> IsGDPRConsentAccepted;
  std::optional<std::string> Locale;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class PostShowPersonalDataRequestData final : public ComplianceRequestDataBase {
 public:
  std::optional<std::string> Email;

  bool Validate(std::optional<std::string>& errorMessage) const override;
  using ComplianceRequestDataBase::Validate;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class PostVerifyMailRequestData final : public ComplianceRequestDataBase {
 public:
  std::optional<std::string> Email;
  std::optional<std::string> VerificationCode;

  bool Validate(std::optional<std::string>& errorMessage) const override;
  using ComplianceRequestDataBase::Validate;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class PostAgeGateDataRequestData final : public ComplianceRequestDataBase {
 public:
  // Local time of the age entry, "yyyy-MM-dd'T'HH:mm:ss.fffzzz".
  std::optional<std::string> AgeCollectedTime;
  // One of the offered age ranges.
  std::optional<std::string> AgeInput;
  std::optional<std::string> CountryCode;

  bool Validate(std::optional<std::string>& errorMessage) const override;
  using ComplianceRequestDataBase::Validate;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

}  // namespace TovelGames::Framework::Services::Compliance
