#pragma once
// The player's variants of CRM experiments, from the parent company's ULM service. Each request ends in
// events carrying its request id: one per experiment in the answer, none for an answer without
// entries, one failure when the request itself fails. Requests start on the main thread and the events
// are raised there; subscribing and unsubscribing are safe from any thread.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CRM/QalviULM/Events/ULMEvents.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {

class ICRMAssignmentService : public virtual Core::IService {
 public:
  using FailEvent = sys::Event<ICRMAssignmentService&, const Events::AssignmentFailEventArgs&>;
  using SuccessEvent = sys::Event<ICRMAssignmentService&, const Events::AssignmentSuccessEventArgs&>;

  virtual FailEvent& AssignmentFail() = 0;
  virtual SuccessEvent& AssignmentSuccess() = 0;
  // `attributes` (an object of names and values) describes the player; each of `assignments` names an
  // experiment under "experiment".
  virtual void RequestAssignment(const std::string& reqId, nlohmann::ordered_json attributes,
                                 std::optional<std::vector<nlohmann::ordered_json>> assignments) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM
