/*
 * Builds the parameters of each funnel step and sends them under one event name. Every tracking
 * method starts from a map holding its "method" value, adds its own fields as text and ends in
 * Send. Steps that concern a conversion value update share "method_updatecv" and are told apart by
 * "status".
 */
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionServiceAnalyticsHelper.h"

#include <string>
#include <utility>

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

AnalyticsStringMap Method(std::string_view method) {
  AnalyticsStringMap parameters;
  parameters.Set("method", std::string(method));
  return parameters;
}

// Takes both 32-bit and 64-bit numbers and writes them as decimal text, since the map holds
// strings. Negative values are kept, so -1 is sent as "-1".
template <class Number>
void Put(AnalyticsStringMap& parameters, const char* key, Number value) {
  parameters.Set(key, std::to_string(value));
}

}  // namespace

void TRVNAttributionServiceAnalyticsHelper::Init(std::shared_ptr<IAnalyticsService> analyticsService) {
  _analyticsService = std::move(analyticsService);
  // The flag is set even for a null service, which is why Send tests both.
  _initialized = true;
}

void TRVNAttributionServiceAnalyticsHelper::TrackAttributionSKANFunnelMethodInitEvent(
    std::int32_t cv, std::int64_t attrWindowTimeLeft, std::int64_t skanStartTime,
    std::int64_t estimatedAttributionTime) {
  // All four values are sent as given, so a provider that has not started its process can report
  // -1 in each field.
  AnalyticsStringMap parameters = Method("method_init");
  Put(parameters, "cv", cv);
  Put(parameters, "attr_win_left", attrWindowTimeLeft);
  Put(parameters, "attr_win_started", skanStartTime);
  Put(parameters, "est_attr_time", estimatedAttributionTime);
  Send(parameters);
}

void TRVNAttributionServiceAnalyticsHelper::TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(
    std::int32_t currentCv, std::int32_t newCv) {
  AnalyticsStringMap parameters = Method("method_updatecv");
  parameters.Set("status", std::string("attempt"));
  // An attempt carries the value held and the value wanted, for example crr_cv=-1 and new_cv=0.
  // The success and fail events carry a single "cv" instead.
  Put(parameters, "crr_cv", currentCv);
  Put(parameters, "new_cv", newCv);
  Send(parameters);
}

void TRVNAttributionServiceAnalyticsHelper::TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
    std::int32_t cv, std::int64_t attrWindowTimeLeft, std::int64_t estimatedAttributionTime) {
  AnalyticsStringMap parameters = Method("method_updatecv");
  parameters.Set("status", std::string("success"));
  Put(parameters, "cv", cv);
  Put(parameters, "attr_win_left", attrWindowTimeLeft);
  Put(parameters, "est_attr_time", estimatedAttributionTime);
  Send(parameters);
}

void TRVNAttributionServiceAnalyticsHelper::TrackAttributionSKANMethodUpdateConversionValueFailEvent(
    std::string_view reason, std::int32_t cv, std::int64_t attrWindowTimeLeft, std::int64_t estimatedAttributionTime) {
  AnalyticsStringMap parameters = Method("method_updatecv");
  parameters.Set("status", std::string("fail"));
  // The reason is copied into a string of its own, so the caller's view need not outlive the call.
  parameters.Set("reason", std::string(reason));
  Put(parameters, "cv", cv);
  Put(parameters, "attr_win_left", attrWindowTimeLeft);
  Put(parameters, "est_attr_time", estimatedAttributionTime);
  Send(parameters);
}

void TRVNAttributionServiceAnalyticsHelper::TrackAttributionSKANFunnelMethodRegisterForAttributionEvent() {
  Send(Method("method_register"));
}

void TRVNAttributionServiceAnalyticsHelper::Send(const AnalyticsStringMap& parameters) {
  // Events that arrive too early are dropped, not queued, so Init has to come before the first one
  // that matters.
  if (!_initialized || !_analyticsService) return;
  _analyticsService->TrackEvent("attr_skan", parameters);
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
