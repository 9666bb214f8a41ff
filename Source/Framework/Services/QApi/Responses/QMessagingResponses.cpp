/*
 * Moves the three e-mail data objects to and from JSON; the envelope calls the readers with the
 * content of "data". Each reader looks members up by name, so their order in the answer does not
 * matter. Plain numbers and flags are assigned directly when writing, so their keys appear even at
 * 0 or false, while optional fields go through WriteMember.
 */
#include "Source/Framework/Services/QApi/Responses/QMessagingResponses.h"

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::QApi {

using Core::Network::ReadMemberIfPresent;
using Core::Network::WriteMember;

void QMessagingChannelEmailResponseData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "email", Email);
  WriteMember(json, "locale", Locale);
  json["qid"] = Qid;
  WriteMember(json, "created_at", CreatedAt);
  WriteMember(json, "updated_at", UpdatedAt);
}

void QMessagingChannelEmailResponseData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "email", Email);
  ReadMemberIfPresent(json, "locale", Locale);
  ReadMemberIfPresent(json, "qid", Qid);
  ReadMemberIfPresent(json, "created_at", CreatedAt);
  ReadMemberIfPresent(json, "updated_at", UpdatedAt);
}

void QMessagingChannelEmailConsentV2ResponseData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["ask_consent"] = AskConsent;
  json["ask_double_consent"] = AskDoubleConsent;
  json["reason_code"] = ReasonCode;
  WriteMember(json, "reason", Reason);
}

void QMessagingChannelEmailConsentV2ResponseData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "ask_consent", AskConsent);
  ReadMemberIfPresent(json, "ask_double_consent", AskDoubleConsent);
  ReadMemberIfPresent(json, "reason_code", ReasonCode);
  ReadMemberIfPresent(json, "reason", Reason);
}

void QMessagingChannelEmailOptOutsResponseData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  WriteMember(json, "apps", Apps);
  WriteMember(json, "global", Global);
  json["qid"] = Qid;
}

void QMessagingChannelEmailOptOutsResponseData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadMemberIfPresent(json, "apps", Apps);
  ReadMemberIfPresent(json, "global", Global);
  // Global can hold any kind of JSON value, so its shape is checked here, once it has been read. A
  // missing "global" passes; a text or a number throws, and "qid" is then not read.
  if (Global && !Global->is_object()) throw sys::FormatException("\"global\" is not an object.");
  // The field's type sets the accepted range: 2147483647 is read, 2147483648 is refused. The same
  // call on the 64-bit Qid of the e-mail data takes both.
  ReadMemberIfPresent(json, "qid", Qid);
}

}  // namespace TovelGames::Framework::Services::QApi
