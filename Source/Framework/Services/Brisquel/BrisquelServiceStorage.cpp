// The moderation client's saved state: reading it at start, writing it (flushed) as it changes.

#include <exception>

#include "Source/Framework/Services/Brisquel/BrisquelService.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Consts = BrisquelServiceConsts;
using Json = nlohmann::ordered_json;

UserStateData UserStateFromJson(const Json& json) {
  UserStateData state{std::string(Consts::State::Clear)};
  state.ReadJsonMembers(json);
  return state;
}

std::vector<ReportGroupInformed> GroupEntriesFromJson(const Json& json) {
  if (!json.is_array()) throw Json::type_error::create(302, "the value is not an array", &json);
  std::vector<ReportGroupInformed> entries;
  for (const Json& entry : json) entries.push_back(ReportGroupInformedFromJson(entry));
  return entries;
}

std::optional<PayloadMap> PayloadFromJson(const Json& json) {
  if (json.is_null()) return std::nullopt;
  return FromJsonObject<Json>(json);
}

}  // namespace

template <class T, class Read>
BrisquelService::StoredRead BrisquelService::ReadStored(std::string_view key, Read read, T& into) {
  const std::optional<std::string> text = _persistenceService->GetString(key, std::nullopt);
  if (!text || text->empty()) return StoredRead::Absent;
  try {
    into = read(Json::parse(*text));
    return StoredRead::Read;
  } catch (const std::exception& e) {
    logger().Info(std::string("The persist data is not valid. Exception : ") + e.what());
    return StoredRead::Invalid;
  }
}

void BrisquelService::Save(std::string_view key, const Json& value) {
  _persistenceService->SetString(key, value.dump(), true);
}

// Every reader treats a value it cannot read as the stored group list is treated: logged, reset, saved.
void BrisquelService::ReadUserStateData() {
  _userStateData.emplace(std::string(Consts::State::Clear));
  if (ReadStored(Consts::PersistencyUserStateData, UserStateFromJson, *_userStateData) == StoredRead::Invalid) {
    SaveUserStateData();
  }
}

void BrisquelService::ReadReportedUserData() {
  _reportedUsers.Clear();
  if (ReadStored(Consts::PersistencyReportedUsersInfo, FromJsonObject<std::int64_t>, _reportedUsers) ==
      StoredRead::Invalid) {
    SaveReportedUserData();
  }
}

void BrisquelService::ReadReportedGroupData() {
  _reportedGroups.Clear();
  if (ReadStored(Consts::PersistencyReportedGroupsInfo, FromJsonObject<std::int64_t>, _reportedGroups) ==
      StoredRead::Invalid) {
    SaveReportedGroupData();
  }
}

void BrisquelService::ReadReportedMessageData() {
  _reportedMessages.Clear();
  if (ReadStored(Consts::PersistencyReportedMessagesInfo, FromJsonObject<std::int64_t>, _reportedMessages) ==
      StoredRead::Invalid) {
    SaveReportedMessageData();
  }
}

void BrisquelService::ReadUserIncidentTagsToInform() {
  _userIncidentTagsToInform.clear();
  _userIncidentTagPayloadToInform.emplace();
  const StoredRead tags =
      ReadStored(Consts::PersistencyUserIncidentTagsToInform,
                 [](const Json& json) { return json.get<std::vector<std::string>>(); }, _userIncidentTagsToInform);
  const StoredRead payload =
      ReadStored(Consts::PersistencyUserIncidentTagPayloadToInform, PayloadFromJson, _userIncidentTagPayloadToInform);
  if (tags == StoredRead::Invalid || payload == StoredRead::Invalid) SaveUserIncidentTagsToInform();
}

void BrisquelService::ReadGroupIncidentTagsToInform() {
  _groupIncidentTagsToInform.clear();
  if (ReadStored(Consts::PersistencyGroupIncidentTagsToInform, GroupEntriesFromJson, _groupIncidentTagsToInform) ==
      StoredRead::Invalid) {
    SaveGroupIncidentTagsToInform();
  }
}

void BrisquelService::SaveUserStateData() {
  if (_userStateData) Save(Consts::PersistencyUserStateData, Json(*_userStateData));
}

void BrisquelService::SaveReportedUserData() { Save(Consts::PersistencyReportedUsersInfo, ToJsonObject(_reportedUsers)); }

void BrisquelService::SaveReportedGroupData() {
  Save(Consts::PersistencyReportedGroupsInfo, ToJsonObject(_reportedGroups));
}

void BrisquelService::SaveReportedMessageData() {
  Save(Consts::PersistencyReportedMessagesInfo, ToJsonObject(_reportedMessages));
}

void BrisquelService::SaveUserIncidentTagsToInform() {
  Save(Consts::PersistencyUserIncidentTagsToInform, Json(_userIncidentTagsToInform));
  Save(Consts::PersistencyUserIncidentTagPayloadToInform,
       _userIncidentTagPayloadToInform ? ToJsonObject(*_userIncidentTagPayloadToInform) : Json(nullptr));
}

void BrisquelService::SaveGroupIncidentTagsToInform() {
  Save(Consts::PersistencyGroupIncidentTagsToInform, Json(_groupIncidentTagsToInform));
}

}  // namespace TovelGames::Framework::Services::Brisquel
