#pragma once
// One e-mail registration as a caller describes it, and the gateway body it becomes.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/QApi/Requests/QMessagingRequestData.h"

namespace TovelGames::Framework::Services::QMessaging::Objects {

class QMessagingChannelEmail {
 public:
  // A none locale becomes the device's ("en_US"); an empty one stays empty.
  explicit QMessagingChannelEmail(std::string email, std::optional<std::string> locale = std::nullopt,
                                  std::optional<bool> optOut = std::nullopt);

  std::string Email;
  std::string Locale;
  std::optional<bool> OptOut;

  // "opt_out" is 1 or 0, and left out with OptOut; "player_ip" is always left out.
  std::shared_ptr<QApi::QMessagingChannelEmailRequestData> CreateRequest() const;
};

}  // namespace TovelGames::Framework::Services::QMessaging::Objects
