/*
 * Builds the full answer from the SDK's result and reads or writes it as JSON, leaving each table
 * entry to ULMAssignment. The overall outcome is kept apart from the outcomes of the entries, so a
 * successful answer can hold failed assignments.
 */
#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Compliance {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::shared_ptr<ULMAssignments> ULMAssignments::FromQdkULMAssignments(
    const Qalvi::Qdk::Services::ULM::AssignmentsResult* result) {
  // No result gives no object, which differs from a failed result, whose error is copied below.
  if (result == nullptr) return nullptr;
  auto assignments = std::make_shared<ULMAssignments>();
  if (const auto& table = result->Assignments()) {
    // Without this an empty table would look the same as a missing one.
    assignments->Assignments.emplace();
    for (const auto& [name, assignment] : *table) {
      (*assignments->Assignments)[name] = ULMAssignment::FromQdkULMAssignment(assignment);
    }
  }
  assignments->IsSuccessful = result->IsSuccessful();
  assignments->ErrorInfo = ULMErrorInfo::FromQdkULMErrorInfo(result->ErrorInfo());
  assignments->ErrorValue = assignments->IsSuccessful ? 0 : static_cast<int>(result->ErrorValue());
  return assignments;
}

// The entries are written by the to_json for shared ULMAssignment pointers, so a null entry
// becomes JSON null.
void ULMAssignments::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "Assignments", Assignments);
  ULMResult::WriteJsonMembers(json);
}

void ULMAssignments::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "Assignments", Assignments);
  ULMResult::ReadJsonMembers(json);
}

}  // namespace TovelGames::Framework::Services::Compliance
