/*
 * Declares the message types with which the service obtains its two JWTs and posts the IAP screen.
 * Each call pairs a request, which supplies only the path, with a data class for the body and a
 * response class for the answer. Bodies that carry a payload hold it by value and write it as a
 * nested object.
 */
#pragma once
// The token proxy's three calls: requests, bodies and answers.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Common/Pavix/TApiBase.h"

namespace TovelGames::Framework::Services::PavixProxy {

class TPostGetAuthTokenRequest : public Common::TApiBaseRequest {
 public:
  std::string UrlPath() const override;
};
class TPostGetIntegrationAuthTokenRequest : public Common::TApiBaseRequest {
 public:
  std::string UrlPath() const override;
};
class TPostIAPScreenRequest : public Common::TApiBaseRequest {
 public:
  std::string UrlPath() const override;
};

// Lets one helper turn every payload type into a nested object through the virtual writer.
struct IntegrationPayloadAbstract {
  virtual ~IntegrationPayloadAbstract() = default;
  virtual void WriteJsonMembers(nlohmann::ordered_json& json) const = 0;
};
struct QIntegrationPayload : IntegrationPayloadAbstract {
  std::optional<std::string> AppId;
  std::string NetworkId;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};
// Adds qid to the inherited app and network ids.
struct TIAPScreenRequestPayload : QIntegrationPayload {
  std::optional<std::string> Qid;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class TAuthTokenRequestData : public Common::TApiBaseRequestData {
 public:
  TAuthTokenRequestData(std::string userId, std::vector<std::string> target);
  std::vector<std::string> Target;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};
class TIntegrationAuthTokenRequestData : public Common::TApiBaseRequestData {
 public:
  TIntegrationAuthTokenRequestData(std::string userId, QIntegrationPayload payload, std::vector<std::string> target);
  // Held by value as this exact type: a derived payload passed in would be sliced and lose its
  // extra members, which is why the IAP screen body declares its own Payload type.
  QIntegrationPayload Payload;
  std::vector<std::string> Target;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};
class TIAPScreenRequestData : public Common::TApiBaseRequestData {
 public:
  TIAPScreenRequestData(std::string userId, TIAPScreenRequestPayload payload);
  TIAPScreenRequestPayload Payload;
  std::vector<std::string> Target;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class TPostGetAuthTokenResponse : public Common::TApiBaseResponse {
 public:
  using TApiBaseResponse::TApiBaseResponse;
  // Stays unset until a token is read, and Validate refuses it both unset and empty.
  std::optional<std::string> AuthToken;
  // This override would hide the base class's other Validate overloads; the using declaration
  // below it keeps them callable.
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseObject::Validate;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Reads only "integrationAuthToken", without its "JWT." prefix.
class TPostGetIntegrationAuthTokenResponse : public Common::TApiBaseResponse {
 public:
  using TApiBaseResponse::TApiBaseResponse;
  std::optional<std::string> IntegrationAuthToken;
  // Overrides the whole parsing step and not just ReadJsonMembers, so a missing or empty token
  // already makes the read fail.
  bool PopulateFromJson(std::string_view json) override;
  bool Validate(std::optional<std::string>& errorMessage) const override;
  using URBaseObject::Validate;
};

// Has no Validate override of its own, so an answer without a screen result is not refused by this
// class.
class TPostIAPScreenResponse : public Common::TApiBaseResponse {
 public:
  using TApiBaseResponse::TApiBaseResponse;
  std::optional<std::string> ScreenResult;
  // Being optional, it can tell a list that was never read from one that is empty.
  std::optional<std::vector<std::string>> BlockedFeatures;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::PavixProxy
