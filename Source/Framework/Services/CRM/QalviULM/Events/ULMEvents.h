#pragma once
// What the assignment and offer services report, each tagged with the caller's request id. An unset
// member is absent, never empty.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/CRM/QalviULM/Data/CRMOffer.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Events {

struct AssignmentFailEventArgs {
  std::optional<std::string> RequestId;
  std::optional<std::string> ErrorCode;
};

struct AssignmentSuccessEventArgs {
  std::optional<std::string> RequestId;
  std::optional<std::string> Variant;
  std::optional<std::string> VariableId;
  std::optional<std::string> VariableData;
};

struct OfferRequestFailEventArgs {
  std::optional<std::string> RequestId;
  std::optional<std::string> ErrorCode;
};

struct OfferRequestSuccessEventArgs {
  std::optional<std::string> RequestId;
  std::optional<std::vector<Data::CRMOffer>> Offers;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Events
