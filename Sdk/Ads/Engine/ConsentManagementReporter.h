#pragma once
// Sends the two consent events: "cmp_ad_consent" when the player answered a consent screen, and
// "cmp_ad_consent_init" with the time the consent-management SDK took to initialise. The consent
// manager holds one reporter, the native implementation's or the engine-side one's. Main thread;
// an answer is reported once the SDK has handed over its TCF data.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/DateTime.h"
#include "Engine/Consent/UsercentricsTypes.h"
#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class ConsentManagementReporter {
 public:
  struct EventNames {
    static constexpr std::string_view CmpAdConsent = "cmp_ad_consent";
    static constexpr std::string_view CmpAdConsentInit = "cmp_ad_consent_init";
  };
  struct EventKeys {
    static constexpr std::string_view ControllerId = "controllerId";
    static constexpr std::string_view UserInteraction = "userInteraction";
    static constexpr std::string_view TcString = "tcString";
    static constexpr std::string_view UsercentricsSdkVersion = "usercentricsSdkVersion";
    static constexpr std::string_view UsercentricsInitializationTime = "usercentricsInitializationTime";
    static constexpr std::string_view ShouldCollectConsent = "shouldCollectConsent";
  };
  using EventFields = Core::Util::LooseMap;
  // Sends "cmp_ad_consent" with its timestamp (milliseconds since 1970-01-01 UTC) and fields.
  using ReportConsent = std::function<void(std::int64_t timestamp, const EventFields& fields)>;

  virtual ~ConsentManagementReporter() = default;

  // Where the engine-side reporter sends; none until the engine-side runner sets it. The native
  // reporter keeps it for a later switch to the engine-side implementation.
  const std::shared_ptr<IReportService>& ReportService() const { return reportService_; }
  void SetReportService(std::shared_ptr<IReportService> reportService) { reportService_ = std::move(reportService); }
  virtual void ReportConsentStatus(const std::string& statusControllerId,
                                   stavo::UsercentricsUserInteraction statusUserInteraction) = 0;
  virtual void ReportUsercentricsInitialized(sys::TimeSpan initTime) = 0;

  // The consent-management SDK's version, written by the engine context.
  static const std::optional<std::string>& UsercentricsSdkVersion();
  static void SetUsercentricsSdkVersion(std::optional<std::string> version);
  // Starts measuring the SDK's initialisation afresh.
  static void StartInitializationTimer();
  // Stops the measure and reports it when the consent manager initialised the SDK and has a reporter.
  // The measure is kept: a second stop reports the same time again.
  static void StopInitializationTimerAndReport();

 protected:
  // Nothing without an interaction; otherwise the fields once the SDK hands over its TCF data, then the
  // player's consent time is stored.
  static void ReportConsentStatus(const std::string& controllerId, stavo::UsercentricsUserInteraction userInteraction,
                                  const ReportConsent& reportConsent);
  // The fields of "cmp_ad_consent_init"; the time counts only its milliseconds part (0 to 999).
  static EventFields InitializedFields(sys::TimeSpan initTime);

 private:
  std::shared_ptr<IReportService> reportService_;
};

// "AcceptAll", "DenyAll", "Granular" or "NoInteraction".
std::string UserInteractionName(stavo::UsercentricsUserInteraction interaction);

}  // namespace Qalvi::QADE
