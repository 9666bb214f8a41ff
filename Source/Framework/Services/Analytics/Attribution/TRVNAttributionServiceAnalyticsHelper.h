/*
 * Declares the helper that the service and its providers share through one pointer. Init supplies
 * the analytics service, and the tracking methods then report the start, the registration and the
 * outcome of value updates.
 */
#pragma once
// The "attr_skan" funnel events of the SKAdNetwork provider. Sends nothing until it has a service.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/IAnalyticsService.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

class TRVNAttributionServiceAnalyticsHelper {
 public:
  // A later call replaces the service, and the helper shares ownership of it.
  void Init(std::shared_ptr<IAnalyticsService> analyticsService);

  void TrackAttributionSKANFunnelMethodInitEvent(std::int32_t cv, std::int64_t attrWindowTimeLeft,
                                                 std::int64_t skanStartTime, std::int64_t estimatedAttributionTime);
  // Reports the request before its outcome is known; a success or fail event tells how it ended.
  void TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(std::int32_t currentCv, std::int32_t newCv);
  void TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(std::int32_t cv, std::int64_t attrWindowTimeLeft,
                                                                   std::int64_t estimatedAttributionTime);
  // reason: "attr_window_completed", "not_supported" or "cv_lower".
  void TrackAttributionSKANMethodUpdateConversionValueFailEvent(std::string_view reason, std::int32_t cv,
                                                                std::int64_t attrWindowTimeLeft,
                                                                std::int64_t estimatedAttributionTime);
  void TrackAttributionSKANFunnelMethodRegisterForAttributionEvent();

 private:
  // The single way out for all tracking methods, so the readiness check is made in one place.
  void Send(const AnalyticsStringMap& parameters);

  std::shared_ptr<IAnalyticsService> _analyticsService;
  bool _initialized = false;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
