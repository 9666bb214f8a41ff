#pragma once
// The selectAds branch of AdEntityMapper::From: a selectAds answer becomes a table from slot name to
// AdSlot, in the answer's order, each slot with its waterfall of line items (each with its first
// creative's fields, its contents and, when incentivized, its reward credit and reward). An "errors"
// entry overwrites the error fields of its slot or adds an empty slot for it. Values are read through
// the typed readers, so a missing key or a value of the wrong kind gives its default; a null slot or
// error entry is skipped, and nothing in the answer fails the mapping. Stateless; main thread (it logs
// through AdLogger).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/SelectAdsResponse.h"
#include "Sdk/Ads/StavoQade/AdSlot.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

// Slot name to slot, in the answer's order.
using AdSlotTable = sys::OrderedMap<std::string, std::shared_ptr<AdSlot>>;

class AdSlotConfigurationMapper {
 public:
  struct AdSlotJson {
    static constexpr std::string_view AD_SLOTS = "adSlots";
    static constexpr std::string_view ERRORS = "errors";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view TYPE = "type";
    static constexpr std::string_view LINE_ITEMS = "lineItems";
    static constexpr std::string_view SHOULD_RETRY_LOAD = "shouldRetryLoad";
    static constexpr std::string_view LOAD_TIMEOUT_SECONDS = "loadTimeoutSeconds";
    static constexpr std::string_view LOAD_RETRY_DURATION_SECONDS = "loadRetryDurationSeconds";
    static constexpr std::string_view LOAD_RETRY_BACKOFF_EXPONENT = "loadRetryBackoffExponent";
    static constexpr std::string_view ROTATION_INTERVAL = "rotationInterval";
    static constexpr std::string_view PRESTITIAL_LOAD_INTERVAL = "prestitialLoadInterval";
    static constexpr std::string_view ROTATION_CAP = "rotationCap";
    static constexpr std::string_view INTERSTITIAL_CLOSE_DELAY = "interstitialCloseDelay";
    static constexpr std::string_view LOAD_TIMEOUT = "loadTimeout";
    static constexpr std::string_view PROVIDER_TIMEOUT = "providerTimeout";
    static constexpr std::string_view TOAST_DURATION = "toastDuration";
    static constexpr std::string_view CLICK_THROUGH_ENABLED = "clickThroughEnabled";
    static constexpr std::string_view PRECACHE_TTL = "precacheTTL";
    static constexpr std::string_view NESTED_VALUE = "value";
    // Error entries.
    static constexpr std::string_view ERROR_AD_SLOT_NAME = "adSlotName";
    static constexpr std::string_view ERROR_DESCRIPTION = "description";
    static constexpr std::string_view ERROR_UNFULFILLED_CAUSE = "unfulfilledCause";
    // Overrides.
    static constexpr std::string_view ROTATION_INTERVALS = "rotationIntervals";
    static constexpr std::string_view ROTATION_CAPS = "rotationCaps";
    // Incentivization.
    static constexpr std::string_view W2E_REWARD_CLAIM = "w2eRewardClaim";
    static constexpr std::string_view W2E_REWARD_CLAIM_SIGNATURE = "w2eRewardClaimSignature";
    static constexpr std::string_view W2E_PROVIDER_PAYLOAD = "w2eProviderPayload";
    static constexpr std::string_view W2E_PROVIDER_PAYLOAD_SIGNATURE = "w2eProviderPayloadSignature";
    static constexpr std::string_view W2E_ACTIVITY_ID = "w2eActivityId";
    static constexpr std::string_view W2E_REWARDS = "w2eRewards";
    static constexpr std::string_view W2E_LOCALIZATION_MAPS = "w2eLocalizationMaps";
  };
  struct LineItemJson {
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view IMPRESSION_ID = "impressionId";
    static constexpr std::string_view THIRD_PARTY_TARGETING = "3pTargeting";
    static constexpr std::string_view FIRST_PARTY_TARGETING = "1pTargeting";
    static constexpr std::string_view IMPRESSION_CAP = "impressionCap";
    static constexpr std::string_view EVENT_CAP = "eventCap";
    static constexpr std::string_view EVENT_DAILY_CAP = "eventDailyCap";
    static constexpr std::string_view PRIORITY = "priority";
    static constexpr std::string_view CPM = "cpm";
    static constexpr std::string_view CREATIVES = "creatives";
  };
  struct CreativeJson {
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view TYPE = "type";
    static constexpr std::string_view REDIRECT = "redirect";
    static constexpr std::string_view DURATION = "duration";
    static constexpr std::string_view PROVIDER_ID = "providerId";
    static constexpr std::string_view INCENTIVIZED = "incentivized";
    static constexpr std::string_view INTERNAL_FEATURES_ACCESS = "internalFeaturesAccess";
    static constexpr std::string_view CLOSE_AD_ON_CLICKTHROUGH = "closeAdOnClickthrough";
    static constexpr std::string_view USE_THIRD_PARTY_REFRESH_RATE = "useThirdPartyRefreshRate";
    static constexpr std::string_view CONTENTS = "contents";
    static constexpr std::string_view TRACKING_URLS = "trackingURLs";
    static constexpr std::string_view AD_SLOT_OVERRIDES = "adSlotOverrides";
  };
  struct AdContentJson {
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view SUBTYPE = "subtype";
    static constexpr std::string_view PAYLOAD_TYPE = "payloadType";
    static constexpr std::string_view PAYLOAD = "payload";
    static constexpr std::string_view PAYLOAD_BASE_URL = "payloadBaseUrl";
    static constexpr std::string_view BITRATE = "bitrate";
    static constexpr std::string_view TEXT = "text";
    static constexpr std::string_view SUBTEXT = "subtext";
    static constexpr std::string_view VIDEO_PROGRESS_TYPE = "videoProgressType";
    static constexpr std::string_view CLASS = "class";
    static constexpr std::string_view VENDOR_INTEGRATION_CODE = "vendorIntegrationCode";
    static constexpr std::string_view W2E_VENDOR_INTEGRATION_CODE = "w2eVendorIntegrationCode";
    static constexpr std::string_view THIRD_PARTY_USER_ID = "thirdPartyUserId";
    static constexpr std::string_view OPACITY = "opacity";
    static constexpr std::string_view HEIGHT = "height";
    static constexpr std::string_view WIDTH = "width";
    static constexpr std::string_view SIZE_TYPE = "sizeType";
  };
  struct IncentivizedRewardJson {
    static constexpr std::string_view TYPE = "type";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view VALIDITY = "validity";
    static constexpr std::string_view VALIDITY_SIGNATURE = "validitySignature";
  };

  // None without a response dictionary.
  static std::shared_ptr<AdSlotTable> From(const SelectAdsResponse& response);
};

namespace detail {

template <>
struct SelectAdsMapping<AdSlotTable> {
  static std::shared_ptr<AdSlotTable> Map(const SelectAdsResponse& response) {
    return AdSlotConfigurationMapper::From(response);
  }
};

}  // namespace detail

}  // namespace Qalvi::QADE
