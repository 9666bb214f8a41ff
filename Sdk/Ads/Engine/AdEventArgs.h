#pragma once
// The arguments of the engine's ad events (the advertising service has its own argument classes).
// The constructors taking a surface name and a stage keep a text only when it is neither absent nor
// empty; DAPEventArgs keeps a lone surface name as it is given.

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "Sdk/Ads/Engine/LoadedAdDetails.h"

namespace Qalvi::QADE {

using AdText = std::optional<std::string>;

struct AdEventArgs {
  AdEventArgs() = default;
  explicit AdEventArgs(std::optional<struct LoadedAdDetails> loadedAdDetails);
  AdEventArgs(const AdText& surfaceName, const AdText& stage);

  AdText SurfaceName;
  AdText Stage;
  std::optional<struct LoadedAdDetails> LoadedAdDetails;
};

struct RewardedAdEventArgs : AdEventArgs {
  RewardedAdEventArgs() = default;
  explicit RewardedAdEventArgs(const AdText& surfaceName);
  RewardedAdEventArgs(AdText impressionId, std::optional<struct LoadedAdDetails> loadedAdDetails);
  RewardedAdEventArgs(const AdText& surfaceName, const AdText& stage);
  // The flag must be a bool, so that a text never turns into it.
  template <std::same_as<bool> Flag>
  RewardedAdEventArgs(const AdText& surfaceName, Flag didReceiveCredit, AdText impressionId)
      : RewardedAdEventArgs(surfaceName) {
    DidReceiveCredit = didReceiveCredit;
    ImpressionId = std::move(impressionId);
  }

  bool DidReceiveCredit = false;
  AdText ImpressionId;
};

struct DAPEventArgs : AdEventArgs {
  DAPEventArgs() = default;
  explicit DAPEventArgs(AdText surfaceName);
  DAPEventArgs(const AdText& surfaceName, const AdText& stage);
  template <std::same_as<bool> Flag>
  DAPEventArgs(AdText surfaceName, Flag didReceiveCredit) : DAPEventArgs(std::move(surfaceName)) {
    DidReceiveCredit = didReceiveCredit;
  }
  DAPEventArgs(AdText surfaceName, std::optional<struct LoadedAdDetails> loadedAdDetails);

  bool DidReceiveCredit = false;
};

}  // namespace Qalvi::QADE
