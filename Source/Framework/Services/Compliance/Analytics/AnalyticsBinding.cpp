/*
 * Builds a string map of parameters for each funnel event and hands it to the analytics service.
 * Direct calls name the screen or type and the step themselves. Dialog calls go through
 * TrackDialog, which asks the dialog for its options and event name, then ends in TrackAgeGate or
 * Track. Nothing is queued or remembered between calls.
 */
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"

#include <string>
#include <utility>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Analytics/ComplianceAnalyticsConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

using Consts = ComplianceServiceConsts::Analytics;
using Analytics::AnalyticsStringMap;

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<AnalyticsBinding>(); }

// Copies both views into owned strings, so a caller may pass text that dies right after the call.
void Add(AnalyticsStringMap& parameters, std::string_view name, std::string_view value) {
  parameters.Set(std::string(name), std::string(value));
}

}  // namespace

// What differs between reporting a dialog's opening and its dismissal.
struct AnalyticsBinding::DialogMoment {
  // The bit that must be set in the dialog's options for this moment to be reported.
  AnalyticsOptions flag;
  // Sent to analytics as a parameter value, unlike `state`, which appears only in log lines.
  std::string_view step;
  std::string_view state;
};

AnalyticsBinding::AnalyticsBinding(std::shared_ptr<Analytics::IAnalyticsService> service)
    : _service(std::move(service)) {}

void AnalyticsBinding::Track(std::string_view type, std::string_view step,
                             const std::optional<std::string>& legalVersion) {
  AnalyticsStringMap parameters;
  Add(parameters, Consts::Type, type);
  Add(parameters, Consts::Step, step);
  Add(parameters, Consts::SdkVersion, ComplianceServiceConsts::SdkVersion);
  // A missing version and an empty one give the same event: the key is left out rather than sent
  // blank.
  if (legalVersion && !legalVersion->empty()) Add(parameters, Consts::LegalVersion, *legalVersion);
  _service->TrackEvent(Consts::Event, parameters);
}

void AnalyticsBinding::TrackConsent(std::string_view screen, std::string_view step, std::string_view status,
                                    std::string_view accessType) {
  AnalyticsStringMap parameters;
  Add(parameters, Consts::Screen, screen);
  Add(parameters, Consts::Step, step);
  Add(parameters, Consts::SdkVersion, ComplianceServiceConsts::SdkVersion);
  if (!status.empty()) Add(parameters, Consts::Status, status);
  if (!accessType.empty()) Add(parameters, Consts::AccessType, accessType);
  _service->TrackEvent(Consts::ConsentFunnel, parameters);
}

void AnalyticsBinding::TrackAgeGate(std::string_view screen, std::string_view type,
                                    const std::optional<std::string>& ageInput) {
  AnalyticsStringMap parameters;
  Add(parameters, Consts::Screen, screen);
  Add(parameters, Consts::Type, type);
  // Only nullopt drops the key here; an engaged but empty string is still sent, unlike the legal
  // version in Track.
  if (ageInput) Add(parameters, Consts::AgeInput, *ageInput);
  _service->TrackEvent(Consts::AgeGateEvent, parameters);
}

void AnalyticsBinding::TrackDialogOpened(const IDialogBase& dialog) {
  TrackDialog(dialog, {AnalyticsOptions::OnOpen, Consts::Visible, "DialogOpen"});
}

void AnalyticsBinding::TrackDialogDismissed(const IDialogBase& dialog) {
  TrackDialog(dialog, {AnalyticsOptions::OnDismiss, Consts::Close, "DialogDismiss"});
}

void AnalyticsBinding::TrackDialog(const IDialogBase& dialog, const DialogMoment& moment) {
  const AnalyticsOptions options = dialog.TrackingOptions();
  // Leaves before the flag test, so a dialog that opted out doesn't write a debug line each time
  // it opens or closes.
  if (options == AnalyticsOptions::NoTracking) return;
  // With options 9 (OnOpen 1 + AgeGateTracking 8) the opening passes and the dismissal, needing
  // bit 4, stops here. AgeGateTracking alone reports neither moment; it only picks the funnel.
  if (!HasFlag(options, moment.flag)) {
    logger().Debug("'{0}' is not tracked for {1} state.", sys::DynamicTypeName(dialog), moment.state);
    return;
  }
  const std::string eventName(dialog.TrackEventName());
  if (eventName.empty()) {
    logger().Warn("There is no Analytics event has been defined for Dialog ({0}): {1}", moment.state,
                  sys::DynamicTypeName(dialog));
    return;
  }
  if (HasFlag(options, AnalyticsOptions::AgeGateTracking)) {
    // The event name goes out as the screen and the step under the "type" key, with no age input.
    // In the other branch the name is the type and the step keeps its own key.
    TrackAgeGate(eventName, moment.step);
  } else {
    Track(eventName, moment.step);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
