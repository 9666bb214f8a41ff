/*
 * Gives code one constant for each text key and lists the same keys in All, in declaration order.
 * The constant is what code names, while its value is what lookups compare, and in several groups
 * the two differ. LocalizationProviderAbstract::Get matches the value against a table, and
 * LocalizationKeyConfig matches it against the entries for keys that take arguments. Both compare
 * exactly, including case, so a changed value must be changed in the tables as well.
 */
#pragma once
// The keys of the compliance texts; every language table holds each of them once.

#include <array>
#include <string_view>

namespace TovelGames::Framework::Services::Compliance {

// The views point at string literals, which live as long as the program, so they can be stored or
// passed on without copying the text.
struct LocalizationKeys {
  // In this group, as in the Consent and CCPA groups, the value repeats the constant's name.
  static constexpr std::string_view Notice_Title = "Notice_Title";
  static constexpr std::string_view Notice_BodyForLegalUpdate = "Notice_BodyForLegalUpdate";
  static constexpr std::string_view Notice_BodyForNewPlayers = "Notice_BodyForNewPlayers";
  static constexpr std::string_view Notice_BodyForExistingPlayers = "Notice_BodyForExistingPlayers";
  static constexpr std::string_view Notice_Accept = "Notice_Accept";
  static constexpr std::string_view Consent_Title = "Consent_Title";
  // Takes one argument, CompanyName, as {0}. It is the only key of the Consent group with an entry
  // in LocalizationKeyConfig.
  static constexpr std::string_view Consent_Body = "Consent_Body";
  static constexpr std::string_view Consent_Accept = "Consent_Accept";
  static constexpr std::string_view Consent_Deny = "Consent_Deny";
  static constexpr std::string_view Consent_Ok = "Consent_Ok";
  static constexpr std::string_view Consent_On = "Consent_On";
  static constexpr std::string_view Consent_Off = "Consent_Off";
  // The same Title and Body endings return below with Confirmation in the name; they are separate
  // keys with separate texts.
  static constexpr std::string_view CCPA_DontSellMyPersonalInformation_Title = "CCPA_DontSellMyPersonalInformation_Title";
  static constexpr std::string_view CCPA_DontSellMyPersonalInformation_Body = "CCPA_DontSellMyPersonalInformation_Body";
  static constexpr std::string_view CCPA_EnableLimitedDataSharing_Title = "CCPA_EnableLimitedDataSharing_Title";
  static constexpr std::string_view CCPA_EnableLimitedDataSharing_Body = "CCPA_EnableLimitedDataSharing_Body";
  static constexpr std::string_view CCPA_TurnOffRelevantAds = "CCPA_TurnOffRelevantAds";
  static constexpr std::string_view CCPA_TurnOnRelevantAds = "CCPA_TurnOnRelevantAds";
  // Differs from CCPA_DontSellMyPersonalInformation_Title only by the word Confirmation, and exact
  // matching keeps the two apart.
  static constexpr std::string_view CCPA_DontSellMyPersonalInformationConfirmation_Title = "CCPA_DontSellMyPersonalInformationConfirmation_Title";
  static constexpr std::string_view CCPA_DontSellMyPersonalInformationConfirmation_Body = "CCPA_DontSellMyPersonalInformationConfirmation_Body";
  static constexpr std::string_view CCPA_EnableLimitedDataSharingConfirmation_Title = "CCPA_EnableLimitedDataSharingConfirmation_Title";
  static constexpr std::string_view CCPA_EnableLimitedDataSharingConfirmation_Body = "CCPA_EnableLimitedDataSharingConfirmation_Body";
  static constexpr std::string_view CCPA_Back = "CCPA_Back";
  static constexpr std::string_view CCPA_Confirm = "CCPA_Confirm";
  static constexpr std::string_view PrivacySettings_TermsOfService = "PrivacySettings_TermsOfService";
  static constexpr std::string_view PrivacySettings_PrivacySettings = "PrivacySettings_PrivacySettings";
  static constexpr std::string_view PrivacySettings_DontSellMyPersonalInformation = "PrivacySettings_DontSellMyPersonalInformation";
  static constexpr std::string_view PrivacySettings_EnableLimitedDataSharing = "PrivacySettings_EnableLimitedDataSharing";
  static constexpr std::string_view PrivacySettings_ChangeConsentStatus = "PrivacySettings_ChangeConsentStatus";
  // From here to ShowPersonalDataSuccess_Ok the values do not repeat the constants' names. This
  // one says DeleteMyData where the constant says DeletePersonalData, so a search by the
  // constant's name as text finds nothing.
  static constexpr std::string_view PrivacySettings_DeletePersonalData = "PrivacySettings_DeleteMyData";
  // The value says ShowMyData, not ShowPersonalData.
  static constexpr std::string_view PrivacySettings_ShowPersonalData = "PrivacySettings_ShowMyData";
  // The DeletePersonalData_ constants carry values that begin with DeleteMyData_.
  static constexpr std::string_view DeletePersonalData_Title = "DeleteMyData_Title";
  static constexpr std::string_view DeletePersonalData_Body = "DeleteMyData_Body";
  // Not the same key as DeletePersonalDataConfirmation_Body: here ConfirmationBody is the ending
  // of a DeleteMyData_ value, there Confirmation belongs to the prefix.
  static constexpr std::string_view DeletePersonalData_ConfirmationBody = "DeleteMyData_ConfirmationBody";
  static constexpr std::string_view DeletePersonalData_Yes = "DeleteMyData_Yes";
  static constexpr std::string_view DeletePersonalData_Cancel = "DeleteMyData_Cancel";
  // The prefix of the values in this group is DeleteMyDataConfirmation_. It also has both a Body
  // and a ConfirmationBody, which are two keys.
  static constexpr std::string_view DeletePersonalDataConfirmation_Title = "DeleteMyDataConfirmation_Title";
  static constexpr std::string_view DeletePersonalDataConfirmation_Body = "DeleteMyDataConfirmation_Body";
  static constexpr std::string_view DeletePersonalDataConfirmation_ConfirmationBody = "DeleteMyDataConfirmation_ConfirmationBody";
  static constexpr std::string_view DeletePersonalDataConfirmation_Yes = "DeleteMyDataConfirmation_Yes";
  static constexpr std::string_view DeletePersonalDataConfirmation_Cancel = "DeleteMyDataConfirmation_Cancel";
  // The prefix changes again, to DeletedData_, and the word Success does not appear in the values.
  static constexpr std::string_view DeletePersonalDataSuccess_Title = "DeletedData_Title";
  static constexpr std::string_view DeletePersonalDataSuccess_Body = "DeletedData_Body";
  static constexpr std::string_view DeletePersonalDataSuccess_Ok = "DeletedData_Ok";
  // The ShowPersonalData_ constants carry values that begin with ShowMyData_.
  static constexpr std::string_view ShowPersonalData_Title = "ShowMyData_Title";
  static constexpr std::string_view ShowPersonalData_Body = "ShowMyData_Body";
  static constexpr std::string_view ShowPersonalData_EmailTitle = "ShowMyData_EmailTitle";
  static constexpr std::string_view ShowPersonalData_EnterCode = "ShowMyData_EnterCode";
  static constexpr std::string_view ShowPersonalData_Submit = "ShowMyData_Submit";
  static constexpr std::string_view ShowPersonalData_EmailMessage = "ShowMyData_EmailMessage";
  // These values have no ShowMyData part at all and begin with plain Confirmation_. The delete
  // group's counterpart is DeleteMyDataConfirmation_Title, so the two do not collide.
  static constexpr std::string_view ShowPersonalDataConfirmation_Title = "Confirmation_Title";
  static constexpr std::string_view ShowPersonalDataConfirmation_Body = "Confirmation_Body";
  static constexpr std::string_view ShowPersonalDataConfirmation_Code = "Confirmation_Code";
  static constexpr std::string_view ShowPersonalDataConfirmation_RequestNewCode = "Confirmation_RequestNewCode";
  static constexpr std::string_view ShowPersonalDataConfirmation_Submit = "Confirmation_Submit";
  static constexpr std::string_view ShowPersonalDataConfirmation_CodeMessage = "Confirmation_CodeMessage";
  // Begins with plain Success_, again without a word about the data. A new key for another kind of
  // success must not reuse these values, because a lookup returns the first pair with an equal
  // key.
  static constexpr std::string_view ShowPersonalDataSuccess_Title = "Success_Title";
  static constexpr std::string_view ShowPersonalDataSuccess_Body = "Success_Body";
  static constexpr std::string_view ShowPersonalDataSuccess_Ok = "Success_Ok";
  // The plain Error_ keys and the Connection_Error_ keys below are separate sets of the same three
  // endings.
  static constexpr std::string_view Error_Title = "Error_Title";
  static constexpr std::string_view Error_Body = "Error_Body";
  static constexpr std::string_view Error_Ok = "Error_Ok";
  static constexpr std::string_view Connection_Error_Title = "Connection_Error_Title";
  static constexpr std::string_view Connection_Error_Body = "Connection_Error_Body";
  static constexpr std::string_view Connection_Error_Ok = "Connection_Error_Ok";
  static constexpr std::string_view AgeGate_AgeSelection_Title = "AgeGate_AgeSelection_Title";
  static constexpr std::string_view AgeGate_AgeSelection_Body = "AgeGate_AgeSelection_Body";
  // The constant ends in Info and the value in Informal; the value is what a table must hold for
  // this key to be found.
  static constexpr std::string_view AgeGate_AgeSelection_Info = "AgeGate_AgeSelection_Informal";
  static constexpr std::string_view AgeGate_AgeSelection_Continue = "AgeGate_AgeSelection_Continue";
  static constexpr std::string_view AgeGate_AgeSelection_PrivacyPolicy = "AgeGate_AgeSelection_PrivacyPolicy";
  static constexpr std::string_view AgeGate_HardAgeGate_Title = "AgeGate_HardAgeGate_Title";
  // Takes one argument, AppName, as {0}.
  static constexpr std::string_view AgeGate_HardAgeGate_Body = "AgeGate_HardAgeGate_Body";
  // Ends in Informal as a value. AgeGate_HardAgeGate_UpdateAge below is a separate key and not a
  // shortened form of this one.
  static constexpr std::string_view AgeGate_HardAgeGate_UpdateAgeInfo = "AgeGate_HardAgeGate_UpdateAgeInformal";
  static constexpr std::string_view AgeGate_HardAgeGate_UpdateAge = "AgeGate_HardAgeGate_UpdateAge";
  // The value ends in Informal, and this key takes no arguments, unlike
  // AgeGate_HardAgeGate_UpdateCounter, which is the one with the numbers.
  static constexpr std::string_view AgeGate_HardAgeGate_UpdateCounterInfo = "AgeGate_HardAgeGate_UpdateCounterInformal";
  // Takes Hours, Minutes and Seconds as {0}, {1} and {2}. None of them is a default argument, so
  // the caller has to supply all three.
  static constexpr std::string_view AgeGate_HardAgeGate_UpdateCounter = "AgeGate_HardAgeGate_UpdateCounter";
  // Takes PlayerId as {0}. The argument entry is made from this constant, so it follows the value:
  // a lookup for a key ending in DeleteAccountAndInformal finds it, one ending in
  // DeleteAccountAndInfo does not.
  static constexpr std::string_view AgeGate_HardAgeGate_DeleteAccountAndInfo = "AgeGate_HardAgeGate_DeleteAccountAndInformal";
  // Here too the value ends in Informal where the constant ends in Info.
  static constexpr std::string_view AgeGate_HardAgeGate_CustomerSupportAndInfo = "AgeGate_HardAgeGate_CustomerSupportAndInformal";
  static constexpr std::string_view AgeGate_HardAgeGate_PrivacyPolicy = "AgeGate_HardAgeGate_PrivacyPolicy";
  static constexpr std::string_view AgeGate_HardAgeGate_TermOfService = "AgeGate_HardAgeGate_TermOfService";
  // The values of this group repeat the constants' names, in contrast to the TOSChange_ group that
  // follows.
  static constexpr std::string_view PolicyChange_Brannock_Header = "PolicyChange_Brannock_Header";
  static constexpr std::string_view PolicyChange_Brannock_SubHeader = "PolicyChange_Brannock_SubHeader";
  static constexpr std::string_view PolicyChange_Brannock_Body = "PolicyChange_Brannock_Body";
  static constexpr std::string_view PolicyChange_Brannock_LinkText = "PolicyChange_Brannock_LinkText";
  // The TOSChange_ constants carry values that begin with ToSPolicyChange_, with a lower-case o.
  // The comparison respects case, so TOS in a table key would not match.
  static constexpr std::string_view TOSChange_Brannock_Header = "ToSPolicyChange_Brannock_Header";
  static constexpr std::string_view TOSChange_Brannock_SubHeader = "ToSPolicyChange_Brannock_SubHeader";
  // The body is split over two keys here, Body1 and Body2, while the PolicyChange_ group has a
  // single Body.
  static constexpr std::string_view TOSChange_Brannock_Body1 = "ToSPolicyChange_Brannock_Body1";
  static constexpr std::string_view TOSChange_Brannock_Body2 = "ToSPolicyChange_Brannock_Body2";
  static constexpr std::string_view TOSChange_Brannock_LinkText = "ToSPolicyChange_Brannock_LinkText";
  // Takes AppName as {0}.
  static constexpr std::string_view Sunset_Phase1_Header = "Sunset_Phase1_Header";
  // Takes AppName as {0} and Phase2StartDate as {1}. The date is not among the default arguments,
  // so it has to come from the caller.
  static constexpr std::string_view Sunset_Phase1_Body = "Sunset_Phase1_Body";
  static constexpr std::string_view Sunset_Phase1_LinkText = "Sunset_Phase1_LinkText";
  // Takes AppName as {0}, like the header of the first phase.
  static constexpr std::string_view Sunset_Phase2_Header = "Sunset_Phase2_Header";
  // Takes the same two arguments in the same order as Sunset_Phase1_Body, so one list of values
  // fits both.
  static constexpr std::string_view Sunset_Phase2_Body = "Sunset_Phase2_Body";
  static constexpr std::string_view Sunset_Phase2_LinkText = "Sunset_Phase2_LinkText";

