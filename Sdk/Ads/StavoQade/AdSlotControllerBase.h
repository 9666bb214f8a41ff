#pragma once
// What every engine-side ad-slot controller (banner, interstitial, prestitial, rewarded) shares: its
// parameters, its states and the causes its reports carry (member names as the report events write
// them, each enumeration numbered from 0 in declaration order), the typed configuration lookup, the
// check of a line item before it is tried, the choice of creative adapter, the ids and cause mask of
// its reports and the class-wide impression-data event. The subclasses drive the states.
//
// A controller owns its parameters and the adapters it creates, whose delegate it is; it is made and
// held by a shared pointer, and its adapters hold it weakly. Main thread only, except subscribing to the impression-data event, which any thread may do.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Base/Object.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/AdValidation.h"
#include "Sdk/Ads/Engine/ICreativeAdapterDelegate.h"
#include "Sdk/Ads/Engine/ICreativeAdapterFactory.h"
#include "Sdk/Ads/StavoQade/AdControllerParameters.h"
#include "Sdk/Ads/StavoQade/AdSlot.h"
#include "Sdk/Ads/StavoQade/CreativeAdapterType.h"
#include "Sdk/Ads/StavoQade/DelayedRun.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/SequentialEnumNames.h"
#include "Sdk/Core/Collections/Getters.h"

namespace Qalvi::QADE {

class ICreativeAdapter;

class AdSlotControllerBase : public ICreativeAdapterDelegate, public std::enable_shared_from_this<AdSlotControllerBase> {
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

  // The server's unfulfilled causes with the client's own added: a row of '0'/'1' characters in which
  // character n-1 stands for cause n, at least MIN_BIT_MASK_LENGTH long.
  class UnfulfilledBitmask {
   public:
    static constexpr std::size_t MIN_BIT_MASK_LENGTH = 40;
    static constexpr int CLIENT_TARGETING_FAILED_C28 = 28;
    static constexpr int PROVIDER_FAILED_C29 = 29;

    // The server's characters in order, filled up with '0'; all '0' without a server mask.
    explicit UnfulfilledBitmask(const std::optional<std::string>& serverMask = std::nullopt);
    // A cause outside the row changes nothing.
    void Add(int cause);
    const std::string& ToString() const { return bits_; }

   private:
    std::string bits_;
  };

  using UserInfoMap = std::map<std::string, sys::Object>;
  using ImpressionDataEvent = sys::Event<const AdSlotControllerBase*, const AdImpressionData&>;

  static constexpr std::string_view LOG_TAG = "AdSlotControllerBase";
  // The user information handed to an outside creative adapter factory.
  static constexpr std::string_view CREATIVE_ADAPTER_AD_KEY = "CreativeAdapterAd";
  static constexpr std::string_view CREATIVE_ADAPTER_DELEGATE_KEY = "CreativeAdapterDelegate";
  static constexpr std::string_view CREATIVE_ADAPTER_REPORT_SERVICE_KEY = "CreativeAdapterReportService";
  static constexpr std::string_view CREATIVE_ADAPTER_FACTORY_X_COORDINATE_KEY = "CreativeAdapterFactoryXCoordinate";
  static constexpr std::string_view CREATIVE_ADAPTER_FACTORY_Y_COORDINATE_KEY = "CreativeAdapterFactoryYCoordinate";
  static constexpr std::string_view CREATIVE_ADAPTER_FACTORY_MAX_AD_WIDTH_KEY = "CreativeAdapterFactoryMaxAdWidth";
  static constexpr std::string_view CREATIVE_ADAPTER_FACTORY_MAX_AD_HEIGHT_KEY = "CreativeAdapterFactoryMaxAdHeight";
  static constexpr std::string_view CREATIVE_ADAPTER_FACTORY_BANNER_POSITION_KEY =
      "CreativeAdapterFactoryBannerPosition";
  static constexpr std::string_view CHARTBOOST_CREATIVE_ADAPTER_FACTORY_NAME =
      "Qalvi.Ads.Chartboost.Mediator.ChartboostCreativeAdapterFactory";
  // The confirmation before a rewarded ad is closed early: localisation keys and their fallbacks.
  static constexpr std::string_view CONFIRM_DISMISS_MSG_KEY = "confirmDismissMessage";
  static constexpr std::string_view CONFIRM_DISMISS_POSITIVE_KEY = "confirmDismissStopButton";
  static constexpr std::string_view CONFIRM_DISMISS_NEGATIVE_KEY = "confirmDismissResumeButton";
  static constexpr std::string_view DEFAULT_CONFIRM_DISMISS_MSG =
      "Are you sure you want to exit? You won't get the reward.";
  static constexpr std::string_view DEFAULT_CONFIRM_DISMISS_POSITIVE_MSG = "Yes";
  static constexpr std::string_view DEFAULT_CONFIRM_DISMISS_NEGATIVE_MSG = "No";
  static constexpr std::string_view LOADING_MESSAGE = "Loading...";
  static constexpr std::string_view DEFAULT_CURRENCY_TYPE = "USD";
  // The network type reported for an ad whose adapter names none.
  static constexpr std::string_view NETWORK_TYPE_MISSING = "networkType_missing";

