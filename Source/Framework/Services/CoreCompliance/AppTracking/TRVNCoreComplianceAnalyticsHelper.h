/*
 * Declares the names and values of the analytics payloads together with the static methods that
 * assemble them. Two families share the "event_name" key: the "att_funnel" event, told apart by
 * its "step", and the "pre_att_popup" event, told apart by its "action". The public funnel methods
 * meet in the private TrackATTFunnel, while the show, allow and close methods meet in the public
 * TrackATTOnboardingPopupEvent. No instance is needed, and the only state is the flag behind
 * IsInitialized.
 */
#pragma once
// The tracking funnel events, dispatched as "analytics_event_track" for the app core to send.

#include <memory>
#include <string_view>

#include "Source/Framework/Core/Events/EventDispatchAction.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingAuthorizationStatus.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleTrackingOnboarding.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNCoreComplianceAnalyticsHelper {
 public:
  // The type under which the dispatcher receives both events; it is not part of the payload, which
  // carries its own "event_name".
  static constexpr std::string_view DispatchEventType = "analytics_event_track";
  static constexpr std::string_view EventName = "event_name";
  static constexpr std::string_view EventNameATTFunnel = "att_funnel";
  static constexpr std::string_view EventNamePreATTPopup = "pre_att_popup";
  static constexpr std::string_view ATTFunnelStep = "step";
  // Says whether the popup was shown, with "shown" or "not_shown" as its value. The authorization
  // status travels separately under "att_status".
  static constexpr std::string_view ATTFunnelStatus = "status";
  static constexpr std::string_view ATTFunnelSource = "source";
  static constexpr std::string_view ATTFunnelStepPopupQuery = "att_popup_query";
  // The three query answers are sent as the texts "true" and "false", not as booleans.
  static constexpr std::string_view ATTFunnelIsAuthorized = "is_authorized";
  static constexpr std::string_view ATTFunnelIsSupported = "is_supported";
  static constexpr std::string_view ATTFunnelIsEnabled = "is_enabled";
  static constexpr std::string_view ATTFunnelStepPopupShow = "att_popup_show";
  static constexpr std::string_view ATTFunnelStepPopupShowShown = "shown";
  static constexpr std::string_view ATTFunnelStepPopupShowNotShown = "not_shown";
  // A value for the "source" entry, meant to be passed in by the caller; the methods send the
  // source they are given unchanged.
  static constexpr std::string_view ATTFunnelStepPopupShowSourceAppStart = "app_start";
  // This one is a key, while the constants below that extend its name are values for it. The
  // reason is not checked against them, so another text would be sent as it is.
  static constexpr std::string_view ATTFunnelStepPopupShowNotShownReason = "reason";
  static constexpr std::string_view ATTFunnelStepPopupShowNotShownReasonNotSupported = "not_supported";
  static constexpr std::string_view ATTFunnelStepPopupShowNotShownReasonRespondedBefore = "responded_before";
  static constexpr std::string_view ATTFunnelStepPopupShowNotShownReasonNotEnabled = "not_enabled";
  static constexpr std::string_view ATTFunnelStepPopupShowNotShownReasonUnknown = "unknown";
  static constexpr std::string_view ATTFunnelStepPopupShowResult = "att_popup_result";
  static constexpr std::string_view ATTFunnelStepOpenSettings = "att_settings_open";
  static constexpr std::string_view ATTFunnelATTStatus = "att_status";
  // Used together with "att_status_appstart" in the result step, in place of the single
  // "att_status" of the show step.
  static constexpr std::string_view ATTFunnelATTStatusNew = "att_status_new";
  static constexpr std::string_view ATTFunnelATTStatusAppStart = "att_status_appstart";
  // Values of "action"; each has its own method below that fills it in.
  static constexpr std::string_view PreATTPopupShow = "show";
  static constexpr std::string_view PreATTPopupClose = "close";
  static constexpr std::string_view PreATTPopupAllow = "allow";
  static constexpr std::string_view PreATTPopupType = "type";
  static constexpr std::string_view PreATTPopupAction = "action";

  using EventPayload = Core::EventPayload;

  // Optional before tracking, since every tracking method ends up calling it; calling it again
  // changes nothing.
  static void Init();
  // True from the first Init or the first tracked event onwards. It does not tell whether an event
  // was sent.
  static bool IsInitialized();

  static void TrackATTFunnelPopupShowStepShownEvent(AppTrackingAuthorizationStatus attStatus, std::string_view source);
  // Shares the step "att_popup_show" with the shown event; only "status" and the extra "reason"
  // separate the two.
  static void TrackATTFunnelPopupShowStepNotShownEvent(std::string_view reason, AppTrackingAuthorizationStatus attStatus,
                                                       std::string_view source);
  // Both arguments have the same type, so swapping them compiles and silently reverses the new and
  // the app-start status.
  static void TrackATTFunnelStepPopupShowResultEvent(AppTrackingAuthorizationStatus newAttStatus,
                                                     AppTrackingAuthorizationStatus appStartStatus);
  // The step name says it all here, so no entries beyond the two common ones are sent.
  static void TrackATTFunnelOpenSettingStepEvent();
  // The status is accepted and not sent.
  static void TrackATTFunnelStepPopupQueryEvent(bool isAuthorized, bool isSupported, bool isEnabled,
                                                AppTrackingAuthorizationStatus status);
  // Sets "event_name", "type" and "action" in the given map (a new one when none) and dispatches that map.
  static void TrackATTOnboardingPopupEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                           std::string_view action, std::shared_ptr<EventPayload> customEventDataMap);
  // The show, allow and close methods differ only in the action. A map passed in is modified, so
  // hand over a separate one if its contents must stay as they are.
  static void TrackATTOnboardingPopupShowEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                               std::shared_ptr<EventPayload> customEventDataMap);
  static void TrackATTOnboardingPopupAllowEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                                std::shared_ptr<EventPayload> customEventDataMap);
  static void TrackATTOnboardingPopupCloseEvent(const ITRVNAppleTrackingOnboardingLaunchReason& launchReason,
                                                std::shared_ptr<EventPayload> customEventDataMap);

 private:
  // Completes a funnel payload with "event_name" and "step" and dispatches it. New funnel steps
  // should go through here so that both keys are present.
  static void TrackATTFunnel(std::string_view step, EventPayload entries);
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
