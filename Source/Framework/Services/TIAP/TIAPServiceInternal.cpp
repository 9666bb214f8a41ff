/*
 * Screens purchases by way of the proxy and keeps the latest verdict for times when the server
 * gives none. Screen checks the dependencies, waits for the requirements, then posts; an ok
 * response is folded into a ScreenData, saved, handed over and reported. A refused or failed
 * request goes to FallBack, which uses the kept verdict only if its tag verifies. Saving and
 * reading share the persistence keys, so text and tag have to be written and removed together.
 */
#include "Source/Framework/Services/TIAP/TIAPServiceInternal.h"

#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/TIAP/TIAPServiceConsts.h"

namespace TovelGames::Framework::Services::TIAP {

namespace {

constexpr std::string_view kAnalyticsEvent = "ofac_iap_status";

// Matching is exact and by flag, so IAP listed twice still gives 1, and IAP with LOOTBOX gives 3.
// An unknown name is logged and blocks nothing; an absent list gives Allowed.
BlockingFeatures FoldBlockedFeatures(const std::optional<std::vector<std::string>>& names,
                                     const Core::Logging::Logger& logger) {
  BlockingFeatures features = BlockingFeatures::Allowed;
  if (!names) return features;
  for (const std::string& name : *names) {
    if (name == "IAP") {
      features = features | BlockingFeatures::IAP;
    } else if (name == "LOOTBOX") {
      features = features | BlockingFeatures::LootBox;
    } else {
      logger.Error("Unhandled Blocked Feature: " + name);
    }
  }
  return features;
}

}  // namespace

void TIAPServiceInternal::Validate() const {
  TApiServiceInternalAbstract::Validate();
  Core::ServiceUtils::CheckPreloadedDependency(_persistencyService);
}

void TIAPServiceInternal::Screen(ITIAPService::OnComplete onComplete, ITIAPService::OnFail onFail) {
  // Throws here, on the caller's stack, before anything is queued; ScreenAsync depends on this to
  // turn a missing dependency into a faulted task.
  Validate();
  // The callbacks use this, and self keeps the object alive until the last of them is released.
  PreloadRequirements(
      [this, self = shared_from_this(), onComplete, onFail](Common::Service::RequirementsData& requirements) {
        // A requirement failure ends the screening through onFail, with no look at the kept
        // verdict.
        if (!PreRequirementsCheck(requirements, onFail)) return;
        _proxyService->PostIAPScreen(
            requirements.Qid.value_or(""),
            [this, self, onComplete, onFail](std::shared_ptr<PavixProxy::TPostIAPScreenResponse> response) {
              OnScreenResponse(*response, onComplete, onFail);
            },
            [this, self, onComplete, onFail] { FallBack(onComplete, onFail); }, true);
      },
      Common::Service::RequirementsOptions::Qid);
}

sys::Task<std::optional<ScreenData>> TIAPServiceInternal::ScreenAsync() {
  auto source = std::make_shared<sys::TaskCompletionSource<std::optional<ScreenData>>>();
  try {
    // Try variants, so a second outcome would be ignored rather than throw.
    Screen([source](const ScreenData& data) { source->TrySetResult(data); },
           [source] { source->TrySetResult(std::nullopt); });
  } catch (...) {
    source->TrySetException(std::current_exception());
  }
  return source->GetTask();
}

void TIAPServiceInternal::FlushPersistentData() {
  logger().Debug("Flushing Persistent data...");
  _persistencyService->Remove(TIAPServiceConsts::PersistencyKeyScreenData);
  _persistencyService->Remove(TIAPServiceConsts::PersistencyKeyScreenDataTag);
  _persistencyService->PersistData();
}

void TIAPServiceInternal::OnScreenResponse(const PavixProxy::TPostIAPScreenResponse& response,
                                           const ITIAPService::OnComplete& onComplete,
                                           const ITIAPService::OnFail& onFail) {
  if (response.Status != "ok") {
    logger().Warn("IAP Screen server failed. Will query to database if a cached response exists.");
    FallBack(onComplete, onFail);
    return;
  }
  // Only the exact word "allowed" lets the purchase through; anything else, "Allowed" included,
  // counts as refused.
  const ScreenData data(response.ScreenResult == "allowed", FoldBlockedFeatures(response.BlockedFeatures, logger()));
  logger().Debug("IAP Screen succeeded. Screen Data: {0}", data.ToString());
  // The server's verdict stands even when it cannot be kept for a later fallback.
  try {
    Save(data);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger().Error("The IAP Screen verdict could not be kept: " + sys::ExceptionMessage(error), error);
  }
  // The event goes out only on this path; a verdict taken from FallBack is handed over unreported.
  if (onComplete) onComplete(data);
  ReportStatus(data);
}

void TIAPServiceInternal::FallBack(const ITIAPService::OnComplete& onComplete, const ITIAPService::OnFail& onFail) {
  const std::optional<ScreenData> stored = Stored();
  if (!stored) {
    if (onFail) onFail();
    return;
  }
  logger().Debug("Requesting to the server has failed with an error. Using persistent data.");
  if (onComplete) onComplete(*stored);
}

void TIAPServiceInternal::Save(const ScreenData& data) {
  const std::string json = data.ToJson().value_or("");
  _persistencyService->SetString(TIAPServiceConsts::PersistencyKeyScreenData, json);
  // The tag is made over the exact text stored, so a change to even one character of the JSON
  // makes Verify fail later.
  _persistencyService->SetString(TIAPServiceConsts::PersistencyKeyScreenDataTag, _protection->Tag(json));
  _persistencyService->PersistData();
}

std::optional<ScreenData> TIAPServiceInternal::Stored() {
  const std::optional<std::string> text =
      _persistencyService->GetString(TIAPServiceConsts::PersistencyKeyScreenData, std::nullopt);
  const std::optional<std::string> tag =
      _persistencyService->GetString(TIAPServiceConsts::PersistencyKeyScreenDataTag, std::nullopt);
  if (!text || !tag) return std::nullopt;
  try {
    if (!_protection->Verify(*text, *tag)) return std::nullopt;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger().Error("The kept IAP Screen verdict could not be verified: " + sys::ExceptionMessage(error), error);
    return std::nullopt;
  }
  ScreenData data;
  // A matching tag says nothing about the form of the text, which may still fail to parse.
  if (!data.PopulateFromJson(*text)) return std::nullopt;
  return data;
}

void TIAPServiceInternal::ReportStatus(const ScreenData& data) {
  if (!_analyticsService) return;
  // Looks at ScreenAllowed alone: an allowed verdict with IAP blocked still reports "enabled".
  const std::string_view status = data.ScreenAllowed ? TIAPServiceConsts::AnalyticsReportStatueEnabled
                                                     : TIAPServiceConsts::AnalyticsReportStatueBlocked;
  Analytics::AnalyticsStringMap parameters;
  parameters.Add("type", std::string(status));
  _analyticsService->TrackEvent(kAnalyticsEvent, parameters);
}

}  // namespace TovelGames::Framework::Services::TIAP
