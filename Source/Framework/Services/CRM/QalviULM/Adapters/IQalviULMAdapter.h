#pragma once
// The way to the ULM service's experiment assignments, through the parent company's SDK or the legacy
// signed call. Calls start on the main thread; each ends in exactly one of its handlers, on the main
// thread. Adapters keep no per-call state, so calls may overlap.

#include <string>

#include "Source/Framework/Services/CRM/QalviULM/Adapters/ULMRequests.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMAdapterConsts.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters {

class IQalviULMAdapter {
 public:
  virtual ~IQalviULMAdapter() = default;

  virtual std::string GetCurrentEnvironment() const = 0;
  // `id` is handed back unchanged; `qid` names the player (the SDK adapter uses its session instead).
  virtual void GetAssignments(const std::string& id, const std::string& qid, Request::ULMGetAssignmentsRequest request,
                              QalviULMAdapterConsts::InternalULMGetAssignmentsSuccessHandler successHandler,
                              QalviULMAdapterConsts::InternalULMGetAssignmentsErrorHandler errorHandler) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters
