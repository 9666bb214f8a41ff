/*
 * Fixes the ad type to prestitial for the ordinary event and for the display and load failures. No
 * constructor takes a surface or slot name, so SlotName starts as none. A failure given no message
 * gets its base's default, and the presence of a stage argument decides whether that text names
 * the stage.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// A prestitial was loaded, displayed, clicked, skipped or dismissed.
class PrestitialAdEventArgs : public AdEventArgsBase {
 public:
  PrestitialAdEventArgs() : PrestitialAdEventArgs(std::nullopt) {}
  explicit PrestitialAdEventArgs(NullableText stage)
      : AdEventArgsBase(Advertising::AdType::PrestitialAd, std::move(stage), std::nullopt) {}
};

class PrestitialAdFailedToDisplayEventArgs : public AdFailedToDisplayEventArgsBase {
 public:
  PrestitialAdFailedToDisplayEventArgs()
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::PrestitialAd, std::nullopt, std::nullopt, std::nullopt,
                                       StageForm::WithoutStage) {}
  // The defaulted message lets this be called with a single text, so explicit keeps a plain text
  // from converting to the event argument. Passing std::nullopt as the stage still selects
  // WithStage, unlike the constructor without arguments.
  explicit PrestitialAdFailedToDisplayEventArgs(NullableText stage, NullableText errorMessage = std::nullopt)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::PrestitialAd, std::move(stage), std::nullopt,
                                       std::move(errorMessage), StageForm::WithStage) {}
};

class PrestitialAdFailedToLoadEventArgs : public AdFailedToLoadEventArgsBase {
 public:
  PrestitialAdFailedToLoadEventArgs()
      : AdFailedToLoadEventArgsBase(Advertising::AdType::PrestitialAd, std::nullopt, std::nullopt, std::nullopt,
                                    StageForm::WithoutStage) {}
  explicit PrestitialAdFailedToLoadEventArgs(NullableText stage, NullableText errorMessage = std::nullopt)
      : AdFailedToLoadEventArgsBase(Advertising::AdType::PrestitialAd, std::move(stage), std::nullopt,
                                    std::move(errorMessage), StageForm::WithStage) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
