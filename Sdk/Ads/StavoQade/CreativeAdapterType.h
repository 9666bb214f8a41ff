#pragma once
// The kinds of creative adapter an ad-slot controller asks for, and the placements the native platform
// helper draws image and rich creatives in; each is numbered from 0 in declaration order and its member
// names are what the helper is told. Stateless; any thread.

#include "Sdk/Ads/StavoQade/SequentialEnumNames.h"

namespace Qalvi::QADE {

// What a controller asks the mediator plug-in's adapter factory for; the underlying type is the one
// the factory's interface declares.
enum class CreativeAdapterType : int {
  CreativeBannerAdapter,
  CreativeInterstitialAdapter,
  CreativeRewardedAdapter,
  CreativePrestitialAdapter,
};

enum class ImagePlacementType : int { None, Banner, Interstitial, DynamicAdPlacement };

enum class RichPlacementType : int { None, Inline, Interstitial, Banner };

}  // namespace Qalvi::QADE

QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::CreativeAdapterType, "CreativeBannerAdapter", "CreativeInterstitialAdapter",
                           "CreativeRewardedAdapter", "CreativePrestitialAdapter")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::ImagePlacementType, "None", "Banner", "Interstitial", "DynamicAdPlacement")
QADE_SEQUENTIAL_ENUM_NAMES(Qalvi::QADE::RichPlacementType, "None", "Inline", "Interstitial", "Banner")
