// The report service's event catalogue: each operation names its event type, fills its fields in the
// wire order and says whether the event asks for an immediate upload.

#include <array>
#include <utility>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TrackingUrlList.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {
namespace {

using Event = ::Qalvi::QADE::ReportEvent;
using Failed = AdSlotControllerBase;

// Passed as shouldFlush to Queue. It marks the reports that should not wait for the timer: session
// start, consent, the impression reports, hidden impressions, unfulfilled and unavailable slots, a
// failed reward validation and the failed-ad details. Before Start such an event still waits in
// memory with the others.
constexpr bool kFlush = true;
// An event queued this way goes out with whichever upload cycle comes next, be it the timer's or
// one that a kFlush event asked for.
constexpr bool kNoFlush = false;

// Asks the runner anew on every call, so a report carries the mediator known at that moment and
// not the one at construction.
std::optional<std::string> Mediator() { return StavoQadeAdsRunner::MediatorString(); }
// An exact, case-sensitive comparison with the lower-case "chartboost". It decides which id fields
// several reports carry, so a differently spelled mediator takes the creative-id branch in
// AddNetworkLineItem.
bool MediatorIsChartboost() { return StavoQadeAdsRunner::MediatorString() == ReportService::CHARTBOOST; }
// Returns a reference into the ClientParameters instance. The version is read when the report is
// made, not when the event is uploaded.
const std::optional<std::string>& SdkVersion() { return ClientParameters::Instance().SdkVersion; }
const std::optional<std::string>& AppVersion() { return ClientParameters::Instance().AppVersion; }

// The mediation line-item rule for the mediator that names its line items, else the creative id.
void AddNetworkLineItem(ReportFields& fields, const std::optional<std::string>& networkLineItemId,
                        const std::optional<std::string>& networkLineItemName, const std::optional<std::string>& networkType,
                        const std::optional<std::string>& creativeId) {
  // Exactly one of the two forms is written. Callers run this after their own fields because the
  // order of the calls is the wire order, so the ids close the field list of impression_details,
  // attemptAd and failedAdDetails.
  if (MediatorIsChartboost()) {
    fields.HeliumLineItem(networkLineItemId, networkLineItemName, networkType);
  } else {
    fields.Text("creativeId", creativeId);
  }
}

// The helium app id of the mediator configuration's "context" text; empty whenever any part is missing.
std::string HeliumAppId(const InitializationConfiguration& configuration) {
  // The lookup goes down one level at a time: mediator map, its "context" text, the JSON object
  // parsed from that text, its "helium" object and last "app_id". A context text of
  // {"helium":{"app_id":"abc"}} gives "abc".
  const auto mediator = configuration.GetConfig<Core::Util::LooseMapPtr>(InitializationConfiguration::ConfigKeys::QadeMediator, nullptr);
  if (!mediator) return {};
  const sys::Object* context = mediator->Find("context");
  // The context is expected as JSON text inside the map, not as a nested map. The pointer refers
  // to the value held by the mediator map, so that map has to stay alive until the text is parsed
  // below.
  const std::string* contextText = context != nullptr ? context->As<std::string>() : nullptr;
  if (contextText == nullptr) return {};
  const Core::Util::LooseMapPtr contextObject = AdJson::ReadObject(std::string_view(*contextText));
  // Text that yields no JSON object ends the lookup here with an empty id, so a malformed context
  // does not stop the initializedConfig event from being queued.
  if (!contextObject) return {};
  const Core::Util::LooseMapPtr helium = Util::CollectionUtil::GetDictionary(*contextObject, "helium", nullptr);
  // A "helium" object without "app_id" falls back to the empty default, the same answer as for a
  // missing object.
  return helium ? Util::CollectionUtil::GetString(*helium, "app_id", "") : std::string();
}

}  // namespace

// The one way from the catalogue to the queue. Callers pass a line item when the event should take
// its fields from it, and leave it out when they write the slot name and impression id themselves.
void ReportService::Queue(const std::string& type, const ReportFields& fields, bool shouldFlush, const LineItem* lineItem) {
  // ReportEvent here is the member function, which hides the struct of the same name inside the
  // class. That is why the struct is made through the Event alias.
  ReportEvent(std::make_shared<Event>(type, fields.Map(), lineItem), shouldFlush);
}

// The mediator comes from the argument here, while the other reports with an "sdk.mediator" field
// ask the runner. The GDPR flag is sent as the number 1 or 0, not as a boolean.
void ReportService::ReportInitialized(bool isSubjectToGdpr, const Text& mediator) {
  Queue("initialized",
        ReportFields().Text("sdk.mediator", mediator).Text("sdk.version", SdkVersion()).Text("app.version", AppVersion())
            .Int("gdpr.status", isSubjectToGdpr ? 1 : 0),
        kNoFlush);
}

void ReportService::ReportInitializedDetails(const Text& deviceDetails, const Text& countryCode, const Text& ulmExperiments,
                                             const Text& advertiserId, const Text& attStatus) {
  // Some keys differ from the parameter names: the advertiser id goes out as "udid", the tracking
  // status as "ad.tracking.status" and the experiments as "qade.experiment", a key that
  // ReportFailedLoadUlmExperiment uses too.
  Queue("initializedDetails",
        ReportFields().Text("device.make.model", deviceDetails).Text("country", countryCode)
            .Text("qade.experiment", ulmExperiments).Text("udid", advertiserId).Text("ad.tracking.status", attStatus),
        kNoFlush);
}

