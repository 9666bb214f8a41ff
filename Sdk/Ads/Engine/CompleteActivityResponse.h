#pragma once
// The engine server's answer to a completeActivity request: the errors that refused the credit and the
// reward it grants, read from JSON by member name like every plain record. A plain record; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/Reward.h"

namespace Qalvi::QADE {

struct CompleteActivityResponse {
  struct Error {
    std::int32_t code = 0;
    std::optional<std::string> description;
  };

  // None for a text that is not a JSON object. An "errors" entry that is not an object counts as an
  // error with no code and no description.
  static std::optional<CompleteActivityResponse> CreateFromJson(std::string_view json);

  std::vector<Error> errors;
  std::optional<Reward> reward;
};

}  // namespace Qalvi::QADE
