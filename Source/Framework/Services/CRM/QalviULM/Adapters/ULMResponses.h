#pragma once
// What the ULM service answers: the assignments of the asked experiments, or why the whole call failed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Source/Framework/Services/CRM/QalviULM/Data/ULMAssignmentsData.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Response {

struct ULMBaseResponse {};

struct ULMGetAssignmentsResponse : ULMBaseResponse {
  // "data"; absent when there is no entry.
  std::optional<std::vector<Data::ULMAssignmentsData>> data;
};

struct ULMErrorResponse : ULMBaseResponse {
  std::int32_t errorCode = 0;  // "errorCode"
  std::string errorMessage;    // "errorMessage"
};

void to_json(nlohmann::ordered_json& json, const ULMGetAssignmentsResponse& response);
void from_json(const nlohmann::ordered_json& json, ULMGetAssignmentsResponse& response);
void to_json(nlohmann::ordered_json& json, const ULMErrorResponse& response);
void from_json(const nlohmann::ordered_json& json, ULMErrorResponse& response);

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Response