void ReportService::ReportNetworksInitialized(const Text& initializedNetworks, std::int64_t duration,
                                              const Text& heliumSessionId) {
  ReportFields fields;
  // The calls are chained in wire order, so a new field belongs at the place where the server
  // should see it.
  fields.Long("duration", duration).Text("sdk.mediator", Mediator()).Text("networkSDKs", initializedNetworks)
      .Text("app.version", AppVersion());
  // The session id is left out altogether, not sent as null, unless the mediator is Chartboost and
  // the id has text. NetworkCounts below differs: it writes the key in every case.
  if (MediatorIsChartboost() && heliumSessionId && !heliumSessionId->empty()) fields.Text("helium.session_id", heliumSessionId);
  Queue("networksInitialized", fields, kNoFlush);
}

namespace {

// Builds the common fields of the failed, skipped and incomplete reports, which differ only in
// event type and in the two keys passed in. A call from ReportNetworksFailed with count 2 starts
// with "partner.failure" and then "failed.count" 2. A change to the order here changes all three
// events.
ReportFields NetworkCounts(const char* infoKey, const std::optional<std::string>& networksInfo, const char* countKey,
                           std::int32_t count, const std::optional<std::string>& heliumSessionId) {
  ReportFields fields;
  fields.Text(infoKey, networksInfo).Int(countKey, count).Text("sdk.mediator", Mediator()).Text("app.version", AppVersion())
      .Text("helium.session_id", heliumSessionId).Text("sdk.version", SdkVersion());
  return fields;
}

}  // namespace

void ReportService::ReportNetworksFailed(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId) {
  Queue("networks_failed", NetworkCounts("partner.failure", networksInfo, "failed.count", count, heliumSessionId), kNoFlush);
}

void ReportService::ReportNetworksSkipped(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId) {
  Queue("networks_skipped", NetworkCounts("partner.skipped", networksInfo, "skipped.count", count, heliumSessionId), kNoFlush);
}

void ReportService::ReportNetworksIncomplete(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId) {
  // The count key is "in_progress.count" here, so it does not follow the "partner.incomplete"
  // wording of the info key. Keep the two apart when editing.
  Queue("networks_incomplete", NetworkCounts("partner.incomplete", networksInfo, "in_progress.count", count, heliumSessionId),
        kNoFlush);
}

void ReportService::ReportMobileSessionStart() {
  // Asks for an upload at once, so the session start does not wait for the flush timer.
  Queue("mobileSessionStart",
        ReportFields().Text("app.version", AppVersion()).Text("stavoVersion", ClientParameters::Instance().StavoVersion), kFlush);
}

void ReportService::ReportConsent(const LineItem* lineItem, Core::Util::LooseMapPtr param) {
  // The caller's map supplies the event's own fields, and no key is checked or added here. The
  // line item is handed to the event separately.
  Queue("gdpr_consent", ReportFields(std::move(param)), kFlush, lineItem);
}

void ReportService::ReportImpression(const LineItem* lineItem, const Text& networkType, std::int64_t cachedMs) {
  // The cached time is written even when it is 0, unlike in ReportImpressionDetails and
  // ReportImpressionSurfaced, which leave out values that are not positive.
  Queue("impression", ReportFields().Text("networkType", networkType).Long("cachedMs", cachedMs), kFlush, lineItem);
  // The tracking URLs do not travel with the event. They are pinged during this call, even if the
  // event itself still waits in memory for Start.
  PingTrackingUrls(lineItem);
}

