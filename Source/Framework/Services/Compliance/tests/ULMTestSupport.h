#pragma once
// The parent company's SDK as the ULM prefetch meets it in tests (the framework's scripted doubles),
// and the compliance configurations as the experiment service hands them over.

#include <string>
#include <utility>

#include "Source/Framework/Services/QdkImpl/Testing/ScriptedQdk.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

namespace ULM = Qalvi::Qdk::Services::ULM;
using QdkImpl::Testing::Assigned;
using QdkImpl::Testing::FailedAssignment;
using QdkImpl::Testing::FailedAssignments;
using QdkImpl::Testing::ScriptedQdkService;
using QdkImpl::Testing::ScriptedULMService;

// The three compliance configurations, the infrastructure one allowing the offline copy or not.
inline ULM::AssignmentsResult ComplianceAssignments(bool keepOfflineCopy, const std::string& uaVariant = "CMP_EEA") {
  ULM::ULMAssignments table;
  table.emplace("all_tovel_infra_clientops",
                Assigned("all_tovel_infra_clientops", "control",
                         {{"use_local_ulm_cache_when_offline", keepOfflineCopy ? "true" : "false"}}));
  table.emplace("all_games_ua_compliance",
                Assigned("all_games_ua_compliance", uaVariant,
                         {{"isEEA", "true"}, {"isGdprUser", "True "}}));
  table.emplace("ccpa_all_games", Assigned("ccpa_all_games", "OptedIn"));
  return ULM::AssignmentsResult(std::move(table));
}

}  // namespace TovelGames::Framework::Services::Compliance::Testing
