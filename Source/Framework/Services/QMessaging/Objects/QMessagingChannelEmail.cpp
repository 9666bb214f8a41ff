#include "Source/Framework/Services/QMessaging/Objects/QMessagingChannelEmail.h"

#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace TovelGames::Framework::Services::QMessaging::Objects {

QMessagingChannelEmail::QMessagingChannelEmail(std::string email, std::optional<std::string> locale,
                                               std::optional<bool> optOut)
    : Email(std::move(email)),
      Locale(locale ? std::move(*locale) : Core::Infra::ApplicationInfo::CurrentLocale()),
      OptOut(optOut) {}

std::shared_ptr<QApi::QMessagingChannelEmailRequestData> QMessagingChannelEmail::CreateRequest() const {
  std::optional<std::int32_t> optOut;
  if (OptOut) optOut = *OptOut ? 1 : 0;
  return std::make_shared<QApi::QMessagingChannelEmailRequestData>(Email, Locale, optOut, std::nullopt);
}

}  // namespace TovelGames::Framework::Services::QMessaging::Objects