void ReportService::ReportImpressionDetails(const Text& impressionId, const Text& networkLineItemId,
                                            const Text& networkLineItemName, double revenue, const Text& networkRequestId,
                                            const Text& networkType, std::int64_t cachedMs, const Text& creativeId) {
  // This overload has no line item, so it neither pings tracking URLs nor takes fields from one;
  // the impression id must come from the caller. Revenue is written as a number in every case, so
  // 0 is sent as 0.
  ReportFields fields;
  fields.Text("impressionId", impressionId).Text("networkRequestId", networkRequestId).Text("networkType", networkType)
      .Double("revenue", revenue);
  // Zero or a negative time leaves the key out: 1500 is sent as "cachedMs" 1500, while 0 adds
  // nothing.
  if (cachedMs > 0) fields.Long("cachedMs", cachedMs);
  AddNetworkLineItem(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
  Queue("impression_details", fields, kFlush);
}

void ReportService::ReportImpressionDetails(const LineItem* lineItem, const ICreativeAdapter* adapter,
                                            const Text& networkType, std::int64_t cachedMs) {
  // Turns an absent text into an empty one, so the ids taken from the line item and the adapter
  // reach the server as "" and not as null. The network type bypasses this step and may still be
  // null.
  const auto orEmpty = [](const Text& text) { return text.value_or(std::string()); };
  // The first argument is a std::string on both branches, so overload resolution picks the text
  // version and the method does not call itself. Without an adapter the revenue becomes 0.0, which
  // that version still writes. Line item and adapter are tested separately, so either one may be
  // null.
  ReportImpressionDetails(lineItem != nullptr ? orEmpty(lineItem->ImpressionId) : std::string(),
                          adapter != nullptr ? orEmpty(adapter->NetworkLineItemId()) : std::string(),
                          adapter != nullptr ? orEmpty(adapter->NetworkLineItemName()) : std::string(),
                          adapter != nullptr ? adapter->GetPublisherRevenue().value_or(0.0) : 0.0,
                          adapter != nullptr ? orEmpty(adapter->NetworkRequestId()) : std::string(), networkType,
                          cachedMs, adapter != nullptr ? orEmpty(adapter->GetCreativeId()) : std::string());
}

void ReportService::ReportImpressionSurfaced(const LineItem* lineItem, const Text& networkType, const Text& surfaceName,
                                             std::int64_t cachedMs) {
  ReportFields fields;
  fields.Text("networkType", networkType).Text("surfaceName", surfaceName);
  // The same rule as in ReportImpressionDetails: only a positive cached time is sent.
  if (cachedMs > 0) fields.Long("cachedMs", cachedMs);
  Queue("impression_surfaced", fields, kFlush, lineItem);
  // ReportImpression pings as well, so a caller that makes both reports for one line item asks for
  // two rounds of pings.
  PingTrackingUrls(lineItem);
}

void ReportService::ReportImpressionIlrd(const Text& impressionId, const Text& /*adUnitFormat*/,
                                         ICreativeAdapter* creativeAdapter) {
  Text creativeId, adGroupId, adGroupName, precision, country, networkType;
  std::optional<double> revenue;
  // Without an adapter all of these values stay absent and the event is still queued, with the
  // impression id as its only real content.
  if (creativeAdapter != nullptr) {
    creativeId = creativeAdapter->GetCreativeId();
    adGroupId = creativeAdapter->GetAdGroupId();
    adGroupName = creativeAdapter->GetAdGroupName();
    precision = creativeAdapter->GetPrecision();
    country = creativeAdapter->GetCountry();
    networkType = creativeAdapter->GetNetworkType();
    revenue = creativeAdapter->GetRevenue();
  }
  // Puts the creative id in front of the ad group id: "c1" and "g7" become "c1:g7", and with no ad
  // group id the result is "c1:". This has to happen before the fields are built, because the ad
  // group name is appended to the result there, giving "c1:g7:Top" for the name "Top".
  if (creativeId && !creativeId->empty()) adGroupId = *creativeId + ":" + adGroupId.value_or("");
  ReportFields fields;
  // The joined texts keep their colon when a part is missing, so the position of each part stays
  // readable: precision "exact" without a country gives "exact:", and with neither part the value
  // is ":".
  fields.Text("impressionId", impressionId)
      .Text("adGroupId:adGroupName", adGroupId.value_or("") + ":" + adGroupName.value_or(""))
      .Text("precision:country", precision.value_or("") + ":" + country.value_or(""))
      .Text("networkName:adUnitFormat", networkType);
  // Absent, zero and negative revenue all leave the key out, unlike ReportImpressionDetails, which
  // writes its revenue every time.
  if (revenue && *revenue > 0) fields.Double("revenue", *revenue);
  Queue("impression_ilrd", fields, kFlush);
  // Logged once the event is handed to the queue; it says nothing about the upload.
  AdLogger::Info("ReportService ReportImpressionIlrd finished");
}

void ReportService::ReportHiddenImpression(const LineItem* lineItem, std::int64_t creativeLoadTimeMs, LoadStates loadState) {
  // The load state takes the default case of Name here, while ReportRestartLoadAd and
  // ReportAttemptAd ask for lower case. The same state may therefore be spelled differently in
  // these events.
  Queue("hiddenImpression", ReportFields().Long("loadCreativeMs", creativeLoadTimeMs).Name("loadState", loadState), kFlush,
        lineItem);
}

void ReportService::ReportUnfulfilled(const Text& slotName, const Text& impressionId, const Text& causeBitmask,
                                      const Text& providerError) {
  // The cause arrives as finished text and is sent unchanged, unlike the enum causes, whose names
  // are upper-cased on the way.
  Queue("unfulfilled",
        ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId).Text("unfulfilledCause", causeBitmask)
            .Text("lastProviderError", providerError),
        kFlush);
}

void ReportService::ReportUnavailable(const Text& slotName, const Text& impressionId, const AdSlot* adSlot,
                                      Failed::FailedAdCauses cause) {
  // Works from the slot and not from a line item, so the slot name and impression id are passed in
  // and written here. The cause name is sent in upper case.
  Queue("unavailable",
        ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId).Name("cause", cause, NameCase::Upper)
            .SlotResult(adSlot, true),
        kFlush);
}

void ReportService::ReportClick(const LineItem* lineItem, const Text& redirectUrl) {
  const std::string host = config->GetConfig<std::string>(InitializationConfiguration::ConfigKeys::RedirectorHost, "");
  // Clicks that lead to the configured redirector host are not reported here. With host "abc", a
  // URL containing "://abc" is dropped. The test for an empty host matters: without it the search
  // text would be just "://", and every absolute URL would be dropped.
  if (!host.empty() && redirectUrl && !redirectUrl->empty() && redirectUrl->find("://" + host) != std::string::npos) return;
  // Reached without a redirector host too, and for a click whose URL is absent or empty; such a
  // click is still counted.
  Queue("click", ReportFields().Text("url", redirectUrl), kNoFlush, lineItem);
}

