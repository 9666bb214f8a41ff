/*
 * Builds the payloads of two analytics events and hands them to the event dispatcher. The funnel
 * methods each choose a step and its entries and pass them to TrackATTFunnel, which adds the event
 * name and the step before dispatching. The onboarding methods choose an action and go through
 * TrackATTOnboardingPopupEvent, which writes into a map the caller may supply. Both paths turn
 * their values into text objects with the Text overloads and set the shared initialized flag on
 * the way.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"

#include <atomic>
#include <string>

#include "Source/Framework/Core/Events/EventDispatcher.h"

namespace TovelGames::Framework::Services::CoreCompliance {
namespace {

// Set by Init and by both dispatching paths; no code here clears it. It is a record only: events
// are dispatched whatever its value was, so callers need not call Init first.
std::atomic<bool> gInitialized{false};

// Pass a std::string_view, as the header's constants are. A bare string literal would pick the
// bool overload, because pointer to bool is a standard conversion and beats the conversion to
// string_view, and "shown" would be sent as "true".
sys::Object Text(std::string_view text) { return sys::Object(std::string(text)); }
sys::Object Text(bool value) { return sys::Object(std::string(value ? "true" : "false")); }
sys::Object Text(AppTrackingAuthorizationStatus status) { return sys::Object(ToAnalyticsText(status)); }

}  // namespace

using Helper = TRVNCoreComplianceAnalyticsHelper;

void Helper::Init() { gInitialized = true; }
bool Helper::IsInitialized() { return gInitialized; }

// Takes the entries by value, so adding the two common keys changes no map of the caller. They are
// written last and replace an entry that already uses "event_name" or "step".
void Helper::TrackATTFunnel(std::string_view step, EventPayload entries) {
  Init();
  entries[std::string(EventName)] = Text(EventNameATTFunnel);
  entries[std::string(ATTFunnelStep)] = Text(step);
  Core::EventDispatcher::DispatchEvent(DispatchEventType, entries);
}

void Helper::TrackATTFunnelPopupShowStepShownEvent(AppTrackingAuthorizationStatus attStatus, std::string_view source) {
  TrackATTFunnel(ATTFunnelStepPopupShow, {{std::string(ATTFunnelStatus), Text(ATTFunnelStepPopupShowShown)},
                                          {std::string(ATTFunnelATTStatus), Text(attStatus)},
                                          {std::string(ATTFunnelSource), Text(source)}});
}

// With the reason "not_enabled" and the source "app_start", the payload becomes
// event_name=att_funnel, step=att_popup_show, status=not_shown, reason=not_enabled,
// source=app_start, plus the text of the status under att_status.
void Helper::TrackATTFunnelPopupShowStepNotShownEvent(std::string_view reason, AppTrackingAuthorizationStatus attStatus,
                                                      std::string_view source) {
  TrackATTFunnel(ATTFunnelStepPopupShow, {{std::string(ATTFunnelStatus), Text(ATTFunnelStepPopupShowNotShown)},
                                          {std::string(ATTFunnelStepPopupShowNotShownReason), Text(reason)},
                                          {std::string(ATTFunnelATTStatus), Text(attStatus)},
                                          {std::string(ATTFunnelSource), Text(source)}});
}

// Sends the new status beside the one from app start, so that a receiver can tell a changed answer
// from an unchanged one within a single event.
void Helper::TrackATTFunnelStepPopupShowResultEvent(AppTrackingAuthorizationStatus newAttStatus,
                                                    AppTrackingAuthorizationStatus appStartStatus) {
  TrackATTFunnel(ATTFunnelStepPopupShowResult, {{std::string(ATTFunnelATTStatusNew), Text(newAttStatus)},
                                                {std::string(ATTFunnelATTStatusAppStart), Text(appStartStatus)}});
}

void Helper::TrackATTFunnelOpenSettingStepEvent() { TrackATTFunnel(ATTFunnelStepOpenSettings, {}); }

void Helper::TrackATTFunnelStepPopupQueryEvent(bool isAuthorized, bool isSupported, bool isEnabled,
                                               AppTrackingAuthorizationStatus) {
  TrackATTFunnel(ATTFunnelStepPopupQuery, {{std::string(ATTFunnelIsAuthorized), Text(isAuthorized)},
                                           {std::string(ATTFunnelIsSupported), Text(isSupported)},
                                           {std::string(ATTFunnelIsEnabled), Text(isEnabled)}});
}

void Helper::TrackATTOnboardingPopupEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                          std::string_view action, std::shared_ptr<EventPayload> customEventDataMap) {
  Init();
  // A null map is allowed and must be replaced here, because the next line dereferences it.
  if (customEventDataMap == nullptr) customEventDataMap = std::make_shared<EventPayload>();
  auto& payload = *customEventDataMap;
  // These keys are written after the caller's data and win over entries of the same name; the
  // caller's other entries are sent along. A map used again for a later action has its "action"
  // replaced.
  payload[std::string(EventName)] = Text(EventNamePreATTPopup);
  payload[std::string(PreATTPopupType)] = Text(launchReason.ToAnalyticsEventType());
  payload[std::string(PreATTPopupAction)] = Text(action);
  Core::EventDispatcher::DispatchEvent(DispatchEventType, payload);
}

void Helper::TrackATTOnboardingPopupShowEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                              std::shared_ptr<EventPayload> customEventDataMap) {
  TrackATTOnboardingPopupEvent(launchReason, PreATTPopupShow, std::move(customEventDataMap));
}

void Helper::TrackATTOnboardingPopupAllowEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                               std::shared_ptr<EventPayload> customEventDataMap) {
  TrackATTOnboardingPopupEvent(launchReason, PreATTPopupAllow, std::move(customEventDataMap));
}

void Helper::TrackATTOnboardingPopupCloseEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                               std::shared_ptr<EventPayload> customEventDataMap) {
  TrackATTOnboardingPopupEvent(launchReason, PreATTPopupClose, std::move(customEventDataMap));
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
