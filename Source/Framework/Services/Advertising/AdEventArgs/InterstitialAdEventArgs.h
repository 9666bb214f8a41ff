/*
 * Fixes the ad type to interstitial and adds the surface name to the ordinary event and to the
 * display, load and memory threshold failures. The failure classes hand their message to a base
 * that composes a default when it is none, and the constructor called decides whether that default
 * names the stage. The texts share one type, so only their position tells them apart, and that
 * position differs between classes.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// An interstitial was loaded, displayed, clicked, skipped or dismissed.
class InterstitialAdEventArgs : public AdEventArgsBase {
 public:
  NullableText SurfaceName;

  explicit InterstitialAdEventArgs(NullableText surfaceName)
      : InterstitialAdEventArgs(std::move(surfaceName), std::nullopt, std::nullopt) {}
  // Here the second text is the stage; in the three-text form it is the slot name. The arguments
  // ("a", "b") set Stage to "b", while ("a", "b", "c") set SlotName to "b" and Stage to "c".
  InterstitialAdEventArgs(NullableText surfaceName, NullableText stage)
      : InterstitialAdEventArgs(std::move(surfaceName), std::nullopt, std::move(stage)) {}
  InterstitialAdEventArgs(NullableText surfaceName, NullableText slotName, NullableText stage)
      : AdEventArgsBase(Advertising::AdType::InterstitialAd, std::move(stage), std::move(slotName)),
        SurfaceName(std::move(surfaceName)) {}
};

class InterstitialAdFailedToDisplayEventArgs : public AdFailedToDisplayEventArgsBase {
 public:
  NullableText SurfaceName;

  // Without a stage argument the default message leaves the stage out.
  explicit InterstitialAdFailedToDisplayEventArgs(NullableText surfaceName)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::InterstitialAd, std::nullopt, std::nullopt, std::nullopt,
                                       StageForm::WithoutStage),
        SurfaceName(std::move(surfaceName)) {}
  // A third text is the error message here, not the stage as in InterstitialAdEventArgs, and the
  // slot name stays none. The arguments ("a", "b", "c") set Stage to "b" and ErrorMessage to "c".
  InterstitialAdFailedToDisplayEventArgs(NullableText surfaceName, NullableText stage,
                                         NullableText errorMessage = std::nullopt)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::InterstitialAd, std::move(stage), std::nullopt,
                                       std::move(errorMessage), StageForm::WithStage),
        SurfaceName(std::move(surfaceName)) {}
};

class InterstitialAdFailedToLoadEventArgs : public AdFailedToLoadEventArgsBase {
 public:
  NullableText SurfaceName;

  explicit InterstitialAdFailedToLoadEventArgs(NullableText surfaceName)
      : AdFailedToLoadEventArgsBase(Advertising::AdType::InterstitialAd, std::nullopt, std::nullopt, std::nullopt,
                                    StageForm::WithoutStage),
        SurfaceName(std::move(surfaceName)) {}
  // Takes its texts in the same order as the display failure: surface, stage, message.
  InterstitialAdFailedToLoadEventArgs(NullableText surfaceName, NullableText stage,
                                      NullableText errorMessage = std::nullopt)
      : AdFailedToLoadEventArgsBase(Advertising::AdType::InterstitialAd, std::move(stage), std::nullopt,
                                    std::move(errorMessage), StageForm::WithStage),
        SurfaceName(std::move(surfaceName)) {}
};

class InterstitialAdFailedMemoryThresholdEventArgs : public AdFailedMemoryThresholdEventArgsBase {
 public:
  NullableText SurfaceName;

  explicit InterstitialAdFailedMemoryThresholdEventArgs(NullableText surfaceName)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::InterstitialAd, std::nullopt, std::nullopt,
                                             std::nullopt, StageForm::WithoutStage),
        SurfaceName(std::move(surfaceName)) {}
  InterstitialAdFailedMemoryThresholdEventArgs(NullableText surfaceName, NullableText stage)
      : InterstitialAdFailedMemoryThresholdEventArgs(std::move(surfaceName), std::nullopt, std::move(stage)) {}
  // The slot name sits between surface and stage, so the message can only be given as the fourth
  // text. The two-text form passes none for the slot to keep its own second text as the stage.
  InterstitialAdFailedMemoryThresholdEventArgs(NullableText surfaceName, NullableText slotName, NullableText stage,
                                               NullableText errorMessage = std::nullopt)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::InterstitialAd, std::move(stage),
                                             std::move(slotName), std::move(errorMessage), StageForm::WithStage),
        SurfaceName(std::move(surfaceName)) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