void ReportService::ReportClickDetails(const LineItem* lineItem, const Text& networkRequestId, const Text& networkType,
                                       const Text& adGroupId) {
  // The same three fields as banner_expand_details below; only the event type tells the two apart.
  // The redirector test of ReportClick does not apply here.
  Queue("click_details",
        ReportFields().Text("networkRequestId", networkRequestId).Text("networkType", networkType).Text("adGroupId", adGroupId),
        kNoFlush, lineItem);
}

void ReportService::ReportBannerExpandDetails(const LineItem* lineItem, const Text& networkRequestId, const Text& networkType,
                                              const Text& adGroupId) {
  Queue("banner_expand_details",
        ReportFields().Text("networkRequestId", networkRequestId).Text("networkType", networkType).Text("adGroupId", adGroupId),
        kNoFlush, lineItem);
}

void ReportService::ReportEnableRotation(const Text& slotName, std::int32_t startCount, double pauseMs) {
  Queue("enableRotation", ReportFields().Text("adSlotName", slotName).Int("startCount", startCount).Double("pauseMs", pauseMs),
        kNoFlush);
}

void ReportService::ReportDisableRotation(const Text& slotName, const Text& requestId, const AdSlot* adResult,
                                          std::int32_t impressionCount, double rotationMs) {
  // Shares its field order with ReportStoppedRotation, which adds the cause before the slot
  // result. Both identify the rotation by request id and slot name, with no line item involved.
  Queue("disableRotation",
        ReportFields().Text("requestId", requestId).Text("adSlotName", slotName).Int("impressionCount", impressionCount)
            .Double("rotationMs", rotationMs).SlotResult(adResult, true),
        kNoFlush);
}

void ReportService::ReportStoppedRotation(const Text& slotName, const Text& requestId, const AdSlot* adResult,
                                          Failed::RotationStoppedCause cause, std::int32_t impressionCount, double rotationMs) {
  Queue("stoppedRotation",
        ReportFields().Text("requestId", requestId).Text("adSlotName", slotName).Int("impressionCount", impressionCount)
            .Double("rotationMs", rotationMs).Name("cause", cause, NameCase::Upper).SlotResult(adResult, true),
        kNoFlush);
}

void ReportService::ReportStop(const LineItem* lineItem, std::int64_t positionInSeconds, std::int64_t remainingInSeconds) {
  // Both values are in seconds although the keys do not say so, and the playback position goes out
  // as "duration". The two activity reports with a position use that key in the same way.
  Queue("stop", ReportFields().Long("duration", positionInSeconds).Long("remaining", remainingInSeconds), kNoFlush, lineItem);
}

void ReportService::ReportQuartile(const LineItem* lineItem, std::int32_t quartile) {
  // The quartile is the index into this table, so the order is part of the contract: 0 is "start",
  // 2 is "midpoint" and 4 is "complete".
  static constexpr std::array<const char*, 5> kTypes{"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"};
  // The range test comes before the cast to an unsigned index, so a negative number or one above 4
  // never reaches the array and gives an empty type instead.
  const std::string type = quartile >= 0 && quartile < static_cast<std::int32_t>(kTypes.size())
                               ? kTypes[static_cast<std::size_t>(quartile)]
                               : "";
  Queue(type, ReportFields(), kNoFlush, lineItem);
}

void ReportService::ReportClientAuction(const Text& adSlotNames, const Text& impressionId, std::int32_t auctionSize,
                                        std::int32_t loadedItemsSize, const Text& previousImpressionId) {
  // The slot names arrive already joined into one text; this method does not call
  // BuildSlotNameString.
  Queue("clientAuction",
        ReportFields().Text("adSlotNames", adSlotNames).Text("impressionId", impressionId).Int("size", auctionSize)
            .Int("loadedItemsSize", loadedItemsSize).Text("previousImpressionId", previousImpressionId),
        kNoFlush);
}

void ReportService::ReportClientAuctionResult(const Text& winningAdSlotName, const Text& impressionId,
                                              const Text& secondAdSlotName, const Text& winningReason,
                                              std::int32_t loadedItemsSize, double secondBid) {
  // The second bid is sent as text and not as a number. The invariant format keeps the decimal
  // point independent of the device's locale.
  Queue("clientAuctionResult",
        ReportFields().Text("winningAdSlotName", winningAdSlotName).Text("impressionId", impressionId)
            .Text("secondAdSlotName", secondAdSlotName).Text("winningReason", winningReason)
            .Int("loadedItemsSize", loadedItemsSize).Text("secondBid", sys::ToInvariantString(secondBid)),
        kNoFlush);
}

void ReportService::ReportPrompted(const LineItem* lineItem, const Text& surfaceName) {
  Queue("prompted", ReportFields().Text("surfaceName", surfaceName), kNoFlush, lineItem);
}

