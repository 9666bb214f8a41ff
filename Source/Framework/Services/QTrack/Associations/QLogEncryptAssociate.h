#pragma once
// A piece of personal data to associate with the player; the back end encrypts the named members.

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Framework/Services/QApi/Requests/QTrackRequestData.h"

namespace TovelGames::Framework::Services::QTrack {

class QLogEncryptAssociate {
 public:
  virtual ~QLogEncryptAssociate() = default;
  virtual std::shared_ptr<QApi::QLogEncryptAssociateRequestData> CreateRequest(const std::string& clientId,
                                                                               std::int64_t clientDeviceTs) = 0;
};

}  // namespace TovelGames::Framework::Services::QTrack
