#include "Source/Framework/Services/Brisquel/Records/StateData.h"

#include <utility>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Services/Brisquel/BrisquelServiceConsts.h"

namespace TovelGames::Framework::Services::Brisquel {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;
using State = BrisquelServiceConsts::State;

StateData::StateData(std::string state) : state(std::move(state)) {}

StateData::StateData(std::optional<std::string> incidentTag, bool informed, std::optional<std::string> reasonId,
                     std::string state)
    : incidentTag(std::move(incidentTag)), informed(informed), reasonId(std::move(reasonId)), state(std::move(state)) {}

bool StateData::IsClear() const { return state == State::Clear; }
bool StateData::IsWarned() const { return state == State::Warned; }
bool StateData::IsBanned() const { return state == State::Banned; }
bool StateData::IsBannedPermanently() const { return state == State::BannedPermanently; }
bool StateData::IsMuted() const { return state == State::Muted; }
bool StateData::IsMutedPermanently() const { return state == State::MutedPermanently; }

void StateData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "incidentTag", incidentTag);
  json["isInformed"] = informed;
  WriteMember(json, "reasonId", reasonId);
  json["state"] = state;
}

void StateData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  ReadMemberIfPresent(json, "incidentTag", incidentTag);
  ReadMemberIfPresent(json, "isInformed", informed);
  ReadMemberIfPresent(json, "reasonId", reasonId);
  ReadMemberIfPresent(json, "state", state);
}

UserStateData::UserStateData(std::optional<std::string> incidentTag, bool informed, std::optional<std::string> reasonId,
                             std::string state, std::optional<std::int64_t> expireTimestamp)
    : StateData(std::move(incidentTag), informed, std::move(reasonId), std::move(state)),
      expireTimestamp(expireTimestamp) {}

void UserStateData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  StateData::WriteJsonMembers(json);
  WriteMember(json, "expireTimestamp", expireTimestamp);
}

void UserStateData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  StateData::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "expireTimestamp", expireTimestamp);
}

GroupStateData::GroupStateData(std::string groupId, std::string state)
    : StateData(std::move(state)), groupId(std::move(groupId)) {}

GroupStateData::GroupStateData(std::string groupId, std::optional<std::string> incidentTag, bool informed,
                               std::optional<std::string> reasonId, std::string state)
    : StateData(std::move(incidentTag), informed, std::move(reasonId), std::move(state)), groupId(std::move(groupId)) {}

void GroupStateData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  StateData::WriteJsonMembers(json);
  json["groupId"] = groupId;
}

void GroupStateData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  StateData::ReadJsonMembers(json);
  ReadMemberIfPresent(json, "groupId", groupId);
}

}  // namespace TovelGames::Framework::Services::Brisquel
