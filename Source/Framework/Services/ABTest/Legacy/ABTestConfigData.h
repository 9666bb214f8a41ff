#pragma once
// The legacy AB-test service's own bookkeeping, kept as JSON in the persistence service.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TovelGames::Framework::Services::ABTest {

class ABTestConfigData {
 public:
  // Unix seconds of the last register call; -1 when never called.
  std::int64_t lastRegisterCalledTimestamp = -1;
  // Tests the player was forced out of whose rejection the back-end has not confirmed.
  std::optional<std::vector<std::string>> forcedExitButNotNotifiedTestKeyList;

  ABTestConfigData Clone() const { return *this; }
  std::string ToJson() const;
  // None when the text is not such a record.
  static std::optional<ABTestConfigData> FromJson(std::string_view text);
};

}  // namespace TovelGames::Framework::Services::ABTest
