#include "Source/Framework/Services/CRM/QalviULM/QalviCRMAssignmentService.h"

#include <utility>

#include "Source/Framework/Services/CRM/QalviULM/ULMRequestChain.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

namespace {

constexpr ULMRequestChain::Texts kAssignmentTexts{
    "Server user attributes is disabled. Will try assignment without server attributes.",
    "Could not get server attributes response data from server. Will try assignment without server attributes."};

}  // namespace

void QalviCRMAssignmentService::Awake() { _ulmAdapter = ULMRequestChain::BuildAdapter(logger()); }

void QalviCRMAssignmentService::RequestAssignment(const std::string& reqId, nlohmann::ordered_json attributes,
                                                  std::optional<std::vector<nlohmann::ordered_json>> assignments) {
  Adapters::Request::ULMGetAssignmentsRequest request;
  request.attributes = std::move(attributes);
  request.assignments = std::move(assignments);
  request.includeGamewideExperiments = false;
  const auto weak = weak_from_this();
  ULMRequestChain::Run(
      kAssignmentTexts, logger(), {_crmService.Get(), _qidService.Get(), _ulmAdapter}, reqId, std::move(request),
      [weak](const std::string& id, std::shared_ptr<Adapters::Response::ULMGetAssignmentsResponse> response,
             const std::optional<std::string>& rawText) {
        if (const auto self = weak.lock()) self->OnAssignments(id, *response, rawText);
      },
      [weak](const std::string& id, std::shared_ptr<Adapters::Response::ULMErrorResponse>,
             const std::optional<std::string>& rawText) {
        if (const auto self = weak.lock()) {
          ULMRequestChain::LogAdapterError(self->logger(), rawText);
          self->Fail(id);
        }
      },
      [weak, reqId] {
        if (const auto self = weak.lock()) self->Fail(reqId);
      });
}

void QalviCRMAssignmentService::OnAssignments(const std::string& reqId,
                                              const Adapters::Response::ULMGetAssignmentsResponse& response,
                                              const std::optional<std::string>& rawText) {
  ULMRequestChain::LogSuccess(logger(), rawText);
  if (!response.data) return;
  for (const Data::ULMAssignmentsData& entry : *response.data) {
    if (entry.error) {
      ULMRequestChain::LogEntryError(logger(), *entry.error);
      Fail(reqId, entry.error->code);
    } else if (entry.variant.empty()) {
      Fail(reqId);
    } else {
      Events::AssignmentSuccessEventArgs args{reqId, entry.variant, std::nullopt, std::nullopt};
      if (entry.variables) {
        args.VariableId = entry.variables->id;
        args.VariableData = entry.variables->data;
      }
      _assignmentSuccess.Raise(*this, args);
    }
  }
}

void QalviCRMAssignmentService::Fail(const std::string& reqId, std::optional<std::string> errorCode) {
  _assignmentFail.Raise(*this, Events::AssignmentFailEventArgs{reqId, std::move(errorCode)});
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
