#include "Source/Framework/Services/CRM/QalviULM/Data/CRMOffer.h"

namespace TovelGames::Framework::Services::CRM::QalviULM::Data {

CRMOffer CRMOffer::FromAssignment(const ULMAssignmentsData& entry) {
  CRMOffer offer;
  offer.ExperimentId = entry.experiment;
  if (!entry.variables) return offer;
  const ULMAssignmentsVariables& variables = *entry.variables;
  offer.Id = variables.id;
  offer.OfferType = variables.offerType;
  offer.BundleId = variables.bundleId;
  offer.Name = variables.name;
  offer.IsOneTime = variables.isOneTime;
  offer.Duration = sys::TimeSpan::FromSeconds(variables.duration);
  offer.OfferedItems = variables.items;
  offer.Price = variables.price;
  offer.Savings = variables.savings;
  offer.Description = variables.description;
  offer.ImageLink = variables.imageLink;
  offer.BackgroundLayerImageLink = variables.backgroundLayerImageLink;
  offer.IconImageLink = variables.iconImageLink;
  offer.Currency = variables.currency;
  offer.Data = variables.data;
  offer.PricePayload = variables.pricePayload;
  return offer;
}

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Data
