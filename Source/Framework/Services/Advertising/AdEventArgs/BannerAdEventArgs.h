/*
 * Fixes the ad type to banner for an ordinary event, a failed display and a memory threshold
 * failure. The failure classes also tell their base, through StageForm, whether the default
 * message names the stage. No constructor here takes a slot name or an error message, so SlotName
 * starts as none and the failure text is the one the base composes.
 */
#pragma once

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// A banner was displayed or clicked.
class BannerAdEventArgs : public AdEventArgsBase {
 public:
  BannerAdEventArgs() : BannerAdEventArgs(std::nullopt) {}
  explicit BannerAdEventArgs(NullableText stage)
      : AdEventArgsBase(Advertising::AdType::BannerAd, std::move(stage), std::nullopt) {}
};

class BannerAdFailedToDisplayEventArgs : public AdFailedToDisplayEventArgsBase {
 public:
  BannerAdFailedToDisplayEventArgs()
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::BannerAd, std::nullopt, std::nullopt, std::nullopt,
                                       StageForm::WithoutStage) {}
  // The form follows from the constructor called, not from the value: a stage that is none still
  // selects WithStage.
  explicit BannerAdFailedToDisplayEventArgs(NullableText stage)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::BannerAd, std::move(stage), std::nullopt, std::nullopt,
                                       StageForm::WithStage) {}
};

class BannerAdFailedMemoryThresholdEventArgs : public AdFailedMemoryThresholdEventArgsBase {
 public:
  BannerAdFailedMemoryThresholdEventArgs()
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::BannerAd, std::nullopt, std::nullopt, std::nullopt,
                                             StageForm::WithoutStage) {}
  explicit BannerAdFailedMemoryThresholdEventArgs(NullableText stage)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::BannerAd, std::move(stage), std::nullopt,
                                             std::nullopt, StageForm::WithStage) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
