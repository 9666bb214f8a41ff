#pragma once
// The JWT log-in of a service client: the parent company's JWT ("JWT." and the token) is checked here,
// then the external API host is asked, with the JWT as authorization, for the player id it belongs to;
// the session is built from that id and the JWT. Neither the JWT nor the token is ever logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Services/Common/Session/ServiceClientJwtError.h"
#include "Sdk/Services/Common/Session/ServiceSession.h"

namespace Qalvi::Qdk::Services::Common {

class ServiceClientBase;

using SessionFromJwtResult = Core::Util::Result<ServiceSessionPtr, ServiceClientJwtError>;

class ServiceClientJwt {
 public:
  static constexpr std::string_view PbrSessionUrl = "session";
  static constexpr std::string_view PlayerIdParam = "playerId";
  static constexpr std::string_view ExpirationParam = "exp";
  static constexpr std::string_view ErrorMessageHeader = "Error-Message";
  static constexpr std::string_view JwtPrefix = "JWT.";

  // The client is reached weakly: a log-in in flight may outlive it.
  explicit ServiceClientJwt(std::weak_ptr<ServiceClientBase> serviceClient);

  // Without a player id the external host is asked for one (a "session" GET with the JWT as
  // "Authorization", on the host of the client's settings' QalviExternalServiceUrl).
  sys::Task<SessionFromJwtResult> SessionFromJwt(std::optional<std::string> jwt, std::optional<std::int64_t> playerId);

  // The non-zero integer "playerId" of a "session" answer.
  static std::optional<std::int64_t> GetPlayerId(const Core::Util::LooseMap& map);
  static ServiceSessionPtr CreateServiceSession(std::int64_t playerId);
  // The UTC time of the claims' integer "exp"; none without one.
  static std::optional<sys::DateTime> GetJwtExpiration(const std::string& jwt);
  // The claims object of "JWT." + the token; an empty map for blank text, none when the claims are not
  // an object. A token without a claims segment or with an undecodable one raises.
  static Core::Util::LooseMapPtr ParseJwt(const std::string& jwt);
  // Base64 in either alphabet, with the padding the JWT standard drops.
  static std::vector<std::uint8_t> ParseBase64WithoutPadding(std::string text);

 private:
  std::weak_ptr<ServiceClientBase> serviceClient_;
};

}  // namespace Qalvi::Qdk::Services::Common
