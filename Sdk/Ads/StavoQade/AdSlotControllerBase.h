#pragma once
// The states and causes of an engine-side ad-slot controller, whose member names go into the report
// events. Each enumeration is numbered from 0 in declaration order. Stateless; any thread.

#include <cstdint>

#include "Sdk/Ads/StavoQade/SequentialEnumNames.h"

namespace Qalvi::QADE {

class AdSlotControllerBase {
 public:
  enum class LoadStates : std::int32_t { Idle, Loading, Ready, Failed };
  enum class DisplayStates : std::int32_t {
    Idle,
    Waiting,
    Opening,
    Displayed,
    ReadyToRotate,
    RotationFailed,
    DisplayedAd,
    Hidden,
  };
  enum class RestartStates : std::int32_t { Never, Loading, Complete };
  enum class FailedLoadAdCauses : std::int32_t {
    Ad_Abandoned,
    No_Select_Ads_Result,
    Invalid_Select_Ads_Result,
    Unfulfilled,
    Load_Line_Item_Failed,
    Timeout,
    Low_Memory,
    Loading_Continued,
  };
  enum class FailedLoadLineItemCauses : std::int32_t {
    Ad_Abandoned,
    Load_Content_Timeout,
    Invalid_Line_Item,
    Content_Unsupported,
    Invalid_Content,
    Provider_Failed,
    Load_Content_Failed,
  };
  enum class FailedAdCauses : std::int32_t {
    Ad_Abandoned,
    No_Ad,
    Unfulfilled,
    Load_Failed,
    Display_Failed,
    Low_Memory,
    Invalid_Url,
  };
  enum class DiscardCauses : std::int32_t { Destroyed, Precache_Expired };
  enum class RotationStoppedCause : std::int32_t { RotationIntervalZero, RotationCap, Disabled };
};

}  // namespace Qalvi::QADE

QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::LoadStates, "Idle", "Loading", "Ready", "Failed")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::DisplayStates, "Idle", "Waiting", "Opening",
                           "Displayed", "ReadyToRotate", "RotationFailed", "DisplayedAd", "Hidden")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::RestartStates, "Never", "Loading", "Complete")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::FailedLoadAdCauses, "Ad_Abandoned",
                           "No_Select_Ads_Result", "Invalid_Select_Ads_Result", "Unfulfilled",
                           "Load_Line_Item_Failed", "Timeout", "Low_Memory", "Loading_Continued")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::FailedLoadLineItemCauses, "Ad_Abandoned",
                           "Load_Content_Timeout", "Invalid_Line_Item", "Content_Unsupported", "Invalid_Content",
                           "Provider_Failed", "Load_Content_Failed")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::FailedAdCauses, "Ad_Abandoned", "No_Ad",
                           "Unfulfilled", "Load_Failed", "Display_Failed", "Low_Memory", "Invalid_Url")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::DiscardCauses, "Destroyed", "Precache_Expired")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdSlotControllerBase::RotationStoppedCause, "RotationIntervalZero",
                           "RotationCap", "Disabled")
