#pragma once
// The answer to one assignments request: the assignment of each requested configuration, or why the
// request failed. What the prefetch keeps, hands to the compliance service and caches.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Services/Ulm/ULMResults.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignment.h"
#include "Source/Framework/Services/Compliance/ULM/ULMResult.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignments final : public ULMResult {
 public:
  using AssignmentTable = std::map<std::string, std::shared_ptr<ULMAssignment>>;

  static std::shared_ptr<ULMAssignments> FromQdkULMAssignments(const Qalvi::Qdk::Services::ULM::AssignmentsResult* result);

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

  // By configuration (experiment) name; none when the service sent none.
  std::optional<AssignmentTable> Assignments;
};

}  // namespace TovelGames::Framework::Services::Compliance
