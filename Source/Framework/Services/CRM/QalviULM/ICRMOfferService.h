#pragma once
// The player's personalised CRM offers, made from the variants the parent company's ULM service
// assigns. Each request ends in events carrying its request id: per experiment, or for game-wide offers
// all matching offers in one event. Requests start on the main thread and the events are raised there;
// subscribing and unsubscribing are safe from any thread.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CRM/QalviULM/Events/ULMEvents.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

class ICRMOfferService : public virtual Core::IService {
 public:
  using FailEvent = sys::Event<ICRMOfferService&, const Events::OfferRequestFailEventArgs&>;
  using SuccessEvent = sys::Event<ICRMOfferService&, const Events::OfferRequestSuccessEventArgs&>;

  virtual FailEvent& OfferRequestFail() = 0;
  virtual SuccessEvent& OfferRequestSuccess() = 0;
  // One event per experiment of the answer.
  virtual void RequestOffer(const std::string& reqId, nlohmann::ordered_json attributes,
                            std::optional<std::vector<nlohmann::ordered_json>> assignments) = 0;
  // The game-wide experiments too; one event for all whose name contains `experimentFilterId`
  // (case-sensitive), or whose name is empty.
  virtual void RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                                    nlohmann::ordered_json attributes,
                                    std::optional<std::vector<nlohmann::ordered_json>> assignments) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
