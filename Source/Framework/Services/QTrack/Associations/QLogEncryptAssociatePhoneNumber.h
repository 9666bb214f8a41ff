#pragma once
// The player's phone number with its country.

#include <optional>
#include <string>

#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociate.h"

namespace TovelGames::Framework::Services::QTrack {

class QLogEncryptAssociatePhoneNumber final : public QLogEncryptAssociate {
 public:
  // Common::ValidationException naming "PhoneNumber" for a none or empty number.
  QLogEncryptAssociatePhoneNumber(std::optional<std::string> phoneNumber, std::optional<std::string> country);

  std::optional<std::string> Value;
  std::optional<std::string> Kingdom;

  std::shared_ptr<QApi::QLogEncryptAssociateRequestData> CreateRequest(const std::string& clientId,
                                                                       std::int64_t clientDeviceTs) override;
};

}  // namespace TovelGames::Framework::Services::QTrack
