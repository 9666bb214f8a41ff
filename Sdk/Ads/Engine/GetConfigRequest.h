#pragma once
// The engine server's init configuration for the player ("getInitConfig"): what the facade's start-up
// and the consent pass read their configurations from. The answer reaches the success callback as its
// top-level JSON object, or none when it is not one. Main thread only; hold it by a shared pointer.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdEngineRequestParameters.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class GetConfigRequest final : public BaseAdEngineRequest {
 public:
  // The answer's object, or none.
  using GetConfigSuccess = std::function<void(const Core::Util::LooseMapPtr& config)>;
  using GetConfigFailure = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view PATH = "getInitConfig";
  static constexpr std::string_view PLAYER_ID_KEY = "alternateUserId.playerId";
  // The failure when an answer came without a text to read.
  static constexpr std::string_view NO_ANSWER_TEXT = "Value cannot be null. (Parameter 'json')";

  // Path and method only.
  GetConfigRequest();
  // The override token replaces the user context's, even when it is none; a player id that is not
  // blank replaces the user context's.
  GetConfigRequest(const std::optional<std::string>& playerId, std::optional<std::string> overrideAuthToken);
  // The given recipe with this request's path and method.
  explicit GetConfigRequest(AdEngineRequestParameters parameters);

  // Sends with at most `retryLimit` sends.
  void Execute(GetConfigSuccess getConfigSuccess, GetConfigFailure getConfigFailure, int retryLimit);
};

}  // namespace Qalvi::QADE
