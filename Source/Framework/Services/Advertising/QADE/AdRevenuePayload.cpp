/*
 * Converts the engine's revenue details into the service's payload and renders it as text.
 */
#include "Source/Framework/Services/Advertising/QADE/AdRevenuePayload.h"

#include "Base/Format.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

std::shared_ptr<const AdRevenuePayload> AdRevenuePayload::FromQADE(
    const std::optional<::Qalvi::QADE::AdRevenueDetails>& details) {
  // A null result means that no details were given; a payload with Revenue 0 means that they were
  // given with zero.
  if (!details) return nullptr;
  auto payload = std::make_shared<AdRevenuePayload>();
  payload->Revenue = details->revenue;
  payload->CurrencyType = details->currencyType;
  return payload;
}

std::string AdRevenuePayload::ToString() const {
  // An absent currency prints as nothing after "CurrencyType=".
  return sys::Format("AdRevenuePayload(Revenue={0}, CurrencyType={1})", Revenue, CurrencyType.value_or(""));
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
