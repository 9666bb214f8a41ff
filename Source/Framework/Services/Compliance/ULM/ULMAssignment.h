#pragma once
// The player's assignment in one experiment: its variant and variables, or why there is none.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Services/Ulm/ULMResults.h"
#include "Source/Framework/Services/Compliance/ULM/ULMResult.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignment final : public ULMResult {
 public:
  using VariableTable = std::map<std::string, std::string>;

  static std::shared_ptr<ULMAssignment> FromQdkULMAssignment(const Qalvi::Qdk::Services::ULM::ULMAssignmentResult& result);

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

  std::optional<std::string> Experiment;
  std::optional<std::string> Variant;
  // None when the back end sent no variables.
  std::optional<VariableTable> Variables;
  std::optional<std::string> Payload;
};

void to_json(nlohmann::ordered_json& json, const std::shared_ptr<ULMAssignment>& assignment);
void from_json(const nlohmann::ordered_json& json, std::shared_ptr<ULMAssignment>& assignment);

}  // namespace TovelGames::Framework::Services::Compliance
