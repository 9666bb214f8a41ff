/*
 * Reads the two tracking answers, which differ in form: the events answer is a JSON object with a
 * batch count, while the other is plain text and so replaces the JSON reading altogether.
 */
#include "Source/Framework/Services/QApi/Responses/QTrackResponses.h"

#include <algorithm>
#include <string>

#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::QApi {

void QPostTrackEventsResponse::WriteJsonMembers(nlohmann::ordered_json& json) const {
  QApiBaseResponse::WriteJsonMembers(json);
  // Written after the base members, so it follows them in the ordered JSON.
  json["batches"] = Batches;
}

void QPostTrackEventsResponse::ReadJsonMembers(const nlohmann::ordered_json& json) {
  QApiBaseResponse::ReadJsonMembers(json);
  Core::Network::ReadMemberIfPresent(json, "batches", Batches);
}

bool QPostTrackLogEncryptAssociateResponse::PopulateFromJson(std::string_view json) {
  // Copied because the fold below works in place and the view is read-only.
  std::string text(sys::Trim(json));
  // Only ASCII letters can spell "true", so an ASCII fold decides it.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  // " TRUE\n" becomes "true" and succeeds; "1" or an empty text gives false.
  Success = text == "true";
  return true;
}

}  // namespace TovelGames::Framework::Services::QApi
