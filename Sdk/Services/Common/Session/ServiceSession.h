#pragma once
// One log-in to the parent company's services: the player's ids, the authorization token sent with
// requests and its expiry. Owned through std::shared_ptr: the service client that installs a session
// follows its TokenSet event.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Sdk/Core/Ids/Snid.h"
#include "Sdk/Services/Common/Session/Pid.h"
#include "Sdk/Services/Common/Session/Qid.h"
#include "Sdk/Services/Common/Session/Snuid.h"

namespace Qalvi::Qdk::Services::Common {

class ServiceSession {
 public:
  // Handlers receive the session.
  using SessionEvent = sys::Event<ServiceSession&>;

  // A default qid is a logged precondition failure, and then nothing is stored.
  ServiceSession(std::optional<std::string> password, Common::Qid qid, Core::Util::Snid snid, Common::Snuid snuid,
                 std::optional<std::int64_t> deviceIdentifier);
  ServiceSession(const ServiceSession&) = delete;
  ServiceSession& operator=(const ServiceSession&) = delete;

  // None for JWT sessions.
  const std::optional<std::string>& Password() const { return password_; }
  const Common::Qid& Qid() const { return qid_; }
  // Default until SetPlayerId.
  const Pid& PlayerId() const { return playerId_; }
  // None only when the constructor's check failed.
  const std::optional<Core::Util::Snid>& Snid() const { return snid_; }
  const Common::Snuid& Snuid() const { return snuid_; }
  // Sent as "token " followed by it.
  const std::optional<std::string>& Token() const { return token_; }
  sys::DateTime Expires() const { return expires_; }
  bool HasToken() const { return hasToken_; }
  bool HasPlayerId() const { return hasPlayerId_; }
  std::optional<std::int64_t> DeviceIdentifier() const { return deviceIdentifier_; }
  bool Ready() const { return hasToken_; }

  // An absent token is a logged precondition failure and changes nothing; otherwise raises TokenSet,
  // whose handlers' errors reach the caller.
  void SetToken(std::optional<std::string> token, sys::DateTime expires);
  // Raises PidChanged only when the id changes.
  void SetPlayerId(Pid playerId);

  SessionEvent& TokenSet() { return tokenSet_; }
  SessionEvent& PidChanged() { return pidChanged_; }

 private:
  std::optional<std::string> password_;
  Common::Qid qid_;
  Pid playerId_;
  std::optional<Core::Util::Snid> snid_;
  Common::Snuid snuid_;
  std::optional<std::string> token_;
  sys::DateTime expires_;
  bool hasToken_ = false;
  bool hasPlayerId_ = false;
  std::optional<std::int64_t> deviceIdentifier_;
  SessionEvent tokenSet_;
  SessionEvent pidChanged_;
};

using ServiceSessionPtr = std::shared_ptr<ServiceSession>;

}  // namespace Qalvi::Qdk::Services::Common
