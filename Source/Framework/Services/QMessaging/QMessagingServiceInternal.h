#pragma once
// Gathers app id, Qid and the parent company's JWT for each call, then sends it through the gateway.
// Calls share no state; a call in flight keeps the internal alive until its callback has run.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Common/Service/Internal/QApiServiceInternalAbstract.h"
#include "Source/Framework/Services/QMessaging/IQMessagingService.h"

namespace TovelGames::Framework::Services::QMessaging {

class QMessagingServiceInternal final : public Common::Service::QApiServiceInternalAbstract,
                                        public std::enable_shared_from_this<QMessagingServiceInternal> {
 public:
  using Callback = IQMessagingService::Callback;
  using ConsentData = IQMessagingService::ConsentData;
  using OptOutsData = IQMessagingService::OptOutsData;
  template <class TData>
  using DataCallback = IQMessagingService::DataCallback<TData>;

  // Each validates the links first (TVException to the caller, no callback).
  void SendEmail(const Objects::QMessagingChannelEmail& data, Callback onSuccess, Callback onFail);
  void SendEmail(const std::string& email, Callback onSuccess, Callback onFail);
  void SendEmail(const std::string& email, std::optional<std::string> locale, Callback onSuccess, Callback onFail);
  sys::Task<bool> SendEmailAsync(const Objects::QMessagingChannelEmail& data);
  sys::Task<bool> SendEmailAsync(const std::string& email);
  sys::Task<bool> SendEmailAsync(const std::string& email, std::optional<std::string> locale);
  void GetConsentV2(const std::string& email, DataCallback<ConsentData> onSuccess, Callback onFail);
  sys::Task<std::optional<ConsentData>> GetConsentV2Async(const std::string& email);
  void SendOptOuts(bool optOut, DataCallback<OptOutsData> onSuccess, Callback onFail);
  sys::Task<std::optional<OptOutsData>> SendOptOutsAsync(bool optOut);

 private:
  using Send = std::function<void(const Common::Service::RequirementsData& requirements)>;
  // Validates, gathers the requirements and hands them to send, or reports their failure to onFail.
  void WithRequirements(Send send, Callback onFail);
};

}  // namespace TovelGames::Framework::Services::QMessaging