  // Has to stand after the constants, since a static member's initializer can use only members
  // declared before it. The size is written by hand: index 0 is Notice_Title and index 94 is
  // Sunset_Phase2_LinkText. A new key needs its constant, a line here and a size of 96. With the
  // larger size but no new line the last element would be an empty view, and a new line without
  // the larger size does not compile.
  static constexpr std::array<std::string_view, 95> All = {
      Notice_Title,
      Notice_BodyForLegalUpdate,
      Notice_BodyForNewPlayers,
      Notice_BodyForExistingPlayers,
      Notice_Accept,
      Consent_Title,
      Consent_Body,
      Consent_Accept,
      Consent_Deny,
      Consent_Ok,
      Consent_On,
      Consent_Off,
      CCPA_DontSellMyPersonalInformation_Title,
      CCPA_DontSellMyPersonalInformation_Body,
      CCPA_EnableLimitedDataSharing_Title,
      CCPA_EnableLimitedDataSharing_Body,
      CCPA_TurnOffRelevantAds,
      CCPA_TurnOnRelevantAds,
      CCPA_DontSellMyPersonalInformationConfirmation_Title,
      CCPA_DontSellMyPersonalInformationConfirmation_Body,
      CCPA_EnableLimitedDataSharingConfirmation_Title,
      CCPA_EnableLimitedDataSharingConfirmation_Body,
      CCPA_Back,
      CCPA_Confirm,
      PrivacySettings_TermsOfService,
      PrivacySettings_PrivacySettings,
      PrivacySettings_DontSellMyPersonalInformation,
      PrivacySettings_EnableLimitedDataSharing,
      PrivacySettings_ChangeConsentStatus,
      PrivacySettings_DeletePersonalData,
      PrivacySettings_ShowPersonalData,
      DeletePersonalData_Title,
      DeletePersonalData_Body,
      DeletePersonalData_ConfirmationBody,
      DeletePersonalData_Yes,
      DeletePersonalData_Cancel,
      DeletePersonalDataConfirmation_Title,
      DeletePersonalDataConfirmation_Body,
      DeletePersonalDataConfirmation_ConfirmationBody,
      DeletePersonalDataConfirmation_Yes,
      DeletePersonalDataConfirmation_Cancel,
      DeletePersonalDataSuccess_Title,
      DeletePersonalDataSuccess_Body,
      DeletePersonalDataSuccess_Ok,
      ShowPersonalData_Title,
      ShowPersonalData_Body,
      ShowPersonalData_EmailTitle,
      ShowPersonalData_EnterCode,
      ShowPersonalData_Submit,
      ShowPersonalData_EmailMessage,
      ShowPersonalDataConfirmation_Title,
      ShowPersonalDataConfirmation_Body,
      ShowPersonalDataConfirmation_Code,
      ShowPersonalDataConfirmation_RequestNewCode,
      ShowPersonalDataConfirmation_Submit,
      ShowPersonalDataConfirmation_CodeMessage,
      ShowPersonalDataSuccess_Title,
      ShowPersonalDataSuccess_Body,
      ShowPersonalDataSuccess_Ok,
      Error_Title,
      Error_Body,
      Error_Ok,
      Connection_Error_Title,
      Connection_Error_Body,
      Connection_Error_Ok,
      AgeGate_AgeSelection_Title,
      AgeGate_AgeSelection_Body,
      AgeGate_AgeSelection_Info,
      AgeGate_AgeSelection_Continue,
      AgeGate_AgeSelection_PrivacyPolicy,
      AgeGate_HardAgeGate_Title,
      AgeGate_HardAgeGate_Body,
      AgeGate_HardAgeGate_UpdateAgeInfo,
      AgeGate_HardAgeGate_UpdateAge,
      AgeGate_HardAgeGate_UpdateCounterInfo,
      AgeGate_HardAgeGate_UpdateCounter,
      AgeGate_HardAgeGate_DeleteAccountAndInfo,
      AgeGate_HardAgeGate_CustomerSupportAndInfo,
      AgeGate_HardAgeGate_PrivacyPolicy,
      AgeGate_HardAgeGate_TermOfService,
      PolicyChange_Brannock_Header,
      PolicyChange_Brannock_SubHeader,
      PolicyChange_Brannock_Body,
      PolicyChange_Brannock_LinkText,
      TOSChange_Brannock_Header,
      TOSChange_Brannock_SubHeader,
      TOSChange_Brannock_Body1,
      TOSChange_Brannock_Body2,
      TOSChange_Brannock_LinkText,
      Sunset_Phase1_Header,
      Sunset_Phase1_Body,
      Sunset_Phase1_LinkText,
      Sunset_Phase2_Header,
      Sunset_Phase2_Body,
      Sunset_Phase2_LinkText,
  };
};

}  // namespace TovelGames::Framework::Services::Compliance
