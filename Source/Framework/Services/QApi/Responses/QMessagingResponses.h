/*
 * Pairs each e-mail channel request with the data its answer carries. The data classes know only
 * their own JSON members; the envelope they are plugged into reads the status and the error
 * details and decides whether the call was refused. The response classes at the end add nothing
 * but the inherited constructors, so a change to envelope handling belongs in the template.
 */
#pragma once
// The answers of the e-mail channel calls: their data and their envelopes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/QApi/Requests/QApiMessagingRequests.h"
#include "Source/Framework/Services/QApi/Responses/QApiResponses.h"

namespace TovelGames::Framework::Services::QApi {

class QMessagingChannelEmailResponseData final : public Core::Network::URBaseObject {
 public:
  std::optional<std::string> Email;
  std::optional<std::string> Locale;
  // Needs 64 bits: a Qid such as 123456789012 does not fit in 32. The opt-outs data below uses a
  // narrower field.
  std::int64_t Qid = 0;
  // Both times are kept as the text received; nothing here parses them.
  std::optional<std::string> CreatedAt;
  std::optional<std::string> UpdatedAt;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class QMessagingChannelEmailConsentV2ResponseData final : public Core::Network::URBaseObject {
 public:
  // Both flags are false until read, so an answer that leaves them out looks the same as one that
  // says no.
  bool AskConsent = false;
  bool AskDoubleConsent = false;
  std::int64_t ReasonCode = 0;
  std::optional<std::string> Reason;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class QMessagingChannelEmailOptOutsResponseData final : public Core::Network::URBaseObject {
 public:
  // Each entry a JSON object of text keys to values.
  std::optional<std::vector<nlohmann::ordered_json>> Apps;
  // A JSON object of text keys to values.
  std::optional<nlohmann::ordered_json> Global;
  // A "qid" outside 32 bits makes the answer unreadable rather than silently wrapped.
  std::int32_t Qid = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// The request type is only a template argument: the envelope's body never uses it, but it makes
// each pairing a type of its own.
class QPutMessagingChannelEmailResponse final
    : public QApiInternalBaseResponse<QPutMessagingChannelEmailRequest, QMessagingChannelEmailResponseData> {
 public:
  using QApiInternalBaseResponse::QApiInternalBaseResponse;
};

class QPostMessagingChannelEmailConsentV2Response final
    : public QApiInternalBaseResponse<QPostMessagingChannelEmailConsentV2Request,
                                      QMessagingChannelEmailConsentV2ResponseData> {
 public:
  using QApiInternalBaseResponse::QApiInternalBaseResponse;
};

// Data that cannot be read, such as a "global" that is no object, fails while the body is being
// read, before Validate can look at the status.
class QPostMessagingChannelEmailOptOutsResponse final
    : public QApiInternalBaseResponse<QPostMessagingChannelEmailOptOutsRequest,
                                      QMessagingChannelEmailOptOutsResponseData> {
 public:
  using QApiInternalBaseResponse::QApiInternalBaseResponse;
};

}  // namespace TovelGames::Framework::Services::QApi
