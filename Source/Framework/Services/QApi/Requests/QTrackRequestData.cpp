#include "Source/Framework/Services/QApi/Requests/QTrackRequestData.h"

#include <utility>

#include "Base/Guid.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::QApi {

using Core::Network::WriteMember;

void QLogEventBatchRecord::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "qtrackEvent", QTrackEvent());
  json["index"] = Index;
}

QLogEventBatchRecordDemographicPlayer::QLogEventBatchRecordDemographicPlayer(
    std::optional<std::string> firstName, std::optional<std::string> lastName, std::optional<std::string> state,
    std::optional<std::string> country, std::optional<std::string> email, std::optional<std::string> locale,
    std::optional<std::string> channel, std::int64_t clientDeviceTs, std::int32_t index)
    : FirstName(std::move(firstName)),
      LastName(std::move(lastName)),
      State(std::move(state)),
      Country(std::move(country)),
      Email(std::move(email)),
      Locale(std::move(locale)),
      Channel(std::move(channel)),
      ClientDeviceTs(clientDeviceTs) {
  Index = index;
}

void QLogEventBatchRecordDemographicPlayer::WriteJsonMembers(nlohmann::ordered_json& json) const {
  QLogEventBatchRecord::WriteJsonMembers(json);
  WriteMember(json, "firstName", FirstName);
  WriteMember(json, "lastName", LastName);
  if (State) json["state"] = *State;
  WriteMember(json, "country", Country);
  WriteMember(json, "email", Email);
  WriteMember(json, "locale", Locale);
  WriteMember(json, "channel", Channel);
  json["clientDeviceTs"] = ClientDeviceTs;
}

QLogEventBatch::QLogEventBatch(QLogEventBatchRecords records)
    : BatchUuid(sys::Guid::NewGuid().ToString("D")), Records(std::move(records)) {}

void QLogEventBatch::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "batchUuid", BatchUuid);
  auto records = nlohmann::ordered_json::array();
  for (const auto& record : Records) {
    nlohmann::ordered_json member = nlohmann::ordered_json::object();
    if (record) record->WriteJsonMembers(member);
    records.push_back(record ? std::move(member) : nlohmann::ordered_json(nullptr));
  }
  json["records"] = std::move(records);
}

QLogEventsRequestData::QLogEventsRequestData(std::shared_ptr<const QLogEventBatchRecord> record,
                                             std::optional<std::string> playerId, std::optional<std::string> clientId)
    : QLogEventsRequestData(QLogEventBatchRecords{std::move(record)}, std::move(playerId), std::move(clientId)) {}

QLogEventsRequestData::QLogEventsRequestData(QLogEventBatchRecords records, std::optional<std::string> playerId,
                                             std::optional<std::string> clientId)
    : QLogEventsRequestData(QLogEventBatch(std::move(records)), std::move(playerId), std::move(clientId)) {}

QLogEventsRequestData::QLogEventsRequestData(QLogEventBatch batch, std::optional<std::string> playerId,
                                             std::optional<std::string> clientId)
    : QLogEventsRequestData(std::vector<QLogEventBatch>{std::move(batch)}, std::move(playerId), std::move(clientId)) {}

QLogEventsRequestData::QLogEventsRequestData(std::vector<QLogEventBatch> batches, std::optional<std::string> playerId,
                                             std::optional<std::string> clientId)
    : Batches(std::move(batches)), PlayerId(std::move(playerId)), ClientId(std::move(clientId)) {}

void QLogEventsRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  auto batches = nlohmann::ordered_json::array();
  for (const QLogEventBatch& batch : Batches) {
    nlohmann::ordered_json member = nlohmann::ordered_json::object();
    batch.WriteJsonMembers(member);
    batches.push_back(std::move(member));
  }
  json["batches"] = std::move(batches);
  WriteMember(json, "playerId", PlayerId);
  WriteMember(json, "clientId", ClientId);
}

QLogEncryptAssociateRequestData::QLogEncryptAssociateRequestData(std::vector<std::string> encryptedFields,
                                                                 std::optional<std::string> key,
                                                                 std::optional<std::string> clientId,
                                                                 std::int64_t clientDeviceTs)
    : EncryptedFields(std::move(encryptedFields)),
      Key(std::move(key)),
      ClientId(std::move(clientId)),
      ClientDeviceTs(clientDeviceTs) {}

void QLogEncryptAssociateRequestData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["encryptFields"] = EncryptedFields;
  WriteMember(json, "key", Key);
  WriteMember(json, "clientId", ClientId);
  json["clientDeviceTs"] = ClientDeviceTs;
}

QLogEncryptAssociateRequestPhoneNumberData::QLogEncryptAssociateRequestPhoneNumberData(
    std::optional<std::string> value, std::optional<std::string> kingdom, std::optional<std::string> clientId,
    std::int64_t clientDeviceTs)
    : QLogEncryptAssociateRequestData({"value"}, "encrypted_phone_number", std::move(clientId), clientDeviceTs),
      Value(std::move(value)),
      Kingdom(std::move(kingdom)) {}

void QLogEncryptAssociateRequestPhoneNumberData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  QLogEncryptAssociateRequestData::WriteJsonMembers(json);
  WriteMember(json, "value", Value);
  WriteMember(json, "kingdom", Kingdom);
}

}  // namespace TovelGames::Framework::Services::QApi