void ReportService::ReportPromptAccept(const LineItem* lineItem, const Text& surfaceName) {
  Queue("prompt_accept", ReportFields().Text("surfaceName", surfaceName), kNoFlush, lineItem);
}

void ReportService::ReportSurfaced(const LineItem* lineItem, const Text& surfaceName) {
  Queue("surfaced", ReportFields().Text("surfaceName", surfaceName), kNoFlush, lineItem);
}

void ReportService::ReportSurfaceClick(const LineItem* lineItem, const Text& surfaceName) {
  Queue("surface_click", ReportFields().Text("surfaceName", surfaceName), kNoFlush, lineItem);
}

void ReportService::ReportActivityStarted(const LineItem* lineItem) {
  // The line item's fields are written into the map here, so none is passed to Queue. The other
  // activity reports that have a line item let the event take the fields from it.
  Queue("activity_started", ReportFields().LineItemFields(lineItem, true), kNoFlush);
}

void ReportService::ReportActivityStopTime(const LineItem* lineItem, std::int64_t positionInSeconds) {
  Queue("activity_stop_time", ReportFields().Long("duration", positionInSeconds), kNoFlush, lineItem);
}

void ReportService::ReportActivityCancelDialog(const LineItem* lineItem, std::int64_t positionInSeconds, bool confirmed) {
  // The answer is sent as the number 1 or 0, not through Bool as most other flags are.
  Queue("activity_cancel_dialog", ReportFields().Long("duration", positionInSeconds).Int("confirmed", confirmed ? 1 : 0),
        kNoFlush, lineItem);
}

void ReportService::ReportActivityRewardValidationStarted(const Text& slotName, const Text& impressionId) {
  // Slot name and impression id come as plain texts, so a validation can be reported without a
  // line item at hand.
  Queue("activity_reward_validation_started", ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId),
        kNoFlush);
}

void ReportService::ReportActivityRewardValidationSuccess(const Text& slotName, const Text& impressionId) {
  Queue("activity_reward_validation_success", ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId),
        kNoFlush);
}

void ReportService::ReportActivityRewardValidationFailed(const Text& slotName, const Text& impressionId) {
  // Only the failed validation asks for an upload at once; the started and successful ones wait
  // for the next cycle.
  Queue("activity_reward_validation_failed", ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId),
        kFlush);
}

void ReportService::ReportActivityClientComplete(const LineItem* lineItem) {
  // The event has no fields of its own; the type and the line item are the whole message.
  Queue("activity_client_complete", ReportFields(), kNoFlush, lineItem);
}

void ReportService::ReportIncentivizedCreditNotify(const Text& slotName, std::int32_t notifyCount, bool retryLimit,
                                                   bool hasDelegate) {
  Queue("incentivizedCreditNotify",
        ReportFields().Text("adSlotName", slotName).Int("notifyCount", notifyCount).Bool("retryLimit", retryLimit)
            .Bool("hasDelegate", hasDelegate),
        kNoFlush);
}

void ReportService::ReportIncentivizedCreditProcessed(const Text& slotName, const Text& impressionId, const Text& surfaceName) {
  Queue("incentivizedCreditProcessed",
        ReportFields().Text("adSlotName", slotName).Text("impressionId", impressionId).Text("surfaceName", surfaceName),
        kNoFlush);
}

namespace {

// Builds the common part of the completed and failed selections, so both start with the same keys
// in the same order. For the slots "a" and "b" it writes "adSlotNames" as "a b" and "slotCount" as
// 2; an empty list gives an empty text and 0. The preparation time goes out as
// "prepareSelectAdsMs".
ReportFields SelectAdsTimings(const std::vector<std::string>& slotNames, const std::optional<std::string>& requestId,
                              std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs, std::int64_t prepareMs) {
  ReportFields fields;
  fields.Text("adSlotNames", ReportService::BuildSlotNameString(&slotNames)).Text("requestId", requestId)
      .Int("slotCount", static_cast<std::int32_t>(slotNames.size())).Long("durationMs", durationMs)
      .Long("selectAdsMs", selectAdsMs).Long("authMs", authMs).Long("prepareSelectAdsMs", prepareMs);
  return fields;
}

}  // namespace

void ReportService::ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const Text& requestId,
                                             std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                             std::int64_t prepareMs, std::int64_t cachedResultDuration) {
  ReportFields fields = SelectAdsTimings(slotNames, requestId, durationMs, selectAdsMs, authMs, prepareMs);
  // Appended after the shared part, so the extra field closes the event.
  fields.Long("cachedResultDuration", cachedResultDuration);
  Queue("selectAdsCompleted", fields, kNoFlush);
}

void ReportService::ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const Text& requestId,
                                          std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                          std::int64_t prepareMs, const Text& cause, const Text& message) {
  ReportFields fields = SelectAdsTimings(slotNames, requestId, durationMs, selectAdsMs, authMs, prepareMs);
  // The cause is caller's text and keeps its case, unlike the enum causes of the load reports.
  fields.Text("cause", cause).Text("message", message);
  Queue("selectAdsFailed", fields, kNoFlush);
}

