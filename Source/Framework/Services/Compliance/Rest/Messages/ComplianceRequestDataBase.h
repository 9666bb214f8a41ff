#pragma once
// What every compliance request body carries: the app's identity, the player, the signature header.
// Texts left empty take the client's defaults when the request is created.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceRequestDataBase : public Core::Network::URBaseObject {
 public:
  // The current time, the app's id and version, the platform and the SDK version.
  ComplianceRequestDataBase();

  std::int64_t RequestTimestamp = 0;
  std::optional<std::string> Header;
  std::optional<std::string> AppId;
  std::optional<std::string> AppVersion;
  std::optional<std::string> UserId;
  std::optional<std::string> Platform;
  std::optional<std::string> Segments;
  std::optional<std::string> SdkVersion;
  std::optional<std::string> Language;
  std::optional<std::string> Qid;

  // The first empty one of app id, app version, user id, platform, SDK version, language.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseObject::Validate;

  // Bodies are only ever written.
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// None or "".
bool IsNoneOrEmpty(const std::optional<std::string>& text);

}  // namespace TovelGames::Framework::Services::Compliance
