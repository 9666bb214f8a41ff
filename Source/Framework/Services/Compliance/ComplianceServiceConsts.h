#pragma once
// The compliance service's fixed names, settings keys, stored keys, back-end endpoints, web pages and
// regional lists. The hosts are this app's settings.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Qalvi::Qdk::Services::ULM {
enum class ULMEnvironment : std::int32_t;
}

namespace TovelGames::Framework::Services::Compliance {

struct ComplianceServiceConsts {
  // The game's wipe of everything it keeps on the device, run after the back-end deleted the player's
  // data.
  using DeleteDataFromDevice = std::function<void()>;

  static constexpr std::string_view SdkVersion = "5.3.0";
  static constexpr std::string_view ServiceModuleName = "ComplianceService";
  static constexpr std::string_view CompanyName = "Qalvi";
  static constexpr std::string_view DefaultULMUAConfigName = "all_games_ua_compliance";
  static constexpr std::string_view DefaultULMCCPAConfigName = "ccpa_all_games";
  static constexpr std::string_view DefaultULMInfraConfigName = "all_tovel_infra_clientops";
  // Production; the enumeration's own header sits in the parent company's libraries.
  static constexpr Qalvi::Qdk::Services::ULM::ULMEnvironment DefaultULMEnvironment{0};
  // Seconds between a completed data deletion and the app quitting.
  static constexpr float WaitTimeBeforeClose = 10;

  // Keys of the settings context "ComplianceService".
  struct Context {
    static constexpr std::string_view Name = "ComplianceService";
    static constexpr std::string_view KeyTApiAppSecret = "HashSecretCode";
    static constexpr std::string_view KeyPolicyChangeBeginDateUtc = "PolicyChangeBeginDateUtc";
    static constexpr std::string_view KeyPolicyChangeEndDateUtc = "PolicyChangeEndDateUtc";
    static constexpr std::string_view KeyUICanvasSortingOrder = "UiCanvasSortingOrder";
    static constexpr std::string_view KeyGDPRDisabled = "GDPRDisabled";
    static constexpr std::string_view KeyCCPADisabled = "CCPADisabled";
    static constexpr std::string_view KeyUKAADCDisabled = "UKAADCDisabled";
    static constexpr std::string_view KeySunsetNoticePhase2StartDate = "SunsetNoticePhase2StartDate";
    static constexpr std::string_view KeySunsetDisablePopupOnBoot = "SunsetDisablePopupOnBoot";
    static constexpr std::string_view KeySunsetLearnMoreLink = "SunsetLearnMoreLink";
    // The compliance back-end's base URL (with its "/v2"), a deployment setting; without it the
    // environment's built-in host.
    static constexpr std::string_view KeyApiBaseUrl = "ComplianceApiBaseUrl";
    static constexpr std::string_view KeyULMUAConfigName = "ComplianceULMUAConfigName";
    static constexpr std::string_view KeyULMCCPAConfigName = "ComplianceULMCCPAConfigName";
    static constexpr std::string_view KeyULMEnvironment = "ComplianceULMEnvironment";
    static constexpr std::string_view KeyPrefetchULMConfig = "CompliancePrefetchULMConfig";
    static constexpr std::string_view KeyPrefetchAdditionalULMConfigNames =
        "CompliancePrefetchAdditionalULMConfigNames";
  };

  // Stored keys. Terms of service:
  static constexpr std::string_view PersistencyLegalVersionSyncedWithServerOnce =
      "legal_version_synced_with_server_once";
  static constexpr std::string_view PersistencyAcceptedLegalVersions = "accepted_legal_versions";
  static constexpr std::string_view PersistencyDataPolicyTermsOfServicesStatus = "data_policy_terms_of_services_status";
  static constexpr std::string_view PersistencyTermsOfServicesStatusSynced = "terms_of_services_status_synced";
  // The orchestrator:
  static constexpr std::string_view PersistencyComplianceQidValue = "compliance_qid_value";
  // GDPR; the legacy keys belong to an older consent version and are only read, to migrate it:
  static constexpr std::string_view PersistencyGDPRConsentStatusSynced = "us_consent_status_synced";
  static constexpr std::string_view PersistencyGDPRDetectedOnce = "us_consent_detected_once";
  static constexpr std::string_view PersistencyGDPRConsentStatus = "us_consent_status";
  static constexpr std::string_view PersistencyGDPRConsentStatusDetail = "us_consent_status_detail";
  static constexpr std::string_view PersistencyConsentTCString = "us_tc_string";
  static constexpr std::string_view PersistencyGDPRConsentStatusChanged = "us_consent_status_changed";
  static constexpr std::string_view PersistencyGDPRConsentEEACountryCode = "us_consent_eeu_country_code";
  static constexpr std::string_view PersistencyGDPRConsentApplicable = "us_consent_applicable";
  static constexpr std::string_view PersistencyGDPRConsentWasApplicable = "us_consent_was_applicable";
  static constexpr std::string_view PersistencyGDPRLegacyConsentStatus = "data_policy_consent_status";
  static constexpr std::string_view PersistencyGDPRLegacyConsentStatusDetail = "data_policy_consent_status_detail";
  static constexpr std::string_view PersistencyGDPRLegacyConsentStatusChanged = "data_policy_consent_status_changed";
  static constexpr std::string_view PersistencyGDPRLegacyConsentStatusSynced = "consent_status_synced";
  static constexpr std::string_view PersistencyGDPRLegacyConsentShowedOnce = "data_policy_consent_showed_once";
  static constexpr std::string_view PersistencyGDPRLegacyOriginalLocale = "data_policy_original_locale";
  static constexpr std::string_view PersistencyGDPRLegacyLastLocale = "data_policy_last_locale";
  static constexpr std::string_view PersistencyGDPRMigrationFrom4x = "migration_from_4x";
  // CCPA:
  static constexpr std::string_view PersistencyCCPAConsentStatus = "ccpa_status";
  static constexpr std::string_view PersistencyCCPAConsentStatusChanged = "ccpa_status_changed";
  static constexpr std::string_view PersistencyCCPAConsentStatusSynced = "ccpa_status_synced";
  static constexpr std::string_view PersistencyCCPAConsentApplicable = "ccpa_consent_applicable";
  static constexpr std::string_view PersistencyCCPAConsentWasApplicable = "ccpa_consent_was_applicable";
  // Caches:
  static constexpr std::string_view PersistencyLocationCache = "data_location_cache";
  static constexpr std::string_view PersistencyAssignmentsCache = "data_assignments_cache";
  static constexpr std::string_view PersistencyConsentLastReadAdNetworkList = "consent_last_read_ad_network_list";
  static constexpr std::string_view PersistencyConsentLastCheckedAppVersionNetworkList =
      "consent_last_controlled_app_version_network_list";
  // UK age gate:
  static constexpr std::string_view PersistencyAgeGateAge = "ukaadc_age";
  static constexpr std::string_view PersistencyAgeGateEntryUtcDate = "ukaadc_age_entry_date";
  static constexpr std::string_view PersistencyAgeGateCountry = "ukaadc_age_country";
  static constexpr std::string_view PersistencyAgeGateSynced = "ukaadc_age_synced";
  static constexpr std::string_view PersistencyAgeGateIsSubject = "ukaadc_age_is_subject";
  static constexpr std::string_view PersistencyAgeGateWasSubject = "ukaadc_age_was_subject";
  // Notices:
  static constexpr std::string_view PersistencyPolicyChangeShown = "policy_change_shown";
  static constexpr std::string_view PersistencyPolicyChangeClosedTimestampUtc = "policy_change_closed_date";
  static constexpr std::string_view PersistencyTOSChangeShown = "tos_change_shown";
  static constexpr std::string_view PersistencyTOSChangeClosedTimestampUtc = "tos_change_closed_date";
  // Sunset; phase 2, once stored, holds for every later run:
  static constexpr std::string_view PersistencySunsetPhase1 = "sunset_phase1";
  static constexpr std::string_view PersistencySunsetPhase2 = "sunset_phase2";

