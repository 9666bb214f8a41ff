/*
 * Fixes the ad type to rewarded and joins two bases in the ad events: one for stage, slot and
 * failure text, the other for the surface, credit flag and impression id. The two credit
 * validation classes stand apart; they derive from AdCreditEventArgsBase and have neither an ad
 * type nor a credit flag. Argument order varies between the constructors, and most arguments are
 * texts of one type, so check each signature before adding a call.
 */
#pragma once
// The rewarded ad's event arguments. The forms that take the credit flag take it as a bool only, so
// a text can never be taken for the flag; they leave the stage none.

#include <concepts>

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// What every rewarded-ad argument carries besides its base's fields.
struct RewardedAdDetails {
  // The constructors fill this aggregate by position. Exchanging this field with ImpressionId
  // would still compile and would silently swap the two texts.
  NullableText SurfaceName;
  // Stays false in the forms that take no flag, so false alone does not show that credit was
  // refused.
  bool DidReceiveCredit = false;
  NullableText ImpressionId;
};

// A rewarded ad was loaded, displayed, clicked or dismissed (with the credit flag).
class RewardedAdEventArgs : public AdEventArgsBase, public RewardedAdDetails {
 public:
  explicit RewardedAdEventArgs(NullableText surfaceName)
      : RewardedAdEventArgs(std::move(surfaceName), std::nullopt, std::nullopt) {}
  RewardedAdEventArgs(NullableText surfaceName, NullableText stage)
      : RewardedAdEventArgs(std::move(surfaceName), std::move(stage), std::nullopt) {}
  // The order is surface, stage, slot, the reverse of the last two in InterstitialAdEventArgs and
  // in the memory threshold class below.
  RewardedAdEventArgs(NullableText surfaceName, NullableText stage, NullableText slotName)
      : AdEventArgsBase(Advertising::AdType::RewardedAd, std::move(stage), std::move(slotName)),
        RewardedAdDetails{std::move(surfaceName), false, std::nullopt} {}
  // With the flag present the second text is the slot name, not the stage. The constraint accepts
  // exactly bool, so an int or a pointer does not match either.
  RewardedAdEventArgs(NullableText surfaceName, NullableText slotName, std::same_as<bool> auto didReceiveCredit,
                      NullableText impressionId)
      : AdEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::move(slotName)),
        RewardedAdDetails{std::move(surfaceName), didReceiveCredit, std::move(impressionId)} {}
};

class RewardedAdFailedToDisplayEventArgs : public AdFailedToDisplayEventArgsBase, public RewardedAdDetails {
 public:
  explicit RewardedAdFailedToDisplayEventArgs(NullableText surfaceName)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::nullopt, std::nullopt,
                                       StageForm::WithoutStage),
        RewardedAdDetails{std::move(surfaceName), false, std::nullopt} {}
  // A third text is the error message, not a slot name as in RewardedAdEventArgs.
  RewardedAdFailedToDisplayEventArgs(NullableText surfaceName, NullableText stage,
                                     NullableText errorMessage = std::nullopt)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::RewardedAd, std::move(stage), std::nullopt,
                                       std::move(errorMessage), StageForm::WithStage),
        RewardedAdDetails{std::move(surfaceName), false, std::nullopt} {}
  // Takes no stage but still asks for WithStage, because a slot was given; the base then composes
  // its default with a stage of none.
  RewardedAdFailedToDisplayEventArgs(NullableText surfaceName, NullableText slotName,
                                     std::same_as<bool> auto didReceiveCredit, NullableText impressionId,
                                     NullableText errorMessage = std::nullopt)
      : AdFailedToDisplayEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::move(slotName),
                                       std::move(errorMessage), StageForm::WithStage),
        RewardedAdDetails{std::move(surfaceName), didReceiveCredit, std::move(impressionId)} {}
};

