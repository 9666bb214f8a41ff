#pragma once
// Runs the VIP calls over the event tracker and the messaging service. A chain in flight keeps the
// internal alive until its last callback has run.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/QMessaging/IQMessagingService.h"
#include "Source/Framework/Services/QTrack/IQTrackService.h"
#include "Source/Framework/Services/QVip/IQVipService.h"

namespace TovelGames::Framework::Services::QVip {

class QVipServiceInternal final : public std::enable_shared_from_this<QVipServiceInternal> {
 public:
  using Callback = IQVipService::Callback;
  using ConsentData = IQVipService::ConsentData;

  void SetAnalyticsService(std::shared_ptr<Analytics::IAnalyticsService> service) {
    _analyticsService = std::move(service);
  }
  void SetQTrackService(std::shared_ptr<QTrack::IQTrackService> service) { _qTrackService = std::move(service); }
  void SetQMessagingService(std::shared_ptr<QMessaging::IQMessagingService> service) {
    _qMessagingService = std::move(service);
  }

  void Initialize() const { Validate(); }
  // TVException 60400004 without a registered analytics service.
  void Validate() const;

  // Each operation throws TVException 60400004 while the tracker or messaging link is missing (before
  // the service started), rather than calling through an empty link.

  void SendData(const QVipProfile& profile, Callback onSuccess, Callback onFail);
  sys::Task<bool> SendDataAsync(const QVipProfile& profile);
  void GetConsent(const std::string& email, IQVipService::ConsentCallback onSuccess, Callback onFail);
  sys::Task<std::optional<ConsentData>> GetConsentAsync(const std::string& email);
  void SendOptOuts(bool optOut, Callback onSuccess, Callback onFail);
  sys::Task<bool> SendOptOutsAsync(bool optOut);

 private:
  void RequireLinks() const;
  void AssociatePhoneNumber(const QVipProfile& profile, Callback onSuccess, Callback onFail);
  void RegisterEmail(const QVipProfile& profile, Callback onSuccess, Callback onFail);

  std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
  std::shared_ptr<QTrack::IQTrackService> _qTrackService;
  std::shared_ptr<QMessaging::IQMessagingService> _qMessagingService;
  Core::Logging::Logger& _logger = Core::Logging::Logger::Factory::Create<QVipServiceInternal>();
};

}  // namespace TovelGames::Framework::Services::QVip