void ReportService::ReportLoadAd(const Text& slotName, LineItem::AdSlotType adSlotType, const Text& requestId, bool isPrecache,
                                 std::optional<std::int64_t> bannerAdSize) {
  ReportFields fields;
  // The SDK version goes out as "client.version" in this event, whereas the initialization and
  // network reports use "sdk.version".
  fields.Text("client.version", SdkVersion()).Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower)
      .Text("requestId", requestId).Bool("isPrecache", isPrecache);
  // The size is sent only when it is present and positive, so an event for another ad format has
  // no "bannerSize" key at all.
  if (bannerAdSize && *bannerAdSize > 0) fields.Long("bannerSize", *bannerAdSize);
  Queue("loadAd", fields, kNoFlush);
}

void ReportService::ReportLoadLineItem(const LineItem* lineItem, std::int64_t startMs, std::int64_t lineItemsAttempted) {
  Queue("loadLineItem", ReportFields().Long("startMs", startMs).Long("lineItemsAttempted", lineItemsAttempted), kNoFlush,
        lineItem);
}

void ReportService::ReportRestartLoadAd(const LineItem* ad, const Text& slotName, LineItem::AdSlotType adSlotType,
                                        LoadStates loadState, std::int64_t precacheMs) {
  // The slot name and type come from the arguments and not from the ad. The ad's fields are added
  // to the map last, which is why Queue gets no line item.
  Queue("restartLoadAd",
        ReportFields().Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower)
            .Name("loadState", loadState, NameCase::Lower).Long("precacheMs", precacheMs).LineItemFields(ad, false),
        kNoFlush);
}

namespace {

// The common part of failedLoadAd and continueLoadingAd. Enum names are cased by role: causes in
// upper case, slot type and states in lower case. The number of creatives tried is sent under the
// key "lineItemsAttempted".
ReportFields LoadOutcome(const std::optional<std::string>& slotName, LineItem::AdSlotType adSlotType, bool isPrecache,
                         std::int64_t loadMs, Failed::FailedLoadAdCauses cause, const std::optional<std::string>& message,
                         std::int64_t creativesAttempted, Failed::DisplayStates displayState,
                         Failed::RestartStates restartState) {
  ReportFields fields;
  fields.Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower).Bool("isPrecache", isPrecache)
      .Long("loadMs", loadMs).Name("cause", cause, NameCase::Upper).Text("message", message)
      .Long("lineItemsAttempted", creativesAttempted).Name("displayState", displayState, NameCase::Lower)
      .Name("restartState", restartState, NameCase::Lower);
  return fields;
}

}  // namespace

void ReportService::ReportFailedLoadAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                                       bool isPrecache, std::int64_t loadMs, Failed::FailedLoadAdCauses cause,
                                       const Text& message, std::int64_t creativesAttempted, DisplayStates displayState,
                                       RestartStates restartState, const Text& lastProviderError) {
  ReportFields fields =
      LoadOutcome(slotName, adSlotType, isPrecache, loadMs, cause, message, creativesAttempted, displayState, restartState);
  // The provider error comes between the shared part and the slot result; keep this order, as the
  // chain is the wire order.
  fields.Text("lastProviderError", lastProviderError).SlotResult(adResult, true);
  Queue("failedLoadAd", fields, kNoFlush);
}

void ReportService::ReportContinueLoadAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                                         bool isPrecache, std::int64_t loadMs, Failed::FailedLoadAdCauses cause,
                                         const Text& message, std::int64_t creativesAttempted, DisplayStates displayState,
                                         RestartStates restartState, bool firstReport) {
  ReportFields fields =
      LoadOutcome(slotName, adSlotType, isPrecache, loadMs, cause, message, creativesAttempted, displayState, restartState);
  // The one report that passes false to SlotResult; the others that add a slot result pass true.
  fields.Bool("firstReport", firstReport).SlotResult(adResult, false);
  Queue("continueLoadingAd", fields, kNoFlush);
}

void ReportService::ReportFailedLoadLineItem(const Text& slotName, const Text& requestId, const LineItem* ad,
                                             std::int64_t loadCreativeMs, Failed::FailedLoadLineItemCauses cause,
                                             const Text& message) {
  // The name is upper-cased before the message is joined to it, so the provider's own text keeps
  // its case.
  std::string causeText = ReportFields::InCase(sys::EnumNames<Failed::FailedLoadLineItemCauses>::Name(cause), NameCase::Upper);
  // Only this cause carries the message as well: "no fill" makes the text end in ":no fill", and
  // an absent message leaves just the colon. The message is also sent under its own key, whatever
  // the cause.
  if (cause == Failed::FailedLoadLineItemCauses::Provider_Failed) causeText += ":" + message.value_or("");
  Queue("failedLoadLineItem",
        ReportFields().Text("adSlotName", slotName).Text("requestId", requestId).Long("loadCreativeMs", loadCreativeMs)
            .Text("message", message).Text("cause", causeText),
        kNoFlush, ad);
}

void ReportService::ReportLoadedAd(const LineItem* lineItem, bool isPrecache, bool isReuse, std::int64_t loadMs,
                                   std::int64_t loadCreativeMs, std::int64_t creativesAttempted, DisplayStates displayState,
                                   RestartStates restartState) {
  // As in LoadOutcome, the creatives tried go out as "lineItemsAttempted", so the loaded and
  // failed events can be compared by the same key.
  Queue("loadedAd",
        ReportFields().Bool("isPrecache", isPrecache).Bool("isReuse", isReuse).Long("loadMs", loadMs)
            .Long("loadCreativeMs", loadCreativeMs).Long("lineItemsAttempted", creativesAttempted)
            .Name("displayState", displayState, NameCase::Lower).Name("restartState", restartState, NameCase::Lower),
        kNoFlush, lineItem);
}

