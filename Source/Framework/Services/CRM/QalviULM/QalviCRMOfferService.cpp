#include "Source/Framework/Services/CRM/QalviULM/QalviCRMOfferService.h"

#include <utility>

#include "Source/Framework/Services/CRM/QalviULM/ULMRequestChain.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

namespace {

using Adapters::Response::ULMGetAssignmentsResponse;

constexpr ULMRequestChain::Texts kOfferTexts{
    "Server user attributes is disabled. Will try to get offer without server attributes.",
    "Could not get server attributes response data from server. Will try to get offer without server attributes."};

}  // namespace

void QalviCRMOfferService::Awake() { _ulmAdapter = ULMRequestChain::BuildAdapter(logger()); }

void QalviCRMOfferService::RequestOffer(const std::string& reqId, nlohmann::ordered_json attributes,
                                        std::optional<std::vector<nlohmann::ordered_json>> assignments) {
  Request(reqId, std::move(attributes), std::move(assignments), false,
          [](QalviCRMOfferService& self, const std::string& id, const ULMGetAssignmentsResponse& response) {
            self.OnOffers(id, response);
          });
}

void QalviCRMOfferService::RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                                                nlohmann::ordered_json attributes,
                                                std::optional<std::vector<nlohmann::ordered_json>> assignments) {
  Request(reqId, std::move(attributes), std::move(assignments), true,
          [experimentFilterId](QalviCRMOfferService& self, const std::string& id,
                               const ULMGetAssignmentsResponse& response) {
            self.OnGameWideOffers(id, experimentFilterId, response);
          });
}

void QalviCRMOfferService::Request(const std::string& reqId, nlohmann::ordered_json attributes,
                                   std::optional<std::vector<nlohmann::ordered_json>> assignments,
                                   bool includeGamewideExperiments, AnswerHandler onAnswer) {
  Adapters::Request::ULMGetAssignmentsRequest request;
  request.attributes = std::move(attributes);
  request.assignments = std::move(assignments);
  request.includeGamewideExperiments = includeGamewideExperiments;
  const auto weak = weak_from_this();
  ULMRequestChain::Run(
      kOfferTexts, logger(), {_crmService.Get(), _qidService.Get(), _ulmAdapter}, reqId, std::move(request),
      [weak, onAnswer = std::move(onAnswer)](const std::string& id, std::shared_ptr<ULMGetAssignmentsResponse> response,
                                             const std::optional<std::string>& rawText) {
        const auto self = weak.lock();
        if (!self) return;
        ULMRequestChain::LogSuccess(self->logger(), rawText);
        if (response->data && !response->data->empty()) onAnswer(*self, id, *response);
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

void QalviCRMOfferService::OnOffers(const std::string& reqId, const ULMGetAssignmentsResponse& response) {
  for (const Data::ULMAssignmentsData& entry : *response.data) {
    if (entry.error) {
      ULMRequestChain::LogEntryError(logger(), *entry.error);
      Fail(reqId, entry.error->code);
    } else if (entry.variant.empty()) {
      Fail(reqId);
    } else {
      _offerRequestSuccess.Raise(*this, Events::OfferRequestSuccessEventArgs{
                                            reqId, std::vector<Data::CRMOffer>{Data::CRMOffer::FromAssignment(entry)}});
    }
  }
}

void QalviCRMOfferService::OnGameWideOffers(const std::string& reqId, const std::string& experimentFilterId,
                                            const ULMGetAssignmentsResponse& response) {
  std::string lastErrorCode;
  std::vector<Data::CRMOffer> offers;
  for (const Data::ULMAssignmentsData& entry : *response.data) {
    if (!entry.experiment.empty() && entry.experiment.find(experimentFilterId) == std::string::npos) continue;
    if (entry.error) {
      lastErrorCode = entry.error->code;
    } else if (!entry.variant.empty()) {
      offers.push_back(Data::CRMOffer::FromAssignment(entry));
    }
  }
  if (offers.empty()) {
    Fail(reqId, lastErrorCode.empty() ? std::nullopt : std::optional<std::string>(lastErrorCode));
    return;
  }
  _offerRequestSuccess.Raise(*this, Events::OfferRequestSuccessEventArgs{reqId, std::move(offers)});
}

void QalviCRMOfferService::Fail(const std::string& reqId, std::optional<std::string> errorCode) {
  _offerRequestFail.Raise(*this, Events::OfferRequestFailEventArgs{reqId, std::move(errorCode)});
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
