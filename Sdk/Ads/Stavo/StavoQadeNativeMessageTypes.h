#pragma once
// The type codes that the native platform helper's messages carry to their entry points, one
// enumeration per kind of receiving object. The numbers are the helper's protocol: never renumber.

#include <cstdint>

namespace Qalvi::QADE {

// The objects that own an entry point for the helper's messages.
enum class StavoQadeMessageRoute : std::int32_t { Creative, RemoteService, Report, Container, Dialog };

// What a creative tells about its life on the helper.
enum class CreativeNativeMessageType : std::int32_t {
  AdLoaded = 0,
  AdFailedToLoad = 1,
  RequestClose = 2,
  IncentivizedAdCredit = 3,
  AdClicked = 4,
  AdResized = 5,
  AdCollapsed = 6,
  SetCloseAllowed = 7,
  RestartCloseDelay = 8,
  PauseCloseDelayTimer = 9,
  ResumeCloseDelayTimer = 10,
};

// What a creative asks the engine server for.
enum class RemoteServiceNativeMessageType : std::int32_t { VerifyRewardGrant = 0 };

// What a creative asks to have reported, and its reward credit's new payload.
enum class ReportNativeMessageType : std::int32_t {
  Report = 0,
  ReportClick = 1,
  ReportStop = 2,
  ReportQuartile = 3,
  ReportConsent = 4,
  IncentiveCreditPayload = 5,
};

// What a full-screen container tells about itself.
enum class AdContainerNativeMessageType : std::int32_t {
  AdContainerCreated = 0,
  AdContainerDestroyed = 1,
  AdContainerVisible = 2,
  UserRequestedClose = 3,
};

// Which button of a confirmation dialog the player pressed.
enum class ConfirmationDialogNativeMessageType : std::int32_t { PositiveButton = 0, NegativeButton = 1 };

}  // namespace Qalvi::QADE
