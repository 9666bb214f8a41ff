/*
 * Turns the compliance request bodies that add members to the base into JSON and checks three of
 * them before sending. Every writer calls the base writer first, so the shared members precede the
 * body's own in the ordered JSON. The checks also start with the base and stop at the first
 * failure, so errorMessage names one problem even when several exist. The locale is taken from the
 * device when a body is constructed, not when it is written.
 */
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceRequestData.h"

#include <algorithm>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

using Core::Network::WriteMember;

namespace {

// The first failing rule's message.
bool Refuse(std::optional<std::string>& errorMessage, std::string message) {
  // Overwrites whatever message was there; answering false lets a check set its message and fail
  // in one return statement.
  errorMessage = std::move(message);
  return false;
}

// Compares the whole text exactly, so a different case or an extra space makes an age range
// unknown.
bool IsAgeOption(const std::string& ageInput) {
  const auto& options = ComplianceServiceConsts::AgeGate::Options;
  return std::find(options.begin(), options.end(), ageInput) != options.end();
}

std::string AgeOptionsText() {
  std::string text;
  for (const std::string_view option : ComplianceServiceConsts::AgeGate::Options) {
    // The separator goes in before every option but the first: three options "a", "b", "c" give
    // "a, b, c", with no trailing comma.
    if (!text.empty()) text += ", ";
    text += option;
  }
  return text;
}

}  // namespace

void PostGetUserDataRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  WriteMember(json, "email", Email);
}

PostGDPRConsentRequestData::PostGDPRConsentRequestData() : Locale(Core::Infra::ApplicationInfo::CurrentLocale()) {}

void PostGDPRConsentRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  WriteMember(json, "locale", Locale);
}

PostDeletePersonalDataRequestData::PostDeletePersonalDataRequestData()
    : Locale(Core::Infra::ApplicationInfo::CurrentLocale()) {}

void PostDeletePersonalDataRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  // A plain bool, so the terms status goes out as true or false, while gdprStatus below has a
  // third value for unknown.
  json["tosStatus"] = IsTOSAccepted;
  WriteMember(json, "gdprStatus", IsGDPRConsentAccepted);
  WriteMember(json, "locale", Locale);
}

bool PostShowPersonalDataRequestData::Validate(std::optional<std::string>& errorMessage) const {
  if (!ComplianceRequestDataBase::Validate(errorMessage)) return false;
  // Only emptiness is refused here; the form of the address is not checked, so "x" passes.
  if (IsNoneOrEmpty(Email)) return Refuse(errorMessage, "Email address cannot be empty or null.");
  return true;
}

void PostShowPersonalDataRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  WriteMember(json, "email", Email);
}

bool PostVerifyMailRequestData::Validate(std::optional<std::string>& errorMessage) const {
  if (!ComplianceRequestDataBase::Validate(errorMessage)) return false;
  if (IsNoneOrEmpty(Email)) return Refuse(errorMessage, "Email address cannot be empty or null.");
  // Reached only with an e-mail present: when both are empty, the message speaks of the e-mail
  // alone.
  if (IsNoneOrEmpty(VerificationCode)) return Refuse(errorMessage, "Verification code cannot be empty or null.");
  return true;
}

void PostVerifyMailRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  WriteMember(json, "email", Email);
  WriteMember(json, "emailVerificationCode", VerificationCode);
}

bool PostAgeGateDataRequestData::Validate(std::optional<std::string>& errorMessage) const {
  if (!ComplianceRequestDataBase::Validate(errorMessage)) return false;
  if (IsNoneOrEmpty(AgeCollectedTime)) {
    return Refuse(errorMessage, "Age Collection Time should not be an empty string or null.");
  }
  // None becomes "" so that a missing age goes through the same lookup and can be put into the
  // message.
  const std::string ageInput = AgeInput.value_or("");
  if (!IsAgeOption(ageInput)) {
    return Refuse(errorMessage, "Age is not a valid option: " + ageInput + ", Valid entries: " + AgeOptionsText());
  }
  // CountryCode is not checked, so a body without one is still valid.
  return true;
}

void PostAgeGateDataRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  ComplianceRequestDataBase::WriteJsonMembers(json);
  WriteMember(json, "ageCollectedTime", AgeCollectedTime);
  WriteMember(json, "ageInput", AgeInput);
  WriteMember(json, "countryCode", CountryCode);
}

}  // namespace TovelGames::Framework::Services::Compliance