  // Raised with the controller whose ad made an impression; the engine-side runner listens.
  static inline ImpressionDataEvent OnTrackImpressionData;

  // Timers start through `startDelayedRun`, so that tests can run them by hand.
  explicit AdSlotControllerBase(std::shared_ptr<AdControllerParameters> parameters,
                                StartDelayedRun startDelayedRun = EngineDelayedRuns());
  AdSlotControllerBase(const AdSlotControllerBase&) = delete;
  AdSlotControllerBase& operator=(const AdSlotControllerBase&) = delete;
  virtual ~AdSlotControllerBase();

  const std::shared_ptr<AdControllerParameters>& Parameters() const { return parameters; }

  // The configured value only when it is stored with exactly the type asked for (a whole number the
  // server sent is a 64-bit integer, so the 32-bit read gives the default); else the default.
  template <class T>
  T GetConfig(std::string_view configName, T defaultValue) const {
    if (!parameters || !parameters->Configurations) return defaultValue;
    return Core::Util::CollectionsUtil::GetOrDefault<T>(*parameters->Configurations, configName,
                                                        std::move(defaultValue));
  }

  // The display state report events carry: Displayed stays, ReadyToRotate is Waiting, all else Idle.
  static DisplayStates GetEventState(DisplayStates displayState);
  // The slot's current line item's impression id, else the slot's request id, else the fallback, else
  // a new GUID (36 characters, lower case, hyphenated); an empty text counts as none.
  static std::string GetImpressionId(const QADE::AdSlot* adSlot, const std::optional<std::string>& requestIdFallback);

  // Forgets the facts of the last load: its times, attempts and provider failures.
  virtual void SetInternalAdParametersToInitial();
  // "selectAds did not return an ad" without a line item, id or content; "wrong ad slot type" for a
  // line item of another slot type or without parameters.
  virtual AdValidation ValidateAdModel(const LineItem* ad) const;
  // The adapter for the line item's creative type, with this controller as its delegate: an image or
  // rich creative in the given placement (none for the placement None, with a warning), the mediator
  // plug-in's for a third-party creative, the consent adapter for a consent creative; none otherwise.
  virtual std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>& ad,
                                                                  ImagePlacementType imageType,
                                                                  RichPlacementType richType);
  // The mediator plug-in's adapter, only under the chartboost mediator and when the program has the
  // plug-in's adapter factory.
  virtual std::shared_ptr<ICreativeAdapter> ThirdPartyCreativeHandler(const std::shared_ptr<LineItem>& lineItem);
  // The line item, this controller and the report service; the banner adds its place and size.
  virtual UserInfoMap CreateUserInfoMap(const std::shared_ptr<LineItem>& ad);

  // Raises OnTrackImpressionData with this controller, when anybody listens.
  void InvokeOnTrackImpressionData(const AdImpressionData& data) const;
  // The slot's server mask with the client's causes of the last load added.
  std::string GetUnfulfilledMask(const QADE::AdSlot* adSlot) const;

  // The adapter and answer of the ad on display.
  std::shared_ptr<ICreativeAdapter> CreativeAdapter;
  std::shared_ptr<QADE::AdSlot> AdSlot;
  std::optional<std::string> SurfaceName;
  LoadStates LoadState = LoadStates::Idle;
  DisplayStates DisplayState = DisplayStates::Idle;
  FailedLoadAdCauses FailedLoadAdCause = FailedLoadAdCauses::Ad_Abandoned;
  // The id of the current selectAds request.
  std::optional<std::string> RequestId;

 protected:
  // Set by each subclass.
  CreativeAdapterType creativeAdapterType = CreativeAdapterType::CreativeBannerAdapter;
  std::int32_t creativesAttempted = 0;
  // Local times; the minimum date while unset.
  sys::DateTime loadStartTime;
  sys::DateTime loadCompleteTime;
  bool providerFailed = false;
  bool clientTargetingFailed = false;
  std::optional<std::string> lastProviderError;
  StartDelayedRun startDelayedRun;

  // The adapter's network type, NETWORK_TYPE_MISSING when there is no adapter or it names none.
  static std::optional<std::string> NetworkTypeOrMissing(const ICreativeAdapter* adapter);

  // This controller as its adapters hold it.
  std::weak_ptr<ICreativeAdapterDelegate> AsDelegate() { return weak_from_this(); }

 private:
  std::shared_ptr<AdControllerParameters> parameters;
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