void ReportService::ReportLoadedAdDetails(const LineItem* lineItem, const Text& requestId, const Text& networkRequestId,
                                          const Text& networkType, const Text& networkLineItemId, double revenue,
                                          std::optional<std::int64_t> bannerAdSize) {
  ReportFields fields;
  // Revenue is sent as text here, and also when it is 0. The "G17" format asks for 17 significant
  // digits, enough to read back exactly the same double; the default format is used for the other
  // amounts sent as text.
  fields.Text("requestId", requestId).Text("networkRequestId", networkRequestId).Text("networkType", networkType)
      .Text("networkLineItemId", networkLineItemId).Text("revenue", sys::ToInvariantString(revenue, "G17"));
  if (bannerAdSize && *bannerAdSize > 0) fields.Long("bannerSize", *bannerAdSize);
  Queue("loadedAdDetails", fields, kNoFlush, lineItem);
}

void ReportService::ReportInitializedConfig(const InitializationConfiguration& configuration) {
  // There are only two answers: any implementation other than StavoQade is reported as "Native".
  const bool stavoQade = configuration.Type() == InitializationConfiguration::Implementation::StavoQade;
  // The configuration is searched for an app id only when the mediator is Chartboost. Otherwise
  // "mediatorConfig" is an empty text and not null, the same value as for a Chartboost setup
  // without an app id.
  Queue("initializedConfig",
        ReportFields().Text("sdk.mediator", Mediator()).Text("sdk.version", SdkVersion())
            .Text("implementation", std::string(stavoQade ? "StavoQade" : "Native")).Text("configuration", configuration.Name())
            .Text("mediatorConfig", MediatorIsChartboost() ? HeliumAppId(configuration) : std::string()),
        kNoFlush);
}

void ReportService::ReportHeliumAuctionResult(const LineItem* lineItem, const Text& networkLineItemId,
                                              const Text& networkLineItemName, const Text& auctionId,
                                              std::optional<double> publisherRevenue, const Text& networkNameAndAdFormat) {
  ReportFields fields;
  // The revenue is scaled to millionths before it becomes text, so 0.0025 is sent as 2500. An
  // absent revenue is sent as 0 and cannot be told from a real zero.
  fields.Text("heliumAuctionId", auctionId).Text("networkName:adUnitFormat", networkNameAndAdFormat)
      .Text("networkLineItemId", networkLineItemId)
      .Text("publisherRev", sys::ToInvariantString(publisherRevenue.value_or(0) * 1'000'000));
  // Written without asking for the mediator, unlike AddNetworkLineItem, since this report is about
  // a helium auction in any case.
  fields.HeliumLineItem(networkLineItemId, networkLineItemName, networkNameAndAdFormat);
  // The line item gives only its slot name and impression id. It is therefore not passed to Queue,
  // and without one both keys are missing instead of null.
  if (lineItem != nullptr) fields.Text("adSlotName", lineItem->AdSlotName).Text("impressionId", lineItem->ImpressionId);
  Queue("auction_results", fields, kNoFlush);
}

void ReportService::ReportAttemptAd(const Text& slotName, LineItem::AdSlotType adSlotType, const Text& networkLineItemId,
                                    const Text& networkLineItemName, LoadStates loadState, std::int64_t precacheMs,
                                    std::int32_t rotationCount, const Text& impressionId, const Text& networkType,
                                    const Text& creativeId) {
  ReportFields fields;
  fields.Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower)
      .Name("loadState", loadState, NameCase::Lower).Long("precacheMs", precacheMs).Int("rotationCount", rotationCount)
      .Text("impressionId", impressionId).Text("networkType", networkType);
  // Depending on the mediator, this adds either the network line item or the creative id, so the
  // unused arguments do not appear in the event.
  AddNetworkLineItem(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
  Queue("attemptAd", fields, kNoFlush);
}

void ReportService::ReportSkippedAd(const Text& slotName, LineItem::AdSlotType adSlotType) {
  Queue("skippedAd", ReportFields().Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower), kNoFlush);
}

void ReportService::ReportDiscardedAd(const LineItem* ad, std::int64_t cachedMs, Failed::DiscardCauses cause) {
  // The slot is known only through the ad that was cached, so the event relies on the line item
  // for it; the fields here add how long the ad was kept and why it was dropped.
  Queue("discardedAd", ReportFields().Long("cachedMs", cachedMs).Name("cause", cause, NameCase::Upper), kNoFlush, ad);
}

