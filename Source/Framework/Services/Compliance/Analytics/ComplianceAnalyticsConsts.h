/*
 * Gathers the literal texts of the funnel events in one nested struct. AnalyticsBinding takes
 * event names and parameter keys from here and combines them with values supplied by its callers.
 * The views point at string literals, so they stay valid for the whole run and can be passed
 * around freely.
 */
#pragma once
// The compliance funnel's vocabulary: event and parameter names, then the values the steps send.

#include <string_view>

#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

// Defines a struct nested in ComplianceServiceConsts from outside it, so the outer type must
// already declare it and the included header has to come first.
struct ComplianceServiceConsts::Analytics {
  // The three event names choose the funnel: Track sends this one, TrackConsent the next and
  // TrackAgeGate the third.
  static constexpr std::string_view Event = "gdpr_funnel";
  static constexpr std::string_view ConsentFunnel = "consent_funnel";
  static constexpr std::string_view AgeGateEvent = "uk_aadc_funnel";

  // Parameter keys start here. The same key can carry different things: "type" holds the dialog's
  // event name in the GDPR funnel but the step, such as "visible", in the age-gate funnel.
  static constexpr std::string_view Type = "type";
  static constexpr std::string_view Step = "step";
  static constexpr std::string_view LegalVersion = "legal_version";
  static constexpr std::string_view SdkVersion = "sdk_version";
  static constexpr std::string_view Status = "status";
  static constexpr std::string_view AccessType = "access_type";
  static constexpr std::string_view Screen = "screen";
  static constexpr std::string_view AgeInput = "age_input";

  // Values start here; they are sent under the keys above and are never keys themselves.
  static constexpr std::string_view AccessTypeLoadingScreen = "loading_screen";
  static constexpr std::string_view AccessTypeSettings = "settings";
  static constexpr std::string_view AcceptedAll = "accepted_all";
  static constexpr std::string_view DeniedAll = "denied_all";
  static constexpr std::string_view PartiallyAccepted = "partially_accepted";
  // ComplianceLinkHandlers sends this text as its own literal, so a change here must be made there
  // too.
  static constexpr std::string_view TosNotice = "tos_notice";
  static constexpr std::string_view GDPRConsent = "consent_notice";
  static constexpr std::string_view CCPAConsentNotice = "ccpa_consent_notice";
  static constexpr std::string_view CCPAConsentConfirmation = "ccpa_consent_confirmation";
  static constexpr std::string_view ChangeGDPRConsentStatus = "change_consent_status";
  static constexpr std::string_view ChangeCCPAConsentStatus = "change_ccpa_consent_status";
  static constexpr std::string_view PrivacySettings = "privacy_settings";
  static constexpr std::string_view Error = "error";
  static constexpr std::string_view DeletePersonalData = "delete_my_data";
  static constexpr std::string_view ShowPersonalData = "show_my_data";
  // Sent by AnalyticsBinding when a dialog opens, as Close is when it is dismissed.
  static constexpr std::string_view Visible = "visible";
  static constexpr std::string_view Accept = "accept";
  static constexpr std::string_view Deny = "deny";
  static constexpr std::string_view SubmitEmail = "submit_email";
  static constexpr std::string_view SubmitCode = "submit_code";
  static constexpr std::string_view EnterCode = "enter_code";
  static constexpr std::string_view RequestNewCode = "request_new_code";
  static constexpr std::string_view Close = "close";
  static constexpr std::string_view Ok = "ok";
  static constexpr std::string_view ConfirmFirst = "confirm_first";
  static constexpr std::string_view ConfirmSecond = "confirm_second";
  static constexpr std::string_view ConsentOn = "consent_on";
  static constexpr std::string_view ConsentOff = "consent_off";
  // The text ends in a plural "services" although the constant's name doesn't; the link handler's
  // literal is spelled the same way.
  static constexpr std::string_view TermsOfService = "terms_of_services";
  static constexpr std::string_view AgeVerificationRequired = "age_verification_required";
  // This value and AgeGateExpired are the two screens a customer support click can report, chosen
  // by whether the cooldown has run out.
  static constexpr std::string_view HardAgeGate = "hard_age_gate";
  static constexpr std::string_view AgeGateExpired = "age_gate_expired";
  static constexpr std::string_view EnterAge = "enter_age";
  static constexpr std::string_view Continue = "continue";
  static constexpr std::string_view UpdateAge = "update_age";
  static constexpr std::string_view ClickContactQalviCustomerSupport = "click_contact_qalvi_cs";
  static constexpr std::string_view ClickDeleteThisAccount = "click_delete_this_account";
};

}  // namespace TovelGames::Framework::Services::Compliance
