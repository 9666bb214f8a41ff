/*
 * Plain value types that carry a validation's result to listeners: a base with the slot and
 * surface names, one derived type that adds the reward's texts and one that adds the error's. The
 * constructors take their strings by value and move them into place, the derived ones passing the
 * two names down to the base. Nothing is virtual, so copying a derived object into a
 * CreditEventArgs keeps just the two names.
 */
#pragma once
// The outcome of the validation of a rewarded ad's credit, as the facade reports it. Nothing here is
// checked or normalised.

#include <optional>
#include <string>
#include <utility>

namespace Qalvi::QADE {

struct CreditEventArgs {
  CreditEventArgs() = default;
  CreditEventArgs(std::optional<std::string> slotName, std::optional<std::string> surfaceName)
      : SlotName(std::move(slotName)), SurfaceName(std::move(surfaceName)) {}

  std::optional<std::string> SlotName;
  std::optional<std::string> SurfaceName;
};

// All four reward fields are text, the value included, so a listener that needs a number must
// parse it and be ready for none.
struct CreditSuccessEventArgs : CreditEventArgs {
  CreditSuccessEventArgs() = default;
  CreditSuccessEventArgs(std::optional<std::string> slotName, std::optional<std::string> surfaceName,
                         std::optional<std::string> rewardType, std::optional<std::string> rewardValue,
                         std::optional<std::string> rewardValidity,
                         std::optional<std::string> rewardValiditySignature)
      : CreditEventArgs(std::move(slotName), std::move(surfaceName)),
        RewardType(std::move(rewardType)),
        RewardValue(std::move(rewardValue)),
        RewardValidity(std::move(rewardValidity)),
        RewardValiditySignature(std::move(rewardValiditySignature)) {}

  std::optional<std::string> RewardType;
  std::optional<std::string> RewardValue;
  std::optional<std::string> RewardValidity;
  std::optional<std::string> RewardValiditySignature;
};

// The type alone marks a failure: there is no flag, and both error texts may be none.
struct CreditFailureEventArgs : CreditEventArgs {
  CreditFailureEventArgs() = default;
  CreditFailureEventArgs(std::optional<std::string> slotName, std::optional<std::string> surfaceName,
                         std::optional<std::string> errorCode, std::optional<std::string> errorMessage)
      : CreditEventArgs(std::move(slotName), std::move(surfaceName)),
        ErrorCode(std::move(errorCode)),
        ErrorMessage(std::move(errorMessage)) {}

  std::optional<std::string> ErrorCode;
  std::optional<std::string> ErrorMessage;
};

}  // namespace Qalvi::QADE
