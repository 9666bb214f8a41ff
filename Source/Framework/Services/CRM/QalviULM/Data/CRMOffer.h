#pragma once
// One personalised offer, made from the variables of an assigned variant. A plain value: copies carry
// all seventeen properties.

#include <cstdint>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Source/Framework/Services/CRM/QalviULM/Data/ULMAssignmentsData.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Data {

struct CRMOffer {
  std::optional<std::string> ExperimentId;
  std::optional<std::string> Id;
  std::optional<std::string> OfferType;
  std::optional<std::string> BundleId;
  std::optional<std::string> Name;
  bool IsOneTime = false;
  sys::TimeSpan Duration;
  std::optional<std::string> OfferedItems;
  std::int32_t Price = 0;
  float Savings = 0.0F;
  std::optional<std::string> Description;
  std::optional<std::string> ImageLink;
  std::optional<std::string> BackgroundLayerImageLink;
  std::optional<std::string> IconImageLink;
  std::optional<std::string> Currency;
  std::optional<std::string> Data;
  std::optional<std::string> PricePayload;

  // The entry's experiment and its variables' offer; only the experiment when it has no variables. The
  // event payload stays out.
  static CRMOffer FromAssignment(const ULMAssignmentsData& entry);
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Data
