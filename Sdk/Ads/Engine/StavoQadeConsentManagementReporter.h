#pragma once
// The engine-side implementation's consent reporter: both consent events go to the engine-side report
// service, and nowhere while none is set. Main thread.

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/ConsentManagementReporter.h"

namespace Qalvi::QADE {

class StavoQadeConsentManagementReporter final : public ConsentManagementReporter {
 public:
  std::shared_ptr<IReportService> ReportService() const override { return reportService_; }
  void SetReportService(std::shared_ptr<IReportService> reportService) override { reportService_ = std::move(reportService); }
  void ReportConsentStatus(const std::string& statusControllerId,
                           stavo::UsercentricsUserInteraction statusUserInteraction) override;
  void ReportUsercentricsInitialized(sys::TimeSpan initTime) override;

 private:
  std::shared_ptr<IReportService> reportService_;
};

}  // namespace Qalvi::QADE