  // The compliance back-end; every endpoint is a POST.
  struct Api {
    static constexpr std::string_view UrlProduction = "https://compliance.tovelgames.com/v2";
    static constexpr std::string_view EndpointGetLastAmendedLegal = "/legal/amended";
    static constexpr std::string_view EndpointTOSAccept = "/accept";
    static constexpr std::string_view EndpointGDPRConsentAccept = "/consent/accept";
    static constexpr std::string_view EndpointGDPRConsentDeny = "/consent/deny";
    static constexpr std::string_view EndpointCCPAAcceptConsent = "/ccpa/accept";
    static constexpr std::string_view EndpointCCPADenyConsent = "/ccpa/deny";
    static constexpr std::string_view EndpointPersonalDataShowRequest = "/personal-data/show";
    static constexpr std::string_view EndpointPersonalDataVerifyEmail = "/personal-data/verify-email";
    static constexpr std::string_view EndpointPersonalDataDeleteRequest = "/personal-data/delete";
    static constexpr std::string_view EndpointGetUserData = "/get-user-data";
    static constexpr std::string_view EndpointAgeGateData = "/age-gate-data";
    // Request time-outs in seconds.
    static constexpr float HttpTimeout20F = 20;
    static constexpr float HttpTimeout5F = 5;
  };

  // Web pages opened for the player.
  struct Urls {
    static constexpr std::string_view TermsOfService = "https://www.qalvi.com/legal/terms-of-service";
    static constexpr std::string_view PrivacyPolicy = "https://www.qalvi.com/privacy/policy";
    static constexpr std::string_view TovelPrivacyPolicy = PrivacyPolicy;
    static constexpr std::string_view LegalAds = "https://www.qalvi.com/legal/ads";
    static constexpr std::string_view SupportUrl = "https://www.qalvi.com/support/";
    static constexpr std::string_view BrannockPrivacyPolicy = "https://www.brannock.com/privacy/en-US";
    static constexpr std::string_view BrannockTermsOfService = "https://www.brannock.com/legal/en-US";
  };

  // The parent company's public API; the location lookup goes through its gateway client instead.
  struct QalviApi {
    static constexpr std::string_view Url = "https://api.qalvi.com";
    static constexpr std::string_view EndpointLocationIp = "/location/ip?field=countryCode";
  };

  struct AgeGate {
    // Seconds the hard age gate makes the player wait: one day.
    static constexpr std::int64_t CoolDownPeriod = 86400;
    // The age ranges offered, in this order.
    static constexpr std::array<std::string_view, 4> Options = {"13-17", "18-34", "35-49", "50+"};
    // The ranges that lead to the hard age gate.
    static constexpr std::array<std::string_view, 1> HardAgeOptions = {"13-17"};
    // Lower-case country codes where the age gate applies.
    static constexpr std::array<std::string_view, 2> CountryCodes = {"uk", "gb"};
  };

  struct GDPR {
    // The upper-case codes of the countries the GDPR regime covers; the caller owns the copy.
    static std::vector<std::string> EEACountries();
  };

  struct CCPA {
    static constexpr std::string_view CountryCode = "US";
    static constexpr std::string_view StateCode = "CA";
  };

  // The funnel events' names and values (Analytics/ComplianceAnalyticsConsts.h).
  struct Analytics;
};

}  // namespace TovelGames::Framework::Services::Compliance
