#pragma once
// The bodies of the event-tracking calls: event batches and personal-data associations. Outbound only:
// they are written, never read back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/UnifiedRest/URBaseObject.h"

namespace TovelGames::Framework::Services::QApi {

// One event of a batch.
class QLogEventBatchRecord : public Core::Network::URBaseObject {
 public:
  // The event type; none for the bare record.
  virtual std::optional<std::string> QTrackEvent() const { return std::nullopt; }
  // Position in its batch, from 1.
  std::int32_t Index = 1;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class QLogEventBatchRecordDemographicPlayer final : public QLogEventBatchRecord {
 public:
  QLogEventBatchRecordDemographicPlayer(std::optional<std::string> firstName, std::optional<std::string> lastName,
                                        std::optional<std::string> state, std::optional<std::string> country,
                                        std::optional<std::string> email, std::optional<std::string> locale,
                                        std::optional<std::string> channel, std::int64_t clientDeviceTs,
                                        std::int32_t index);

  std::optional<std::string> QTrackEvent() const override { return "demographic.player_demographics.1.0.0"; }

  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  // Left out of the JSON when none.
  std::optional<std::string> State;
  std::optional<std::string> Country;
  std::optional<std::string> Email;
  std::optional<std::string> Locale;
  std::optional<std::string> Channel;
  // Unix seconds (UTC).
  std::int64_t ClientDeviceTs = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

using QLogEventBatchRecords = std::vector<std::shared_ptr<const QLogEventBatchRecord>>;

class QLogEventBatch final : public Core::Network::URBaseObject {
 public:
  QLogEventBatch() = default;
  // With a fresh lower-case batch UUID.
  explicit QLogEventBatch(QLogEventBatchRecords records);

  std::optional<std::string> BatchUuid;
  QLogEventBatchRecords Records;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// Body of "/track/events".
class QLogEventsRequestData final : public Core::Network::URBaseObject {
 public:
  QLogEventsRequestData() = default;
  QLogEventsRequestData(std::shared_ptr<const QLogEventBatchRecord> record, std::optional<std::string> playerId,
                        std::optional<std::string> clientId);
  QLogEventsRequestData(QLogEventBatchRecords records, std::optional<std::string> playerId,
                        std::optional<std::string> clientId);
  QLogEventsRequestData(QLogEventBatch batch, std::optional<std::string> playerId, std::optional<std::string> clientId);
  QLogEventsRequestData(std::vector<QLogEventBatch> batches, std::optional<std::string> playerId,
                        std::optional<std::string> clientId);

  std::vector<QLogEventBatch> Batches;
  // The player's Qid.
  std::optional<std::string> PlayerId;
  // The decimal client id.
  std::optional<std::string> ClientId;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

// Body of "/track/logEncryptAssociate": EncryptedFields names the members the back end encrypts.
class QLogEncryptAssociateRequestData : public Core::Network::URBaseObject {
 public:
  QLogEncryptAssociateRequestData(std::vector<std::string> encryptedFields, std::optional<std::string> key,
                                  std::optional<std::string> clientId, std::int64_t clientDeviceTs);

  std::vector<std::string> EncryptedFields;
  std::optional<std::string> Key;
  std::optional<std::string> ClientId;
  // Unix seconds (UTC).
  std::int64_t ClientDeviceTs = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

class QLogEncryptAssociateRequestPhoneNumberData final : public QLogEncryptAssociateRequestData {
 public:
  QLogEncryptAssociateRequestPhoneNumberData(std::optional<std::string> value, std::optional<std::string> kingdom,
                                             std::optional<std::string> clientId, std::int64_t clientDeviceTs);

  // The phone number.
  std::optional<std::string> Value;
  // The country.
  std::optional<std::string> Kingdom;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
};

}  // namespace TovelGames::Framework::Services::QApi
