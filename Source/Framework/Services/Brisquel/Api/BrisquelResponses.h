#pragma once
// The answers of the moderation back-end. Each says which of its values make the text whose digest its
// "header" would carry; the client skips that test on every call, since the back-end does not sign.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestBaseResponse.h"
#include "Source/Framework/Services/Brisquel/Records/BrisquelMaps.h"

namespace TovelGames::Framework::Services::Brisquel {

// Signed over the decimal time stamp, "-" and the shared secret.
class TimestampSignedResponse : public Core::Network::RestBaseResponse {
 public:
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
};

class ReportUserResponse final : public TimestampSignedResponse {};
class ReportGroupResponse final : public TimestampSignedResponse {};
class ReportMessageResponse final : public TimestampSignedResponse {};

// A moderation state; signed over the time stamp, "-", the state, "-" and the shared secret.
class StateResponse : public Core::Network::RestBaseResponse {
 public:
  std::string state;
  // JSON "expireTimestamp".
  std::optional<std::int64_t> expireTimeStamp;
  std::optional<std::string> reasonId;
  std::optional<std::string> incidentTag;
  bool isInformed = false;

  // A status and a state.
  bool Validate() const override;
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class UserStateResponse final : public StateResponse {};
class GroupStateResponse final : public StateResponse {};

// An accepted acknowledgement: the state before and after it.
class InformedResponse : public TimestampSignedResponse {
 public:
  std::optional<std::string> incidentTag;
  std::string previousState;
  std::string newState;
  // JSON "expireTimestamp".
  std::optional<std::int64_t> expireTimeStamp;

  // A status and a new state.
  bool Validate() const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class UserInformedResponse final : public InformedResponse {};
class GroupInformedResponse final : public InformedResponse {};

class ReportCategoriesResponse final : public Core::Network::RestBaseResponse {
 public:
  // Id → text, in the answer's order.
  std::optional<CategoryMap> categories;

  // A status and at least one category.
  bool Validate() const override;
  // Each category's id, "-" and text, run together, without the secret; none without categories.
  std::optional<std::string> CreateValidationString(const std::string& sharedSecret) const override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // A "categories" that is not an object of texts throws nlohmann's type_error.
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::Brisquel