void ReportService::ReportFailedAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                                   const Text& surfaceName, std::int64_t attemptMs, std::int32_t rotationCount,
                                   Failed::FailedAdCauses cause, const Text& message, std::int64_t showCreativeMs) {
  // The general report of a failed show, built from the slot because there may be no ad to name.
  // It waits for the next cycle, while ReportFailedAdDetails, which carries the network's side,
  // asks for an upload.
  Queue("failedAd",
        ReportFields().Text("adSlotName", slotName).Name("adSlotType", adSlotType, NameCase::Lower)
            .Text("surfaceName", surfaceName).Long("attemptMs", attemptMs).Int("rotationCount", rotationCount)
            .Name("cause", cause, NameCase::Upper).Text("message", message).Long("showCreativeMs", showCreativeMs)
            .SlotResult(adResult, true),
        kNoFlush);
}

void ReportService::ReportFailedAdDetails(const Text& impressionId, const Text& networkLineItemId,
                                          const Text& networkLineItemName, std::optional<double> revenue,
                                          const Text& networkRequestId, const Text& networkType, std::int64_t cachedMs,
                                          const Text& creativeId) {
  ReportFields fields;
  fields.Text("impressionId", impressionId).Text("networkRequestId", networkRequestId).Text("networkType", networkType);
  // Only positive revenue is sent, and as text, whereas ReportImpressionDetails sends a number and
  // also sends 0. A reader of both events has to accept both forms.
  if (revenue && *revenue > 0) fields.Text("revenue", sys::ToInvariantString(*revenue));
  if (cachedMs > 0) fields.Long("cachedMs", cachedMs);
  AddNetworkLineItem(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
  // The flush runs a cycle over the stored events, so a failedAd event stored earlier and still
  // waiting there need not wait for the timer either.
  Queue("failedAdDetails", fields, kFlush);
}

void ReportService::ReportDismissedAd(const LineItem* lineItem, std::int64_t displayMs) {
  Queue("dismissedAd", ReportFields().Long("displayMs", displayMs), kNoFlush, lineItem);
}

void ReportService::ReportDisplayedAd(const LineItem* lineItem, std::int64_t attemptMs, std::int64_t showCreativeMs,
                                      std::int32_t rotationCount) {
  Queue("displayedAd",
        ReportFields().Long("attemptMs", attemptMs).Long("showCreativeMs", showCreativeMs).Int("rotationCount", rotationCount),
        kNoFlush, lineItem);
}

void ReportService::ReportBackgroundedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t loadMs,
                                         std::int64_t displayMs, std::int64_t backgroundMs) {
  // Three separate times: loading, display and the time in the background. ReportResumedAd repeats
  // the display state and background time and adds whether the ad was cancelled.
  Queue("backgroundedAd",
        ReportFields().Name("displayState", displayState, NameCase::Lower).Long("loadMs", loadMs).Long("displayMs", displayMs)
            .Long("backgroundMs", backgroundMs),
        kNoFlush, lineItem);
}

void ReportService::ReportResumedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t backgroundMs,
                                    bool cancelled) {
  Queue("resumedAd",
        ReportFields().Name("displayState", displayState, NameCase::Lower).Bool("cancelled", cancelled)
            .Long("backgroundMs", backgroundMs),
        kNoFlush, lineItem);
}

void ReportService::ReportShowLineItem(const LineItem* lineItem, std::int64_t startMs) {
  Queue("showLineItem", ReportFields().Long("startMs", startMs), kNoFlush, lineItem);
}

void ReportService::ReportFailedLoadUlmExperiment(const Text& experiment, const Text& variant, const Text& message) {
  // Queued without a line item, as an experiment belongs to no single ad. The experiment key is
  // the same as in initializedDetails, and the variant has a key of its own.
  Queue("failedLoadULMExperiment",
        ReportFields().Text("qade.experiment", experiment).Text("qade.experiment.variant", variant).Text("message", message),
        kNoFlush);
}

void ReportService::ReportCustom(const LineItem* lineItem, const std::string& type, Core::Util::LooseMapPtr customFields) {
  // Type and fields are the caller's and are not checked against the catalogue, so a type used
  // above would look like that event to the server. It never asks for an immediate upload.
  Queue(type, ReportFields(std::move(customFields)), kNoFlush, lineItem);
}

std::string ReportService::BuildSlotNameString(const std::vector<std::string>* slotNames) {
  // Accepts a null list, which gives the same empty text as a list with no names.
  if (slotNames == nullptr) return {};
  std::string joined;
  for (std::size_t index = 0; index < slotNames->size(); ++index) {
    // The blank goes in front of every name but the first, so there is none at either end: "a",
    // "b" and "c" give "a b c".
    if (index > 0) joined += ' ';
    joined += (*slotNames)[index];
  }
  return joined;
}

void ReportService::PingTrackingUrls(const LineItem* lineItem) {
  // The null test sits here because ReportImpression and ReportImpressionSurfaced pass their line
  // item on unchecked. Their event is already queued by then, so a missing line item costs only
  // the pings.
  if (lineItem == nullptr) {
    AdLogger::Warning("ReportService PingTrackingUrls: LineItem is null.");
    return;
  }
  IAdEngineFacade* facade = IAdEngineFacade::Current();
  // The list is a temporary built from the line item's URLs and ends with this statement. The
  // facade may not exist, and then a null host is passed on instead of reading through a null
  // pointer.
  TrackingUrlList(lineItem->TrackingUrls).PingUrls(facade != nullptr ? &facade->RoutineHost() : nullptr);
}

}  // namespace Qalvi::QADE
