#pragma once
// One candidate ad of a slot's waterfall, as the ad-slot mapper read it from a selectAds answer (the
// slot-level values copied into each line item): its creative, contents, limits and, when incentivized,
// the reward and the credit to validate once it is earned. A plain record with public fields, shared by
// its slot's waterfall and the controller that picks it; only the attempted-load flag is the
// controller's own. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/Reward.h"
#include "Sdk/Ads/StavoQade/AdContent.h"
#include "Sdk/Ads/StavoQade/SequentialEnumNames.h"

namespace Qalvi::QADE {

class StavoQadeCredit;

class LineItem {
 public:
  enum class AdSlotType : std::int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Prestitial = 3,
    Rewarded = 4,
    CustomContent = 5,
    DynamicAdPlacement = 6,
    QacConfiguration = 7,
  };
  enum class AdCreativeType : std::int32_t {
    None = 0,
    Image = 1,
    Video = 2,
    Rich = 3,
    ThirdParty = 4,
    Dap = 5,
    Dap_With_FullScreen_Ad = 6,
    Qac_Configuration = 7,
    Cmp = 8,
  };
  using Texts = std::map<std::string, std::string>;
  // Group name to the group's key-value pairs.
  using TargetingGroups = std::map<std::string, Texts>;

  // The key of the reward toast's text among the localizations.
  static constexpr std::string_view W2E_CONGRATS_MESSAGE_KEY = "congratsMsg";

  // A reward creative, or one sold for a rewarded slot.
  bool IsIncentivized() const;
  bool HasAttemptedLoad() const { return hasAttemptedLoad; }
  void OnAttemptedLoad() { hasAttemptedLoad = true; }
  void ResetAttemptedLoad() { hasAttemptedLoad = false; }
  // Makes the line item a fresh candidate of a new request: the id becomes both its request id and its
  // impression id.
  void OverrideRequestIdAndResetAttemptedLoad(const std::optional<std::string>& requestId);
  // A consent creative has content whatever its list holds; any other needs one item at least.
  bool HasAdContent() const;
  // The text under "congratsMsg", or the empty text.
  std::string GetIncentivizedToastMsg() const;

  std::optional<std::string> AdSlotName;
  // Seconds between banner rotations; 0 or less leaves the configured default.
  std::int32_t RotationInterval = 0;
  // Renders after which a banner stops rotating; 0 for no cap.
  std::int32_t RotationCap = 0;
  AdSlotType Type = AdSlotType::None;
  std::optional<std::string> IncentivizedActivityId;
  std::optional<Reward> IncentivizedReward;
  std::shared_ptr<StavoQadeCredit> IncentivizedCredit;
  Texts IncentivizedLocalizations;
  std::int32_t CloseDelay = 0;
  std::int32_t LoadTimeout = 0;
  std::optional<std::string> ImpressionId;
  std::optional<std::string> RequestId;
  std::int32_t PrestitialLoadInterval = 0;
  bool ClickThroughEnabled = false;
  // Below 0 leaves the configured default.
  std::int32_t ProviderTimeout = 0;
  std::int32_t PrecacheTTL = 0;
  // 0 for no line item.
  std::int32_t LineItemId = 0;
  TargetingGroups ThirdPartyTargetingParam;
  TargetingGroups FirstPartyTargetingParam;
  std::int64_t ImpressionCap = 0;
  std::int64_t EventCap = 0;
  std::int64_t EventDailyCap = 0;
  std::int32_t Priority = 0;
  double CPM = 0;
  std::int32_t CreativeId = 0;
  AdCreativeType CreativeType = AdCreativeType::None;
  std::optional<std::string> RedirectUrl;
  std::int32_t Duration = 0;
  std::optional<std::string> ProviderId;
  std::vector<AdContent> AdContents;
  std::vector<std::string> TrackingUrls;
  bool RewardCreative = false;
  std::int32_t ToastDuration = 0;
  bool InternalFeaturesAccess = false;
  bool CloseAdOnClickthrough = false;
  bool UseThirdPartyRefreshRate = false;

 private:
  bool hasAttemptedLoad = false;
};

}  // namespace Qalvi::QADE

QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::LineItem::AdSlotType, "None", "Banner", "Interstitial", "Prestitial",
                           "Rewarded", "CustomContent", "DynamicAdPlacement", "QacConfiguration")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::LineItem::AdCreativeType, "None", "Image", "Video", "Rich", "ThirdParty",
                           "Dap", "Dap_With_FullScreen_Ad", "Qac_Configuration", "Cmp")
