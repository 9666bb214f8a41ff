#pragma once
// The player's side of the engine context. Plain data until the engine mirrors it natively.

#include <optional>
#include <string>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/TargetingParameter.h"

namespace Qalvi::QADE {

struct UserAuthInfo {
  std::optional<std::string> snId;
  std::optional<std::string> snQid;
  std::optional<std::string> SnAuthToken;
};

struct UserContext {
  InitializationConfiguration::Implementation Implementation = InitializationConfiguration::Implementation::Native;
  std::optional<std::string> PlayerId;  // the Qid
  std::optional<std::string> AppNetworkUserId;
  std::optional<std::string> FacebookId;
  std::optional<std::string> FacebookToken;
  std::optional<std::string> PobId;
  std::optional<std::string> PobToken;
  std::optional<std::string> QLiveId;
  std::optional<std::string> QLiveToken;
  bool RewardEnabled = true;
  std::vector<std::string> OptionalFeatures{"sendRequest"};
  struct UserAuthInfo AuthInfo;
  // Kept under their keys, in the order first added.
  sys::OrderedMap<std::string, TargetingParameter> CustomTargetingParameters;

  void UserAuthInfo(std::optional<std::string> snId, std::optional<std::string> snQid,
                    std::optional<std::string> snAuthToken) {
    AuthInfo = {std::move(snId), std::move(snQid), std::move(snAuthToken)};
  }
  void AddCustomTargetingParameter(TargetingParameter parameter) {
    auto key = parameter.Key;
    CustomTargetingParameters.Set(std::move(key), std::move(parameter));
  }
  void RemoveCustomTargetingParameter(const std::string& key) { CustomTargetingParameters.Remove(key); }
  void RemoveAllCustomTargetingParameters() { CustomTargetingParameters.Clear(); }
};

}  // namespace Qalvi::QADE
