#include "Sdk/Ads/Engine/StavoQadeConsentManagementReporter.h"

namespace Qalvi::QADE {

void StavoQadeConsentManagementReporter::ReportConsentStatus(const std::string& statusControllerId,
                                                             stavo::UsercentricsUserInteraction statusUserInteraction) {
  // The service is held by the answer itself, which may come after this reporter was replaced.
  ConsentManagementReporter::ReportConsentStatus(
      statusControllerId, statusUserInteraction, [service = ReportService()](std::int64_t, const EventFields& fields) {
        if (service) service->ReportCmpAdConsent(std::string(EventNames::CmpAdConsent), fields);
      });
}

void StavoQadeConsentManagementReporter::ReportUsercentricsInitialized(sys::TimeSpan initTime) {
  if (const auto& service = ReportService()) {
    service->ReportCmpAdConsent(std::string(EventNames::CmpAdConsentInit), InitializedFields(initTime));
  }
}

}  // namespace Qalvi::QADE
