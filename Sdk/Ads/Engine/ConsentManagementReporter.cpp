/*
 * Measures how long the consent SDK takes to initialise and builds the fields of both consent
 * events, leaving the sending to the derived reporters. The version and the stopwatch are
 * process-wide, so they outlive a change of reporter. A measure needs a start before its stop, and
 * the stop reports through whichever reporter the consent manager holds then. An answered consent
 * screen is reported in the SDK's callback, which then also stores the player's consent time.
 */
#include "Sdk/Ads/Engine/ConsentManagementReporter.h"

#include <optional>
#include <utility>

#include "Engine/Consent/Usercentrics.h"
#include "Engine/Host/Engine.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"

namespace Qalvi::QADE {

namespace {

// A static inside the function is made on the first call, so use from another file's static
// initialisation finds it ready.
std::optional<std::string>& SdkVersion() {
  static std::optional<std::string> version;
  return version;
}

// The SDK's initialisation measured on the engine's real-time clock, which tests control.
struct InitializationStopwatch {
  double startedAt = 0;
  std::optional<double> elapsed;  // set once stopped
};

std::optional<InitializationStopwatch>& Stopwatch() {
  static std::optional<InitializationStopwatch> stopwatch;
  return stopwatch;
}

double RealTimeNow() { return stavo::Engine::Current().GetTime().realtimeSinceStartup(); }

}  // namespace

const std::optional<std::string>& ConsentManagementReporter::UsercentricsSdkVersion() { return SdkVersion(); }

void ConsentManagementReporter::SetUsercentricsSdkVersion(std::optional<std::string> version) {
  SdkVersion() = std::move(version);
}

// Replaces the whole stopwatch, which also clears an earlier elapsed time.
void ConsentManagementReporter::StartInitializationTimer() { Stopwatch() = InitializationStopwatch{RealTimeNow(), {}}; }

void ConsentManagementReporter::StopInitializationTimerAndReport() {
  auto& stopwatch = Stopwatch();
  if (!stopwatch) return;
  // Only the first stop takes the time: started at 10.0 and stopped at 12.5 gives 2.5 seconds, and
  // a stop at 20.0 still gives 2.5. This comes before the checks below, so the measure ends even
  // when nothing can be reported yet.
  if (!stopwatch->elapsed) stopwatch->elapsed = RealTimeNow() - stopwatch->startedAt;
  const auto manager = ConsentManager::Instance();
  const auto reporter = manager->Reporter();
  if (manager->CmpEnabled() && reporter) reporter->ReportUsercentricsInitialized(sys::TimeSpan::FromSeconds(*stopwatch->elapsed));
}

void ConsentManagementReporter::ReportConsentStatus(const std::string& controllerId,
                                                    stavo::UsercentricsUserInteraction userInteraction,
                                                    const ReportConsent& reportConsent) {
  if (userInteraction == stavo::UsercentricsUserInteraction::NoInteraction) {
    AdLogger::Info(
        "ConsentManagementReporter: Not reporting cmp_ad_consent because no interaction was made with the consent dialog");
    return;
  }
  const auto sdk = stavo::Usercentrics::Instance();
  if (!sdk) {
    AdLogger::Warning("ConsentManagementReporter: Not reporting cmp_ad_consent because the Usercentrics SDK is missing");
    return;
  }
  // The lambda holds copies because the SDK may answer after this method has returned and its
  // reference parameters are gone.
  sdk->GetTCFData([controllerId, userInteraction, reportConsent](const std::optional<stavo::UsercentricsTCFData>& tcfData) {
    // Taken once, when the data arrives, and used for both the event and the stored time, so the
    // two agree to the millisecond.
    const std::int64_t timestamp = sys::DateTime::UtcNow().ToUnixMilliseconds();
    EventFields fields;
    fields.Add(std::string(EventKeys::ControllerId), controllerId);
    fields.Add(std::string(EventKeys::UserInteraction), UserInteractionName(userInteraction));
    // Missing TCF data does not hold back the event; the key is still there with a none value.
    fields.Add(std::string(EventKeys::TcString), tcfData ? sys::Object(tcfData->tcString) : sys::Object());
    // An empty function skips only the event; the consent time below is stored all the same.
    if (reportConsent) reportConsent(timestamp, fields);
    ConsentManager::Instance()->Storage().Flush(AdsRunnerBase::CmpParameters.PlayerId,
                                                sys::DateTime::FromUnixMilliseconds(timestamp));
  });
}

ConsentManagementReporter::EventFields ConsentManagementReporter::InitializedFields(sys::TimeSpan initTime) {
  EventFields fields;
  const auto& version = UsercentricsSdkVersion();
  // An unknown version is sent as a none value, so the event has the same keys either way.
  fields.Add(std::string(EventKeys::UsercentricsSdkVersion), version ? sys::Object(*version) : sys::Object());
  fields.Add(std::string(EventKeys::ShouldCollectConsent), ConsentManager::Instance()->ShouldCollectConsent());
  const auto milliseconds = static_cast<std::int32_t>((initTime.Ticks() / sys::TimeSpan::TicksPerMillisecond) % 1000);
  fields.Add(std::string(EventKeys::UsercentricsInitializationTime), milliseconds);
  return fields;
}

std::string UserInteractionName(stavo::UsercentricsUserInteraction interaction) {
  switch (interaction) {
    case stavo::UsercentricsUserInteraction::AcceptAll:
      return "AcceptAll";
    case stavo::UsercentricsUserInteraction::DenyAll:
      return "DenyAll";
    case stavo::UsercentricsUserInteraction::Granular:
      return "Granular";
    case stavo::UsercentricsUserInteraction::NoInteraction:
      // Leaves the switch for the shared return, which also serves a number outside the enum.
      break;
  }
  return "NoInteraction";
}

}  // namespace Qalvi::QADE
