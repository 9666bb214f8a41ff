#pragma once
// One content item of a line item's creative, as the ad-slot mapper read it from a selectAds answer: a
// plain record with public fields, owned by its line item and read by the creative adapters and the
// report events. Main thread, like the controllers that hold it.

#include <cstdint>
#include <optional>
#include <string>

#include "Sdk/Ads/StavoQade/SequentialEnumNames.h"

namespace Qalvi::QADE {

struct AdContent {
  enum class PayloadType : std::int32_t { None = 0, Html = 1, Url = 2 };
  enum class ProgressType : std::int32_t { None = 0, Timer = 1, PowerBar = 2 };
  enum class ContentClassType : std::int32_t { Unsupported = 0, Content = 1, BrandedAsset = 2, ThirdParty = 3, DapAsset = 4 };

  // Fully opaque until the answer says otherwise.
  static constexpr float DEFAULT_OPACITY = 1.0F;

  std::int64_t Id = 0;
  std::optional<std::string> SubType;
  std::optional<std::string> Payload;
  PayloadType PayloadDataType = PayloadType::None;
  std::optional<std::string> PayloadBaseUrl;
  std::int32_t Bitrate = 0;
  std::optional<std::string> OfferText;
  std::optional<std::string> OfferSubText;
  ProgressType VideoProgressType = ProgressType::None;
  ContentClassType ContentClass = ContentClassType::Unsupported;
  // The vendor integration code.
  std::optional<std::string> Vic;
  std::optional<std::string> ThirdPartyUserId;
  // 0.0 (transparent) to 1.0.
  float Opacity = DEFAULT_OPACITY;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  std::optional<std::string> SizeType;
};

}  // namespace Qalvi::QADE

QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdContent::PayloadType, "None", "Html", "Url")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdContent::ProgressType, "None", "Timer", "PowerBar")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::AdContent::ContentClassType, "Unsupported", "Content", "BrandedAsset",
                           "ThirdParty", "DapAsset")
