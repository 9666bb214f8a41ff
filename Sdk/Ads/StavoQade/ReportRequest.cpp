/*
 * Builds the body of a report upload from the stored events and sends it with the base class's
 * request handling. The constructors fix the path and method, and Execute adds the event list
 * before sending. The outcome comes back through one of the two callbacks, either of which may be
 * empty.
 */
#include "Sdk/Ads/StavoQade/ReportRequest.h"

#include <memory>
#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {
namespace {

// Overwrites whatever path and method the caller's parameters carried.
AdEngineRequestParameters WithPath(AdEngineRequestParameters parameters) {
  parameters.Path = std::string(ReportRequest::REPORT_PATH);
  parameters.HttpMethod = "POST";
  return parameters;
}

}  // namespace

ReportRequest::ReportRequest() : BaseAdEngineRequest(WithPath({})) {}

ReportRequest::ReportRequest(AdEngineRequestParameters parameters) : BaseAdEngineRequest(WithPath(std::move(parameters))) {}

void ReportRequest::Execute(const ReportEvents* events, Success success, Failure failure, int retryLimit) {
  if (events == nullptr) {
    AdLogger::Error(std::string(LOG_TAG) + ": " + std::string(NO_EVENTS));
    if (failure) failure(std::string(NO_EVENTS));
    return;
  }
  auto entries = std::make_shared<Core::Util::LooseList>();
  entries->reserve(events->size());
  for (const auto& event : *events) {
    const Core::Util::LooseMapPtr fields = event ? event->ToDictionary() : nullptr;
    // A null record or unreadable text becomes a null entry, so the list keeps its length and
    // order.
    entries->push_back(fields ? sys::Object(fields) : sys::Object());
  }
  AddExtraParameterToRequest(std::string(EVENTS), sys::Object(entries));
  SendRequest([success = std::move(success)](const std::optional<std::string>& /*response*/) {
    if (success) success();
  },
              [failure = std::move(failure)](const std::optional<std::string>& error) {
                if (failure) failure(error.value_or(""));
              },
              retryLimit);
}

}  // namespace Qalvi::QADE
