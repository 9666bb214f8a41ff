#pragma once
// Validates an engine-side reward credit with the engine server ("completeActivity") and receives the
// reward it grants. An answer that carries errors is asked for again like a failed exchange, so after
// the last send it reaches the failure callback without an error text. Main thread only; hold it by a
// shared pointer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/CompleteActivityResponse.h"
#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {

class CompleteActivityRequest final : public BaseAdEngineRequest {
 public:
  // None when the answer is not a JSON object.
  using CompleteActivitySuccess = std::function<void(const std::optional<CompleteActivityResponse>& response)>;
  using CompleteActivityFailure = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view PATH = "completeActivity";
  static constexpr std::string_view ACTIVITY_PAYLOAD_KEY = "activityPayload";
  static constexpr std::string_view LOG_TAG = "CompleteActivityRequest";
  static constexpr std::string_view NO_CREDIT = "Credit is null, unable to execute request.";

  CompleteActivityRequest();
  // The given recipe with this request's path, method and retry predicate.
  explicit CompleteActivityRequest(AdEngineRequestParameters parameters);

  // The report service may be none. At most `retryLimit` sends.
  void Execute(const std::shared_ptr<StavoQadeCredit>& credit, const std::shared_ptr<IReportService>& reportService,
               CompleteActivitySuccess success, CompleteActivityFailure failure, int retryLimit);

  // An answer whose "errors" list has an entry; an answer that is no JSON object has none.
  static bool ShouldRetry(const std::optional<std::string>& responseJson);
};

}  // namespace Qalvi::QADE
