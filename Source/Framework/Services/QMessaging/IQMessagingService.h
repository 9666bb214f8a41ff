#pragma once
// The parent company's e-mail messages for the player: registering an address, asking whether consent
// is needed first, and recording the player's opt-out for this app. Main thread only; every callback
// arrives there, and either callback may be absent.

#include <functional>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/QApi/Responses/QMessagingResponses.h"
#include "Source/Framework/Services/QMessaging/Objects/QMessagingChannelEmail.h"

namespace TovelGames::Framework::Services::QMessaging {

class IQMessagingService : public virtual Core::IService {
 public:
  using ConsentData = QApi::QMessagingChannelEmailConsentV2ResponseData;
  using OptOutsData = QApi::QMessagingChannelEmailOptOutsResponseData;
  using Callback = std::function<void()>;
  template <class TData>
  using DataCallback = std::function<void(const std::optional<TData>& data)>;

  // The task forms end with true or the data where the callback form calls onSuccess, with false or none
  // where it calls onFail (a success without data also gives none), and fault when the call cannot be
  // set up (TVException 60400004 or 60400005). Nothing is retried.
  virtual void SendEmail(const Objects::QMessagingChannelEmail& data, Callback onSuccess, Callback onFail) = 0;
  // The device locale, no opt-out.
  virtual void SendEmail(const std::string& email, Callback onSuccess, Callback onFail) = 0;
  // No opt-out; a none locale is the device's.
  virtual void SendEmail(const std::string& email, std::optional<std::string> locale, Callback onSuccess,
                         Callback onFail) = 0;
  virtual sys::Task<bool> SendEmailAsync(const Objects::QMessagingChannelEmail& data) = 0;
  virtual sys::Task<bool> SendEmailAsync(const std::string& email) = 0;
  virtual sys::Task<bool> SendEmailAsync(const std::string& email, std::optional<std::string> locale) = 0;
  // The data may be none.
  virtual void GetConsentV2(const std::string& email, DataCallback<ConsentData> onSuccess, Callback onFail) = 0;
  virtual sys::Task<std::optional<ConsentData>> GetConsentV2Async(const std::string& email) = 0;
  // For this app only. The data may be none.
  virtual void SendOptOuts(bool optOut, DataCallback<OptOutsData> onSuccess, Callback onFail) = 0;
  virtual sys::Task<std::optional<OptOutsData>> SendOptOutsAsync(bool optOut) = 0;
};

}  // namespace TovelGames::Framework::Services::QMessaging
