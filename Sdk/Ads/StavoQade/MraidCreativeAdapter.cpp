/*
 * Acts on the messages of a rich creative: the base class finds the adapter a message is meant for
 * and calls one of these hooks, which passes the fields to the report service, the line item's
 * reward credit or a verification request. The report hooks do nothing without fields or a report
 * service. An adapter has to come from Create, which also obtains the peer and enters the adapter
 * in the registry; without that no message reaches it.
 */
#include "Sdk/Ads/StavoQade/MraidCreativeAdapter.h"

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/LineItemString.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/RewardGrantVerificationRequest.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {

using Util::CollectionUtil::GetInt;
using Util::CollectionUtil::GetLong;
using Util::CollectionUtil::GetString;

std::shared_ptr<MraidCreativeAdapter> MraidCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   Delegate creativeAdapterDelegate,
                                                                   std::shared_ptr<ReportService> reportService,
                                                                   RichPlacementType placementType) {
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<MraidCreativeAdapter> adapter(
      new MraidCreativeAdapter(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)));
  // The line item is read back from the adapter because the lineItem argument was moved from just
  // above and is empty by now.
  Register(adapter, StavoQadeNativeInterface::CreateMraidCreativeAdapter(
                        BuildLineItemString(adapter->GetLineItem().get()), sys::EnumNames<RichPlacementType>::Name(placementType)));
  return adapter;
}

void MraidCreativeAdapter::Report(const Fields& fields) {
  if (!fields || !GetReportService()) return;
  const std::string eventType = GetString(*fields, "eventType", "");
  // The name is copied out before it is removed, and the removal changes the shared map itself.
  // With eventType "open" and x 1 in the fields, the service gets the event "open" and a map
  // holding just x.
  fields->Remove("eventType");
  GetReportService()->ReportCustom(GetLineItem().get(), eventType, fields);
}

void MraidCreativeAdapter::ReportClick(const Fields& fields) {
  if (!fields || !GetReportService()) return;
  GetReportService()->ReportClick(GetLineItem().get(), GetString(*fields, "redirectUrl", ""));
}

void MraidCreativeAdapter::ReportQuartile(const Fields& fields) {
  if (!fields || !GetReportService()) return;
  GetReportService()->ReportQuartile(GetLineItem().get(), GetInt(*fields, "quartile", 0));
}

void MraidCreativeAdapter::ReportConsent(const Fields& fields) {
  if (!fields || !GetReportService()) return;
  GetReportService()->ReportConsent(GetLineItem().get(), fields);
}

void MraidCreativeAdapter::ReportStop(const Fields& fields) {
  if (!fields || !GetReportService()) return;
  GetReportService()->ReportStop(GetLineItem().get(), GetLong(*fields, "positionInSeconds", 0),
                                 GetLong(*fields, "remainingInSeconds", 0));
}

void MraidCreativeAdapter::UpdateIncentivizedCreditPayload(const Fields& fields) {
  if (!fields || !GetLineItem() || !GetLineItem()->IncentivizedCredit) return;
  const std::string payload = GetString(*fields, "payload", "");
  const std::string signature = GetString(*fields, "signature", "");
  // Payload and signature change as a pair: when either is missing or empty, the credit keeps both
  // old values.
  if (payload.empty() || signature.empty()) return;
  GetLineItem()->IncentivizedCredit->updateProviderPayload(payload, signature);
}

// Unlike the other hooks this one goes on without fields, user or credit; whatever is missing is
// handed to the request as none or null.
void MraidCreativeAdapter::VerifyRewardGrant(const Fields& fields) {
  const sys::Object* adUnit = fields ? fields->Find("adUnitId") : nullptr;
  const std::optional<std::string> adUnitId =
      adUnit != nullptr && !adUnit->IsNull() ? std::optional(adUnit->ToString()) : std::nullopt;
  const std::shared_ptr<UserContext> user = FacadeUserContext();
  const std::optional<std::string> playerId = user ? user->PlayerId() : std::nullopt;
  // Neither callback captures the adapter, so an answer that arrives after it is gone touches
  // nothing of it.
  std::make_shared<RewardGrantVerificationRequest>(playerId)->Execute(
      GetLineItem() ? GetLineItem()->IncentivizedCredit : nullptr, adUnitId,
      [] { AdLogger::Trace("Successfully made rewardedAdComplete adEngine server call."); },
      [](const std::optional<std::string>&) {
        AdLogger::Error("MraidCreativeAdapter Failed to make rewardedAdComplete adEngine server call.");
      },
      REWARD_GRANT_RETRY_LIMIT);
}

}  // namespace Qalvi::QADE
