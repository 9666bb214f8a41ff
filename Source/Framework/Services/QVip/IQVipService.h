#pragma once
// Hands a VIP player's contact profile to the parent company, and passes the messaging channel's consent
// question and opt-out through. Main thread only; every callback arrives there, and either may be absent.

#include <functional>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/QMessaging/IQMessagingService.h"
#include "Source/Framework/Services/QVip/QVipProfile.h"

namespace TovelGames::Framework::Services::QVip {

class IQVipService : public virtual Core::IService {
 public:
  using Callback = std::function<void()>;
  using ConsentData = QMessaging::IQMessagingService::ConsentData;
  using ConsentCallback = QMessaging::IQMessagingService::DataCallback<ConsentData>;

  // The demographic event, then the phone number's association when there is one, then the e-mail
  // registration when there is an address; each step starts on the success of the one before. An event
  // that does not validate throws Common::ValidationException to the caller before anything is sent.
  // The task forms end with true or false, or fault with what starting the call threw.
  virtual void SendData(const QVipProfile& profile, Callback onSuccess, Callback onFail) = 0;
  virtual sys::Task<bool> SendDataAsync(const QVipProfile& profile) = 0;
  // The messaging channel's answer, unchanged; the data may be none.
  virtual void GetConsent(const std::string& email, ConsentCallback onSuccess, Callback onFail) = 0;
  virtual sys::Task<std::optional<ConsentData>> GetConsentAsync(const std::string& email) = 0;
  virtual void SendOptOuts(bool optOut, Callback onSuccess, Callback onFail) = 0;
  virtual sys::Task<bool> SendOptOutsAsync(bool optOut) = 0;
};

}  // namespace TovelGames::Framework::Services::QVip
