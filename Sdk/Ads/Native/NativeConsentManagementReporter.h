#pragma once
// The native implementation's consent reporter: both consent events go to the native ad SDK, which
// uploads them at once. Main thread.

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/ConsentManagementReporter.h"

namespace Qalvi::QADE {

class NativeConsentManagementReporter final : public ConsentManagementReporter {
 public:
  // Kept for a later switch to the engine-side implementation; the native SDK does not use it.
  std::shared_ptr<IReportService> ReportService() const override { return reportService_; }
  void SetReportService(std::shared_ptr<IReportService> reportService) override { reportService_ = std::move(reportService); }
  void ReportConsentStatus(const std::string& statusControllerId,
                           stavo::UsercentricsUserInteraction statusUserInteraction) override;
  void ReportUsercentricsInitialized(sys::TimeSpan initTime) override;

 private:
  std::shared_ptr<IReportService> reportService_;
};

}  // namespace Qalvi::QADE
