#pragma once
// The offer service as the container holds it: its adapter is built at wake-up; each request runs the
// shared chain (server attributes, Qid, adapter) and turns assigned variants into offers, per
// experiment or, game-wide, all matching ones in one event. Keeps nothing between requests but its
// subscribers; an answer that arrives after the service is gone is dropped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/CRM/ICRMService.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/IQalviULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/ICRMOfferService.h"
#include "Source/Framework/Services/QId/IQidService.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

class QalviCRMOfferService final : public Core::AbstractService,
                                   public ICRMOfferService,
                                   public std::enable_shared_from_this<QalviCRMOfferService> {
 public:
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_qidService, &_crmService}; }

  void Awake() override;

  FailEvent& OfferRequestFail() override { return _offerRequestFail; }
  SuccessEvent& OfferRequestSuccess() override { return _offerRequestSuccess; }
  void RequestOffer(const std::string& reqId, nlohmann::ordered_json attributes,
                    std::optional<std::vector<nlohmann::ordered_json>> assignments) override;
  void RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                            nlohmann::ordered_json attributes,
                            std::optional<std::vector<nlohmann::ordered_json>> assignments) override;

 private:
  using AnswerHandler = std::function<void(QalviCRMOfferService& self, const std::string& reqId,
                                           const Adapters::Response::ULMGetAssignmentsResponse& response)>;

  void Request(const std::string& reqId, nlohmann::ordered_json attributes,
               std::optional<std::vector<nlohmann::ordered_json>> assignments, bool includeGamewideExperiments,
               AnswerHandler onAnswer);
  void OnOffers(const std::string& reqId, const Adapters::Response::ULMGetAssignmentsResponse& response);
  void OnGameWideOffers(const std::string& reqId, const std::string& experimentFilterId,
                        const Adapters::Response::ULMGetAssignmentsResponse& response);
  void Fail(const std::string& reqId, std::optional<std::string> errorCode = std::nullopt);

  FailEvent _offerRequestFail;
  SuccessEvent _offerRequestSuccess;
  Core::ServiceDependency<QId::IQidService> _qidService;
  Core::ServiceDependency<ICRMService> _crmService;
  std::shared_ptr<Adapters::IQalviULMAdapter> _ulmAdapter;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
