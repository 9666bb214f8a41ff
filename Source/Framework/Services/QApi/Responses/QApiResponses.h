/*
 * Holds the gateway's answers after they are read from the body. Reading and judging are two
 * steps: the envelope template first picks status_code, error_data and data out of the JSON, and
 * its Validate then hands the status and the error details to QApiEnvelopeValidation. A refused
 * call therefore still parses, and fails only at validation. The location and the Qid mapping come
 * without an envelope, and the mapping takes over the reading of the whole text because its JSON
 * keys are ids rather than fixed member names.
 */
#pragma once
// The gateway's answers: the base, the messaging envelope, the location and the Qid mapping.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"
#include "Source/Framework/Core/Network/UnifiedRest/URBaseResponse.h"
#include "Source/Framework/Services/Common/Pavix/QCodes.h"

namespace TovelGames::Framework::Services::QApi {

class QApiBaseResponse : public Core::Network::URBaseResponse {
 public:
  using URBaseResponse::URBaseResponse;
};

class QApiErrorDetails : public Core::Network::URBaseObject {
 public:
  std::int32_t Code = 0;
  std::optional<std::string> Category;
  // Filled from the JSON member "msg", not "message".
  std::optional<std::string> Message;

  // "QApiErrorDetails(Code=…, Category=…, Message=…)"
  std::string ToString() const;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// A status_code of 1 is the server refusing the call, whatever the HTTP status said.
class QApiEnvelopeValidation {
 public:
  static bool Validate(std::int32_t statusCode, const std::optional<QApiErrorDetails>& errorData,
                       std::optional<std::string>& errorMessage);
};

// The envelope of the messaging answers; TData is a URBaseObject.
template <class TRequest, class TData>
class QApiInternalBaseResponse : public QApiBaseResponse {
 public:
  using QApiBaseResponse::QApiBaseResponse;

  // Starts as Ok, so a body without "status_code", such as {"data":{}}, passes the envelope check.
  std::int32_t QStatusCode = static_cast<std::int32_t>(Common::QStatusCode::Ok);
  std::optional<QApiErrorDetails> ErrorData;
  // Stays empty when "data" is missing or null. The envelope check does not look at it, so a valid
  // answer may have no data; test it before use.
  std::optional<TData> Data;

  // The base check runs first; if it fails, its message stands and the envelope is not examined.
  // This override would hide the other Validate overloads, so the using line below brings them
  // back.
  bool Validate(std::optional<std::string>& errorMessage) const override {
    return QApiBaseResponse::Validate(errorMessage) &&
           QApiEnvelopeValidation::Validate(QStatusCode, ErrorData, errorMessage);
  }
  using URBaseObject::Validate;

  void ReadJsonMembers(const nlohmann::ordered_json& json) override {
    QApiBaseResponse::ReadJsonMembers(json);
    Core::Network::ReadMemberIfPresent(json, "status_code", QStatusCode);
    ReadObject(json, "error_data", ErrorData);
    ReadObject(json, "data", Data);
  }

 private:
  template <class T>
  static void ReadObject(const nlohmann::ordered_json& json, std::string_view name, std::optional<T>& field) {
    const auto found = json.find(name);
    // A missing member and an explicit null are treated alike: the field keeps what it held
    // before.
    if (found == json.end() || found->is_null()) return;
    // The object is created before it is read, so {} gives a present object with default members.
    // T must be default-constructible.
    field.emplace().ReadJsonMembers(*found);
  }
};

class QGetLocationResponse : public QApiBaseResponse {
 public:
  using QApiBaseResponse::QApiBaseResponse;

  std::optional<std::string> CountryCode;
  std::optional<std::string> Ip;
  std::optional<std::string> AreaCode;
  std::optional<std::string> City;
  // Both flags start false, so false alone does not tell a stated no from the default.
  bool IsEea = false;
  bool IsEu = false;
  std::optional<std::string> Latitude;
  std::optional<std::string> Longitude;
  std::optional<std::string> MetroCode;
  std::optional<std::string> PostalCode;
  std::optional<std::string> Region;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// One pair of the mapping: {"50":"a"} gives NetworkId "50" and Id "a". The network is kept as text
// because it is a JSON key.
struct NetworkIdMap {
  std::string NetworkId;
  std::string Id;
};

// A user whose value has no usable entry is still listed, with no map: "u2":"x" and "u3":{"18":5}
// both end that way. The member shares its type's name, hence the qualified QApi:: spelling.
struct UserIdMap {
  std::string UserId;
  // None until the first network entry is added.
  std::optional<std::vector<QApi::NetworkIdMap>> NetworkIdMap;
};

class QPostQidsMapResponse : public QApiBaseResponse {
 public:
  using QApiBaseResponse::QApiBaseResponse;

  // Users and their networks keep the order of the JSON text, not a sorted one.
  std::optional<std::vector<QApi::UserIdMap>> UserIdMap;

  // Reads {"<user id>": {"<network id>": "<id>", …}, …}; false when nothing usable is there.
  bool PopulateFromJson(std::string_view json) override;
  // A diagnostic listing of the mapping.
  std::string DumpExport() const;
};

class QidsMapRequestData : public Core::Network::URBaseObject {
 public:
  // Must be spelled out, as the constructor below suppresses the implicit one.
  QidsMapRequestData() = default;
  QidsMapRequestData(std::int32_t fromNetwork, std::vector<std::string> userIds);

  std::int32_t FromNetwork = 0;
  std::optional<std::vector<std::string>> UserIds;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Services::QApi
