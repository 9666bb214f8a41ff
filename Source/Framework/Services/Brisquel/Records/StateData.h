#pragma once
// The moderation state of the player or of a group as the back-end gives it: a state text, the incident
// it belongs to, its reason and whether the player was told. The predicates compare the state text
// exactly (a permanent ban is not a plain ban). Plain values; the player's is saved as JSON.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/JsonMembers.h"

namespace TovelGames::Framework::Services::Brisquel {

class StateData : public Core::Infra::JsonMembers {
 public:
  // JSON "incidentTag".
  std::optional<std::string> incidentTag;
  // JSON "isInformed".
  bool informed = false;
  // JSON "reasonId".
  std::optional<std::string> reasonId;
  // JSON "state".
  std::string state;

  bool IsClear() const;
  bool IsWarned() const;
  bool IsBanned() const;
  bool IsBannedPermanently() const;
  bool IsMuted() const;
  bool IsMutedPermanently() const;
  bool IsInformed() const { return informed; }

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // Members that are absent or null keep their values; one of the wrong kind throws nlohmann's type_error.
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;

 protected:
  // No incident, no reason, not informed.
  explicit StateData(std::string state);
  StateData(std::optional<std::string> incidentTag, bool informed, std::optional<std::string> reasonId,
            std::string state);
};

class UserStateData final : public StateData {
 public:
  explicit UserStateData(std::string state) : StateData(std::move(state)) {}
  UserStateData(std::optional<std::string> incidentTag, bool informed, std::optional<std::string> reasonId,
                std::string state, std::optional<std::int64_t> expireTimestamp);

  // JSON "expireTimestamp": when the sanction ends, as the back-end gives it; none without one.
  std::optional<std::int64_t> expireTimestamp;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class GroupStateData final : public StateData {
 public:
  GroupStateData(std::string groupId, std::string state);
  GroupStateData(std::string groupId, std::optional<std::string> incidentTag, bool informed,
                 std::optional<std::string> reasonId, std::string state);

  // JSON "groupId".
  std::string groupId;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::Brisquel
