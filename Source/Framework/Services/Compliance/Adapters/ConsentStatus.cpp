#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"

#include "Base/Exception.h"
#include "Base/Format.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

bool ConsentStatusExtension::TryToConsentStatus(std::int32_t value, ConsentStatus& consentStatus) {
  if (value < BeginValue || value > EndValue) {
    consentStatus = ConsentStatus::NoResponse;
    return false;
  }
  consentStatus = static_cast<ConsentStatus>(value);
  return true;
}

bool ConsentDetailExtension::TryToConsentDetail(std::int32_t value, ConsentDetail& consentStatus) {
  if (value < BeginValue || value > EndValue) {
    consentStatus = ConsentDetail::None;
    return false;
  }
  consentStatus = static_cast<ConsentDetail>(value);
  return true;
}

ConsentStatus ConsentDetailExtension::ToConsentStatus(ConsentDetail value) {
  switch (value) {
    case ConsentDetail::None: return ConsentStatus::NoResponse;
    case ConsentDetail::AcceptedAll: return ConsentStatus::Accept;
    default: return ConsentStatus::Deny;
  }
}

std::optional<std::string> ConsentDetailExtension::ToAnalyticsEvent(ConsentDetail value) {
  switch (value) {
    case ConsentDetail::None: return std::nullopt;
    case ConsentDetail::AcceptedAll: return "accepted_all";
    case ConsentDetail::DeniedAll: return "denied_all";
    case ConsentDetail::PartiallyAccepted: return "partially_accepted";
  }
  throw sys::Exception(sys::Format("Unhandled ConsentDetail {0} that cannot convert to analytics event.", ToInt(value)));
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
