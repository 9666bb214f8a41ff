#include "Sdk/Services/Common/Session/ServiceSession.h"

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Qdk::Services::Common {

using Core::ErrorHandling::Preconditions;

ServiceSession::ServiceSession(std::optional<std::string> password, Common::Qid qid, Core::Util::Snid snid,
                               Common::Snuid snuid, std::optional<std::int64_t> deviceIdentifier) {
  if (!Preconditions::False(qid.IsDefault(), "The Qid passed in cannot be a default Qid")) return;
  password_ = std::move(password);
  qid_ = qid;
  snid_ = std::move(snid);
  snuid_ = std::move(snuid);
  deviceIdentifier_ = deviceIdentifier;
}

void ServiceSession::SetToken(std::optional<std::string> token, sys::DateTime expires) {
  if (!Preconditions::NotNull(token, "token")) return;
  token_ = std::move(token);
  expires_ = expires;
  hasToken_ = true;
  tokenSet_.Raise(*this);
}

void ServiceSession::SetPlayerId(Pid playerId) {
  const bool changed = playerId != playerId_;
  playerId_ = playerId;
  hasPlayerId_ = true;
  if (changed) pidChanged_.Raise(*this);
}

}  // namespace Qalvi::Qdk::Services::Common
