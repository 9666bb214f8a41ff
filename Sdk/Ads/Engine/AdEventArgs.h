#pragma once
// The engine's own ad event data (the advertising service has its own argument classes).

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct AdEventArgs {
  std::optional<std::string> SurfaceName;
  std::optional<std::string> Stage;
};

struct RewardedAdEventArgs : AdEventArgs {
  bool DidReceiveCredit = false;
  std::optional<std::string> ImpressionId;
};

}  // namespace Qalvi::QADE
