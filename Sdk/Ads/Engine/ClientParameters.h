#pragma once
// The app's identity as the engine reports it: one process-wide record that the facade fills during
// start-up and that requests, reports and device information read. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace Qalvi::QADE {

struct ClientParameters {
  std::optional<std::string> AppId;
  std::optional<std::string> AppVersion;
  std::optional<std::string> SdkVersion;
  // The game engine's version.
  std::optional<std::string> StavoVersion;
  std::int32_t ClientId = 0;

  static ClientParameters& Instance();
};

}  // namespace Qalvi::QADE
