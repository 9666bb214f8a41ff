/*
 * Holds compile-time text only: the context name and its keys in the nested struct, and the
 * version, persistency key and message beside it.
 */
#pragma once
// The settings context of core compliance and its keys.

#include <string_view>

namespace TovelGames::Framework::Services::CoreCompliance {

struct TRVNCoreComplianceServiceConts {
  static constexpr std::string_view SdkVersion = "4.5.2";
  // The exact text is the key, spelling included; changing a letter would address a different
  // entry and lose sight of a flag kept under this one.
  static constexpr std::string_view PersistencyAppleATTOnBoardingDisplayedOnAppStartBeforeFlag =
      "trvn-compiance-att-onboarding-displayed-app-boot";

  struct Context {
    static constexpr std::string_view Name = "TRVNCoreComplianceService";
    static constexpr std::string_view KeyDisableComplianceGDPR = "disable-compliance-gdpr";
    static constexpr std::string_view KeyDisableComplianceCCPA = "disable-compliance-ccpa";
    static constexpr std::string_view KeyDisableComplianceAppleATT = "disable-compliance-appleatt";
    static constexpr std::string_view KeyUseAppSetIDForVendorID = "UseAppSetIDForVendorID";
  };

  // Repeats the value of Context::Name as plain text, so the two must be changed together.
  static constexpr std::string_view MissingContextMessage =
      "The context 'TRVNCoreComplianceService' is not defined. TRVNCoreCompliance will not be initialized.";
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