// Never carries a surface name.
class RewardedAdFailedToLoadEventArgs : public AdFailedToLoadEventArgsBase, public RewardedAdDetails {
 public:
  // The single text is the slot name, where the other rewarded failures take the surface name. It
  // delegates to the form below, so even this short form uses WithStage.
  explicit RewardedAdFailedToLoadEventArgs(NullableText slotName)
      : RewardedAdFailedToLoadEventArgs(std::move(slotName), false, std::nullopt) {}
  // The surface is passed on as none, and no argument here can set it.
  RewardedAdFailedToLoadEventArgs(NullableText slotName, std::same_as<bool> auto didReceiveCredit,
                                  NullableText impressionId, NullableText errorMessage = std::nullopt)
      : AdFailedToLoadEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::move(slotName),
                                    std::move(errorMessage), StageForm::WithStage),
        RewardedAdDetails{std::nullopt, didReceiveCredit, std::move(impressionId)} {}
};

class RewardedAdFailedMemoryThresholdEventArgs : public AdFailedMemoryThresholdEventArgsBase,
                                                 public RewardedAdDetails {
 public:
  explicit RewardedAdFailedMemoryThresholdEventArgs(NullableText surfaceName)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::nullopt,
                                             std::nullopt, StageForm::WithoutStage),
        RewardedAdDetails{std::move(surfaceName), false, std::nullopt} {}
  // Passes none for the slot so that its second text arrives as the stage in the form below.
  RewardedAdFailedMemoryThresholdEventArgs(NullableText surfaceName, NullableText stage)
      : RewardedAdFailedMemoryThresholdEventArgs(std::move(surfaceName), std::nullopt, std::move(stage)) {}
  // Four texts mean surface, slot, stage and message. The credit flag stays false and the
  // impression id none.
  RewardedAdFailedMemoryThresholdEventArgs(NullableText surfaceName, NullableText slotName, NullableText stage,
                                           NullableText errorMessage = std::nullopt)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::RewardedAd, std::move(stage), std::move(slotName),
                                             std::move(errorMessage), StageForm::WithStage),
        RewardedAdDetails{std::move(surfaceName), false, std::nullopt} {}
  // Has the same number of leading arguments as the four-text form above. With a plain bool
  // parameter, a string literal in third place would convert to bool in preference to NullableText
  // and select this constructor; the constraint rules that out.
  RewardedAdFailedMemoryThresholdEventArgs(NullableText surfaceName, NullableText slotName,
                                           std::same_as<bool> auto didReceiveCredit, NullableText impressionId,
                                           NullableText errorMessage = std::nullopt)
      : AdFailedMemoryThresholdEventArgsBase(Advertising::AdType::RewardedAd, std::nullopt, std::move(slotName),
                                             std::move(errorMessage), StageForm::WithStage),
        RewardedAdDetails{std::move(surfaceName), didReceiveCredit, std::move(impressionId)} {}
};

// The server-side credit validation of a rewarded ad succeeded.
class RewardedAdCreditSuccessEventArgs : public AdCreditEventArgsBase {
 public:
  // The reward fields are kept as texts exactly as given: nothing here parses the value or checks
  // the signature, so a reader must handle none and convert for itself.
  NullableText RewardType;
  NullableText RewardValue;
  NullableText RewardValidity;
  NullableText RewardValiditySignature;

  // The slot name comes before the surface name, the opposite of the ad events above. All six
  // parameters share a type, so the compiler does not notice a wrong order.
  RewardedAdCreditSuccessEventArgs(NullableText slotName, NullableText surfaceName, NullableText rewardType,
                                   NullableText rewardValue, NullableText rewardValidity,
                                   NullableText rewardValiditySignature)
      : AdCreditEventArgsBase(std::move(slotName), std::move(surfaceName)),
        RewardType(std::move(rewardType)),
        RewardValue(std::move(rewardValue)),
        RewardValidity(std::move(rewardValidity)),
        RewardValiditySignature(std::move(rewardValiditySignature)) {}
};

// The server-side credit validation of a rewarded ad failed; the message is kept as given.
class RewardedAdCreditFailureEventArgs : public AdCreditEventArgsBase {
 public:
  // A text and not a number, and possibly none.
  NullableText ErrorCode;
  NullableText ErrorMessage;

  // Unlike the failure bases, AdCreditEventArgsBase composes no default, so ErrorMessage can
  // remain none.
  RewardedAdCreditFailureEventArgs(NullableText slotName, NullableText surfaceName, NullableText errorCode,
                                   NullableText errorMessage)
      : AdCreditEventArgsBase(std::move(slotName), std::move(surfaceName)),
        ErrorCode(std::move(errorCode)),
        ErrorMessage(std::move(errorMessage)) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
