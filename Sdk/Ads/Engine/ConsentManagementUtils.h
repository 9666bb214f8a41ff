#pragma once
// The consent pass's parameters: the player's auth token, client id and player id. The runner base
// keeps the process-wide record the user contexts take their player id from. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace Qalvi::QADE {

struct ConsentManagementUtils {
  struct ConsentManagementParameters {
    std::optional<std::string> AuthToken;
    std::int32_t ClientId = 0;
    std::optional<std::string> PlayerId;

    // True when the auth token is not blank; otherwise logs the warning
    // "Required ConsentManagementParameters are either null or whitespaces".
    bool IsValid() const;
  };
};

}  // namespace Qalvi::QADE
