#pragma once
// The outcome of the engine's server-side validation of a rewarded ad's credit.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct CreditEventArgs {
  std::optional<std::string> SlotName;
  std::optional<std::string> SurfaceName;
};

struct CreditSuccessEventArgs : CreditEventArgs {
  std::optional<std::string> RewardType;
  std::optional<std::string> RewardValue;
  std::optional<std::string> RewardValidity;
  std::optional<std::string> RewardValiditySignature;
};

struct CreditFailureEventArgs : CreditEventArgs {
  std::optional<std::string> ErrorCode;
  std::optional<std::string> ErrorMessage;
};

}  // namespace Qalvi::QADE
