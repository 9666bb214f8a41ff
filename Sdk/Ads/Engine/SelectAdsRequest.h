#pragma once
// Asks the engine server for the waterfalls of one or more ad slots ("selectAds") and hands the answer
// on unmapped; the ad-slot mapper turns it into slot tables. Every answer also carries the server's
// client-storage instructions, applied here before the caller hears of it. With a report service the
// outcome is reported with its timings (from construction to now, the exchange, the preparation), in
// whole milliseconds. Main thread only; hold it by a shared pointer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/Engine/SelectAdsResponse.h"

namespace Qalvi::QADE {

class SelectAdsRequest final : public BaseAdEngineRequest {
 public:
  using SelectAdsSuccess = std::function<void(const SelectAdsResponse& response)>;
  using SelectAdsFailure = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view PATH = "selectAds";
  static constexpr std::string_view AD_SLOT_NAMES_KEY = "adSlotNames";
  static constexpr std::string_view MAX_LINE_ITEMS_KEY = "client.maxWaterfallLineItems";
  static constexpr std::string_view REQUEST_ID_KEY = "requestId";
  static constexpr std::string_view CLIENT_STORAGE_KEY = "clientStorage";

  SelectAdsRequest();
  // The given recipe with this request's path and method.
  explicit SelectAdsRequest(AdEngineRequestParameters parameters);

  // The report service may be none. At most `retryLimit` sends.
  void Execute(const std::vector<std::string>& slotNames, std::int32_t maxLineItems,
               const std::optional<std::string>& requestId, std::shared_ptr<IReportService> reportService,
               SelectAdsSuccess success, SelectAdsFailure failure, int retryLimit);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point startTime_ = Clock::now();
};

}  // namespace Qalvi::QADE
