/*
 * Builds the arguments of ad failure events and makes sure they carry a message. Each constructor
 * hands type, stage and slot to the common base and, when the caller gave no message, has
 * OrDefault compose one from its own wording.
 */
#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

#include <string_view>

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

namespace {

// "<type> <what> due to <why>[ at stage '<stage>']. Please check the logs."
std::string DefaultMessage(AdType adType, std::string_view what, std::string_view why, const NullableText& stage,
                           StageForm form) {
  // Low memory at stage "show" gives the ad type's name followed by "failed to display due to low
  // memory at stage 'show'. Please check the logs."
  std::string message = std::string(NameOf(adType)) + " " + std::string(what) + " due to " + std::string(why);
  // A missing stage still leaves the phrase in, with nothing between the quotes.
  if (form == StageForm::WithStage) message += " at stage '" + stage.value_or("") + "'";
  return message + ". Please check the logs.";
}

NullableText OrDefault(NullableText errorMessage, AdType adType, std::string_view what, std::string_view why,
                       const NullableText& stage, StageForm form) {
  // Only an absent message is replaced; one that is present but empty is passed on.
  if (errorMessage) return errorMessage;
  return DefaultMessage(adType, what, why, stage, form);
}

}  // namespace

// The stage is copied and not moved, because OrDefault reads it in the same argument list and the
// order of evaluation there is unspecified.
AdFailedToDisplayEventArgsBase::AdFailedToDisplayEventArgsBase(Advertising::AdType adType, NullableText stage,
                                                               NullableText slotName, NullableText errorMessage,
                                                               StageForm form)
    : AdFailedEventArgsBase(adType, stage, std::move(slotName),
                            OrDefault(std::move(errorMessage), adType, "failed to display", "an unknown reason", stage,
                                      form)) {}

AdFailedToLoadEventArgsBase::AdFailedToLoadEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName,
                                                         NullableText errorMessage, StageForm form)
    : AdFailedEventArgsBase(adType, stage, std::move(slotName),
                            OrDefault(std::move(errorMessage), adType, "failed to load", "an unknown reason", stage,
                                      form)) {}

// Shares the "failed to display" wording, so only the reason tells the two default messages apart.
AdFailedMemoryThresholdEventArgsBase::AdFailedMemoryThresholdEventArgsBase(Advertising::AdType adType, NullableText stage,
                                                                           NullableText slotName,
                                                                           NullableText errorMessage, StageForm form)
    : AdFailedEventArgsBase(adType, stage, std::move(slotName),
                            OrDefault(std::move(errorMessage), adType, "failed to display", "low memory", stage,
                                      form)) {}

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
