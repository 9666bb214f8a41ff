#pragma once
// The assignment service as the container holds it: its adapter is built at wake-up; each request runs
// the shared chain (server attributes, Qid, adapter) and reports per experiment. Keeps nothing between
// requests but its subscribers; an answer that arrives after the service is gone is dropped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/CRM/ICRMService.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/ICRMAssignmentService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

class QalviCRMAssignmentService final : public Core::AbstractService,
                                        public ICRMAssignmentService,
                                        public std::enable_shared_from_this<QalviCRMAssignmentService> {
 public:
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_qidService, &_crmService}; }

  void Awake() override;

  FailEvent& AssignmentFail() override { return _assignmentFail; }
  SuccessEvent& AssignmentSuccess() override { return _assignmentSuccess; }
  void RequestAssignment(const std::string& reqId, nlohmann::ordered_json attributes,
                         std::optional<std::vector<nlohmann::ordered_json>> assignments) override;

 private:
  void OnAssignments(const std::string& reqId, const Adapters::Response::ULMGetAssignmentsResponse& response,
                     const std::optional<std::string>& rawText);
  void Fail(const std::string& reqId, std::optional<std::string> errorCode = std::nullopt);

  FailEvent _assignmentFail;
  SuccessEvent _assignmentSuccess;
  Core::ServiceDependency<QId::IQidService> _qidService;
  Core::ServiceDependency<ICRMService> _crmService;
  std::shared_ptr<Adapters::IQalviULMAdapter> _ulmAdapter;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
