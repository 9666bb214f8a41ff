#pragma once
// The e-mail messaging channel as a framework service. No start-up tier registers it: a client that
// needs it loads it on demand. It holds no state between calls.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QMessaging/IQMessagingService.h"
#include "Source/Framework/Services/QMessaging/QMessagingServiceInternal.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::QMessaging {

class QMessagingService final : public Core::AbstractService, public IQMessagingService {
 public:
  QMessagingService();

  void SendEmail(const Objects::QMessagingChannelEmail& data, Callback onSuccess, Callback onFail) override;
  void SendEmail(const std::string& email, Callback onSuccess, Callback onFail) override;
  void SendEmail(const std::string& email, std::optional<std::string> locale, Callback onSuccess,
                 Callback onFail) override;
  sys::Task<bool> SendEmailAsync(const Objects::QMessagingChannelEmail& data) override;
  sys::Task<bool> SendEmailAsync(const std::string& email) override;
  sys::Task<bool> SendEmailAsync(const std::string& email, std::optional<std::string> locale) override;
  void GetConsentV2(const std::string& email, DataCallback<ConsentData> onSuccess, Callback onFail) override;
  sys::Task<std::optional<ConsentData>> GetConsentV2Async(const std::string& email) override;
  void SendOptOuts(bool optOut, DataCallback<OptOutsData> onSuccess, Callback onFail) override;
  sys::Task<std::optional<OptOutsData>> SendOptOutsAsync(bool optOut) override;

  // Takes the Qid service, the token proxy and the gateway (loading each when none is registered) and
  // validates the links: TVException 60400004 or 60400005.
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_analyticsService, &_userService, &_persistencyService};
  }

 private:
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  // Required of the container, though no call reads them.
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<QMessagingServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::QMessaging
