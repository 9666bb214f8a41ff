#pragma once
// The engine-side event reporter. Reporting never fails to the caller; the events are queued for
// upload to the engine server. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class IReportService {
 public:
  using Text = std::optional<std::string>;

  virtual ~IReportService() = default;

  // Queues the named event with the given fields and asks for an immediate upload.
  virtual void ReportCmpAdConsent(const std::string& eventName, const Core::Util::LooseMap& eventFields) = 0;

  // --- selectAds; every time in whole milliseconds
  virtual void ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const Text& requestId,
                                        std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                        std::int64_t prepareMs, std::int64_t cachedResultDuration) = 0;
  virtual void ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const Text& requestId,
                                     std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                     std::int64_t prepareMs, const Text& cause, const Text& message) = 0;

  // --- reward credits
  virtual void ReportActivityRewardValidationStarted(const Text& slotName, const Text& impressionId) = 0;
  virtual void ReportActivityRewardValidationSuccess(const Text& slotName, const Text& impressionId) = 0;
  virtual void ReportActivityRewardValidationFailed(const Text& slotName, const Text& impressionId) = 0;
  virtual void ReportIncentivizedCreditNotify(const Text& slotName, std::int32_t notifyCount, bool retryLimit,
                                              bool hasDelegate) = 0;
  virtual void ReportIncentivizedCreditProcessed(const Text& slotName, const Text& impressionId,
                                                 const Text& surfaceName) = 0;
};

}  // namespace Qalvi::QADE
