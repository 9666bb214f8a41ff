#pragma once
// The upload of stored report events to the engine server ("report"): the body carries the events'
// field maps under "events", in order, beside the common request body. The answer text is not read.
// Main thread only; hold it by a shared pointer.

#include <functional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdEngineRequestParameters.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {

class ReportRequest final : public BaseAdEngineRequest {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string& error)>;

  static constexpr std::string_view LOG_TAG = "ReportRequest";
  static constexpr std::string_view REPORT_PATH = "report";
  static constexpr std::string_view EVENTS = "events";
  static constexpr std::string_view NO_EVENTS = "Events list is null, unable to execute request.";

  // Path and method; everything else the request defaults.
  ReportRequest();
  explicit ReportRequest(AdEngineRequestParameters parameters);

  // At most `retryLimit` sends. No list fails at once without a request.
  void Execute(const ReportEvents* events, Success success, Failure failure, int retryLimit);
};

}  // namespace Qalvi::QADE
