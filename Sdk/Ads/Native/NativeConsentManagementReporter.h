#pragma once
// The native implementation's consent reporter: both consent events go to the native ad SDK, which
// uploads them at once. Main thread.

#include <string>

#include "Sdk/Ads/Engine/ConsentManagementReporter.h"

namespace Qalvi::QADE {

class NativeConsentManagementReporter final : public ConsentManagementReporter {
 public:
  void ReportConsentStatus(const std::string& statusControllerId,
                           stavo::UsercentricsUserInteraction statusUserInteraction) override;
  void ReportUsercentricsInitialized(sys::TimeSpan initTime) override;
};

}  // namespace Qalvi::QADE
