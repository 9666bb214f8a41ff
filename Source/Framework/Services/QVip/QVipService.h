#pragma once
// The VIP profile service as a framework service. No start-up tier registers it; starting it loads the
// event tracker and the messaging service when nobody registered them.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/QVip/IQVipService.h"
#include "Source/Framework/Services/QVip/QVipServiceInternal.h"

namespace TovelGames::Framework::Services::QVip {

class QVipService final : public Core::AbstractService, public IQVipService {
 public:
  QVipService();

  void SendData(const QVipProfile& profile, Callback onSuccess, Callback onFail) override;
  sys::Task<bool> SendDataAsync(const QVipProfile& profile) override;
  void GetConsent(const std::string& email, ConsentCallback onSuccess, Callback onFail) override;
  sys::Task<std::optional<ConsentData>> GetConsentAsync(const std::string& email) override;
  void SendOptOuts(bool optOut, Callback onSuccess, Callback onFail) override;
  sys::Task<bool> SendOptOutsAsync(bool optOut) override;

  // TVException 60400004 without a registered analytics service.
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_analyticsService}; }

 private:
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  std::shared_ptr<QTrack::IQTrackService> _qTrackService;
  std::shared_ptr<QMessaging::IQMessagingService> _qMessagingService;
  std::shared_ptr<QVipServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::QVip
