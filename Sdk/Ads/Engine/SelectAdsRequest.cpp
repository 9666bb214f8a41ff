/*
 * Sends the slot names to the engine server by POST, with the line-item limit, request id and
 * consent flags in the request's context. Execute fills in the request, notes the time and hands
 * two callbacks to the base class. On an answer, the client storage is updated first, then the
 * report service is told, then the caller's callback runs; a failure skips the storage step. The
 * callbacks capture copies of what they need and not the request itself.
 */
#include "Sdk/Ads/Engine/SelectAdsRequest.h"

#include <utility>

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/StavoQadeConsentManagementApplier.h"

namespace Qalvi::QADE {

namespace {

// Runs on the recipe before the base class is constructed, and overwrites any path or method the
// caller had set.
AdEngineRequestParameters WithPath(AdEngineRequestParameters parameters) {
  parameters.Path = std::string(SelectAdsRequest::PATH);
  parameters.HttpMethod = "POST";
  return parameters;
}

std::int64_t Milliseconds(std::chrono::steady_clock::duration duration) {
  // The cast cuts off fractions, so 1.9 ms is reported as 1.
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// Null when there is no answer object, no such member, or a member that is not a map.
Core::Util::LooseMapPtr ClientStorageOf(const Core::Util::LooseMapPtr& answer) {
  if (!answer) return nullptr;
  const sys::Object* value = answer->Find(std::string(SelectAdsRequest::CLIENT_STORAGE_KEY));
  if (value == nullptr) return nullptr;
  const auto* storage = value->As<Core::Util::LooseMapPtr>();
  return storage != nullptr ? *storage : nullptr;
}

}  // namespace

SelectAdsRequest::SelectAdsRequest() : BaseAdEngineRequest(WithPath({})) {}

SelectAdsRequest::SelectAdsRequest(AdEngineRequestParameters parameters)
    : BaseAdEngineRequest(WithPath(std::move(parameters))) {}

void SelectAdsRequest::Execute(const std::vector<std::string>& slotNames, std::int32_t maxLineItems,
                               const std::optional<std::string>& requestId,
                               std::shared_ptr<IReportService> reportService, SelectAdsSuccess success,
                               SelectAdsFailure failure, int retryLimit) {
  AddExtraParameterToRequest(std::string(AD_SLOT_NAMES_KEY),
                             std::make_shared<Core::Util::LooseList>(slotNames.begin(), slotNames.end()));
  AddToContext(std::string(MAX_LINE_ITEMS_KEY), maxLineItems);
  // The key is added even without an id, then with an empty value.
  AddToContext(std::string(REQUEST_ID_KEY), requestId ? sys::Object(*requestId) : sys::Object());
  // Null when the consent manager's applier is not the engine-side one; the request then goes out
  // without consent entries.
  if (const Core::Util::LooseMapPtr consent = StavoQadeConsentManagementApplier::CmpAdEngineParameters()) {
    for (const auto& [key, value] : *consent) AddToContext(key, value);
  }
  // Set at construction, so the preparation time includes any wait between making the request and
  // calling Execute.
  const Clock::time_point startTime = startTime_;
  const Clock::time_point prepareTime = Clock::now();

  SendRequest(
      [slotNames, requestId, reportService, success = std::move(success), startTime,
       prepareTime](const std::optional<std::string>& answer) {
        // Taken before parsing, so that parsing and the storage update count in the total but not
        // in the exchange. Constructed at 0 ms, prepared at 5, answered at 105 and processed by
        // 107, the report says 107 in total, 100 for the exchange and 5 for the preparation.
        const Clock::time_point arrival = Clock::now();
        // An answer that is not a JSON object still takes the success path, with a null
        // dictionary; the success callback has to check for it.
        SelectAdsResponse response{requestId, AdJson::ReadObject(answer)};
        ClientStorage::SharedStorage().Update(ClientStorageOf(response.ResponseDictionary));
        if (reportService) {
          reportService->ReportSelectAdsCompleted(slotNames, requestId, Milliseconds(Clock::now() - startTime),
                                                  Milliseconds(arrival - prepareTime), 0,
                                                  Milliseconds(prepareTime - startTime), 0);
        }
        if (success) success(response);
      },
      [slotNames, requestId, reportService, failure = std::move(failure), startTime,
       prepareTime](const std::optional<std::string>& error) {
        if (reportService) {
          const Clock::time_point now = Clock::now();
          reportService->ReportSelectAdsFailed(slotNames, requestId, Milliseconds(now - startTime),
                                               Milliseconds(now - prepareTime), 0,
                                               Milliseconds(prepareTime - startTime), error, error);
        }
        if (failure) failure(error);
      },
      retryLimit);
}

}  // namespace Qalvi::QADE
