#pragma once
// What the game asks the ULM service: the player's experiments and the attributes that describe the
// player. The legacy adapter sends the request as JSON; the SDK adapter takes the names and values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Request {

class ULMBaseRequest {
 public:
  // Everything empty.
  ULMBaseRequest() = default;
  // A new request key and the current UTC time.
  ULMBaseRequest(std::string appId, std::string environment, std::string clientId, std::string playerId,
                 std::string qid);
  virtual ~ULMBaseRequest() = default;

  std::string appId;        // "appId"
  std::string environment;  // "environment"
  std::string clientId;     // "clientId"
  std::string playerId;     // "playerId"
  std::string qalviId;      // "qid"
  std::string requestKey;   // not sent
  std::int64_t requestTimestamp = 0;  // not sent; Unix seconds

  virtual void WriteJsonMembers(nlohmann::ordered_json& json) const;
};

class ULMGetAssignmentsRequest : public ULMBaseRequest {
 public:
  // An object of attribute names and values.
  using Attributes = nlohmann::ordered_json;
  // Each an object naming its experiment under "experiment".
  using Assignments = std::vector<nlohmann::ordered_json>;

  ULMGetAssignmentsRequest() = default;
  ULMGetAssignmentsRequest(std::string appId, std::string environment, std::string clientId, std::string playerId,
                           std::string qid, std::optional<Attributes> attributes,
                           std::optional<Assignments> assignments);

  std::optional<Attributes> attributes;    // "attributes"
  std::optional<Assignments> assignments;  // "assignments"
  bool includeGamewideExperiments = false;  // "includeGamewideExperiments"

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // The whole request as sent; absent values as null.
  std::string ToJson() const;
};

}  // namespace TovelGames::Framework::Services::CRM::QalviULM::Adapters::Request
