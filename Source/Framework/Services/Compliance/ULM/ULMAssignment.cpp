/*
 * Copies an SDK assignment result into a ULMAssignment and converts that to and from JSON. The two
 * member functions handle the fields and then call ULMResult for the shared ones. The free
 * functions add null handling around them, so that a shared pointer can be a JSON value, as in the
 * table of ULMAssignments.
 */
#include "Source/Framework/Services/Compliance/ULM/ULMAssignment.h"

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::Compliance {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

std::shared_ptr<ULMAssignment> ULMAssignment::FromQdkULMAssignment(
    const Qalvi::Qdk::Services::ULM::ULMAssignmentResult& result) {
  auto assignment = std::make_shared<ULMAssignment>();
  assignment->IsSuccessful = result.IsSuccessful();
  assignment->Experiment = result.Experiment();
  assignment->Variant = result.Variant();
  assignment->Payload = result.Payload();
  if (const auto& variables = result.Variables()) {
    // Created before the loop so that an empty table stays an empty table and is not confused with
    // none sent.
    assignment->Variables.emplace();
    for (const auto& [key, value] : *variables) (*assignment->Variables)[key] = value;
  }
  assignment->ErrorInfo = ULMErrorInfo::FromQdkULMErrorInfo(result.ErrorInfo());
  // A success is stored as 0 whatever the SDK result holds as its error value.
  assignment->ErrorValue = assignment->IsSuccessful ? 0 : static_cast<int>(result.ErrorValue());
  return assignment;
}

// The names must match those in ReadJsonMembers, or a cached value is not found again. An
// ordered_json keeps this order of insertion.
void ULMAssignment::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "Experiment", Experiment);
  WriteMember(json, "Variant", Variant);
  WriteMember(json, "Variables", Variables);
  WriteMember(json, "Payload", Payload);
  ULMResult::WriteJsonMembers(json);
}

void ULMAssignment::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "Experiment", Experiment);
  ReadMemberIfPresent(json, "Variant", Variant);
  ReadMemberIfPresent(json, "Variables", Variables);
  ReadMemberIfPresent(json, "Payload", Payload);
  ULMResult::ReadJsonMembers(json);
}

// nlohmann finds this by argument-dependent lookup, since ULMAssignment belongs to this namespace.
void to_json(nlohmann::ordered_json& json, const std::shared_ptr<ULMAssignment>& assignment) {
  if (!assignment) {
    json = nullptr;
    return;
  }
  json = nlohmann::ordered_json::object();
  assignment->WriteJsonMembers(json);
}

void from_json(const nlohmann::ordered_json& json, std::shared_ptr<ULMAssignment>& assignment) {
  if (json.is_null()) {
    assignment = nullptr;
    return;
  }
  if (!json.is_object()) throw sys::FormatException("An assignment must be a JSON object.");
  // Makes a new object rather than filling the old one, so other owners of the previous assignment
  // see no change.
  assignment = std::make_shared<ULMAssignment>();
  assignment->ReadJsonMembers(json);
}

}  // namespace TovelGames::Framework::Services::Compliance
