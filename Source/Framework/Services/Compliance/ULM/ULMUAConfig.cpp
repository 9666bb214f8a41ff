/*
 * Reads each compliance variable by its key through the base class's typed getters, with a default
 * for a missing one, and joins the readings into one line of text.
 */
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// Ends with a separator, so another entry must follow: ("IsUK", true) gives "IsUK=True, ".
std::string Flag(std::string_view name, bool value) {
  return std::string(name) + "=" + (value ? "True" : "False") + ", ";
}

}  // namespace

bool ULMUAConfig::EnableCMPConsent() const { return GetBool(Consts::VariableEnableCMPConsent, false); }
bool ULMUAConfig::IsEEA() const { return GetBool(Consts::VariableIsEEA, false); }
bool ULMUAConfig::IsUK() const { return GetBool(Consts::VariableIsUK, false); }
bool ULMUAConfig::IsSwitzerland() const { return GetBool(Consts::VariableIsSwitzerland, false); }
bool ULMUAConfig::IsGDPRUser() const { return GetBool(Consts::VariableIsGDPRUser, false); }
bool ULMUAConfig::IsCCPAUser() const { return GetBool(Consts::VariableIsCCPAUser, false); }
// The nullopt default keeps a missing status apart from an empty one; ToString shows both as "".
std::optional<std::string> ULMUAConfig::CCPAStatus() const { return GetString(Consts::VariableCCPAStatus, std::nullopt); }

std::string ULMUAConfig::ToString() const {
  // The getters are virtual, so a subclass's overridden readings appear here too.
  return TextHead() + ", " + Flag("EnableCMPConsent", EnableCMPConsent()) + Flag("IsEEA", IsEEA()) +
         Flag("IsUK", IsUK()) + Flag("IsSwitzerland", IsSwitzerland()) + Flag("IsGDPRUser", IsGDPRUser()) +
         Flag("IsCCPAUser", IsCCPAUser()) + "CCPAStatus=" + CCPAStatus().value_or("") + ")";
}

}  // namespace TovelGames::Framework::Services::Compliance
