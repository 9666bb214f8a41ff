#pragma once
// Tells the engine server that a rewarded ad was completed ("rewardedAdComplete"), with the credit it
// earned and the ad unit it ran on. Any answer counts as done. Main thread only; hold it by a shared
// pointer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {

class RewardGrantVerificationRequest final : public BaseAdEngineRequest {
 public:
  using GrantSuccess = std::function<void()>;
  using GrantFailure = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view PATH = "rewardedAdComplete";
  static constexpr std::string_view CUSTOM_DATA_KEY = "customData";
  static constexpr std::string_view LOG_TAG = "RewardGrantVerificationRequest";
  static constexpr std::string_view NO_CREDIT = "Credit is null, unable to execute request.";
  // The failures of a missing app id and of one that is not a 32-bit whole number.
  static constexpr std::string_view NO_APP_ID = "Value cannot be null. (Parameter 's')";
  static constexpr std::string_view APP_ID_NOT_A_NUMBER = "Input string was not in a correct format.";

  explicit RewardGrantVerificationRequest(std::optional<std::string> playerId);
  // The given recipe with this request's path and method.
  RewardGrantVerificationRequest(AdEngineRequestParameters parameters, std::optional<std::string> playerId);

  // Sends nothing without a credit or when the client parameters' app id is not a whole number.
  void Execute(const std::shared_ptr<StavoQadeCredit>& credit, const std::optional<std::string>& adUnitId,
               GrantSuccess success, GrantFailure failure, int retryLimit);

 private:
  std::optional<std::string> playerId_;
};

}  // namespace Qalvi::QADE
