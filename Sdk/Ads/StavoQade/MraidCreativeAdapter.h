#pragma once
// A rich-media (MRAID) creative, drawn by the native platform helper in the given placement. Its peer
// is made, and the adapter registered for its messages, as it is created. Besides the creative's life
// it reports what the creative asks for (custom events, clicks, quartiles, consent, stops), takes a
// new reward payload into the line item's credit and has the server verify a granted reward. Main
// thread.

#include <memory>
#include <utility>

#include "Sdk/Ads/StavoQade/CreativeAdapterType.h"
#include "Sdk/Ads/StavoQade/NativeCreativeAdapter.h"

namespace Qalvi::QADE {

class MraidCreativeAdapter final : public NativeCreativeAdapter {
 public:
  static constexpr int REWARD_GRANT_RETRY_LIMIT = 5;

  static std::shared_ptr<MraidCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate,
                                                      std::shared_ptr<ReportService> reportService,
                                                      RichPlacementType placementType);

  // A custom event named by "eventType" (empty without one), with the other fields.
  void Report(const Fields& fields) override;
  // A click through "redirectUrl".
  void ReportClick(const Fields& fields) override;
  // Quartile "quartile", 0 without one.
  void ReportQuartile(const Fields& fields) override;
  // A consent event with all the fields.
  void ReportConsent(const Fields& fields) override;
  // A stop at "positionInSeconds" with "remainingInSeconds" to go, 0 for either missing.
  void ReportStop(const Fields& fields) override;
  // A non-empty "payload" and "signature" replace the provider payload of the line item's credit.
  void UpdateIncentivizedCreditPayload(const Fields& fields) override;
  // Sends the reward-grant verification for the line item's credit on ad unit "adUnitId"; the answer
  // is only logged.
  void VerifyRewardGrant(const Fields& fields) override;

 private:
  MraidCreativeAdapter(std::shared_ptr<LineItem> lineItem, Delegate creativeAdapterDelegate, std::shared_ptr<ReportService> reportService)
      : NativeCreativeAdapter(std::move(lineItem), std::move(creativeAdapterDelegate), std::move(reportService)) {}
};

}  // namespace Qalvi::QADE
