#pragma once
// The process-wide consent parameters: the auth token the consent pass asks the engine server with,
// the client id, and the player whose consent it is (also the player id every user context reads).
// Kept by the runner base; main thread.

#include <cstdint>
#include <optional>
#include <string>

namespace Qalvi::QADE {

struct ConsentManagementParameters {
  std::optional<std::string> AuthToken;
  std::int32_t ClientId = 0;
  std::optional<std::string> PlayerId;
};

}  // namespace Qalvi::QADE
