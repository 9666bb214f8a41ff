/*
 * Sends the consent events through the native interface's event reporting. The base class works
 * out the status event and returns it through a callback, while the initialisation event is
 * stamped here with the current UTC time.
 */
#include "Sdk/Ads/Native/NativeConsentManagementReporter.h"

#include <memory>

#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

void NativeConsentManagementReporter::ReportConsentStatus(const std::string& statusControllerId,
                                                          stavo::UsercentricsUserInteraction statusUserInteraction) {
  // The base's three-argument overload is hidden by the override of the same name, so the call has
  // to be qualified.
  ConsentManagementReporter::ReportConsentStatus(
      statusControllerId, statusUserInteraction, [](std::int64_t timestamp, const EventFields& fields) {
        NativeInterface::ReportEvent(std::string(EventNames::CmpAdConsent), timestamp,
                                     std::make_shared<EventFields>(fields), true);
      });
}

void NativeConsentManagementReporter::ReportUsercentricsInitialized(sys::TimeSpan initTime) {
  NativeInterface::ReportEvent(std::string(EventNames::CmpAdConsentInit), sys::DateTime::UtcNow().ToUnixMilliseconds(),
                               std::make_shared<EventFields>(InitializedFields(initTime)), true);
}

}  // namespace Qalvi::QADE
