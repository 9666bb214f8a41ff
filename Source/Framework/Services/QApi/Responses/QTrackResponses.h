#pragma once
// The answers of the event-tracking calls.

#include <cstdint>
#include <string_view>

#include "Source/Framework/Services/QApi/Responses/QApiResponses.h"

namespace TovelGames::Framework::Services::QApi {

class QPostTrackEventsResponse final : public QApiBaseResponse {
 public:
  using QApiBaseResponse::QApiBaseResponse;

  std::int32_t Batches = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// The back end answers with a bare text.
class QPostTrackLogEncryptAssociateResponse final : public QApiBaseResponse {
 public:
  using QApiBaseResponse::QApiBaseResponse;

  // Whether the answer, trimmed and in any letter case, was "true".
  bool Success = false;

  // Always read: any other text is an answer that says no.
  bool PopulateFromJson(std::string_view json) override;
};

}  // namespace TovelGames::Framework::Services::QApi
