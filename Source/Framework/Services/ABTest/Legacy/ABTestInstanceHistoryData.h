#pragma once
// One test the player left, as kept in the persisted history list.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Services/ABTest/ABTestInstanceData.h"

namespace TovelGames::Framework::Services::ABTest {

class ABTestInstanceHistoryData {
 public:
  ABTestInstanceHistoryData() = default;
  // Copies the instance's key, variant, registration facts and slug; an absent instance leaves all unset.
  ABTestInstanceHistoryData(const std::optional<ABTestInstanceData>& instance, std::string leaveTimestamp,
                            std::string leaveAppVersion, std::string leaveBuildNumber);

  std::optional<std::string> testKey;
  std::optional<std::string> variantKey;
  std::optional<std::string> registerTimestamp;
  std::optional<std::string> registerAppVersion;
  std::optional<std::string> registerBuildNumber;
  std::optional<std::string> leaveTimestamp;
  std::optional<std::string> leaveAppVersion;
  std::optional<std::string> leaveBuildNumber;
  std::optional<std::string> testSlug;

  ABTestInstanceHistoryData Clone() const { return *this; }
  void WriteJsonMembers(nlohmann::ordered_json& json) const;
  // A member of the wrong kind throws nlohmann's type_error.
  void ReadJsonMembers(const nlohmann::ordered_json& json);
};

}  // namespace TovelGames::Framework::Services::ABTest
