#pragma once
// The engine-side implementation's consent reporter: both consent events go to the engine-side report
// service, and nowhere while none is set. Main thread.

#include <string>

#include "Sdk/Ads/Engine/ConsentManagementReporter.h"

namespace Qalvi::QADE {

class StavoQadeConsentManagementReporter final : public ConsentManagementReporter {
 public:
  void ReportConsentStatus(const std::string& statusControllerId,
                           stavo::UsercentricsUserInteraction statusUserInteraction) override;
  void ReportUsercentricsInitialized(sys::TimeSpan initTime) override;
};

}  // namespace Qalvi::QADE
