#include "Source/Framework/Services/Compliance/Rest/ComplianceSignature.h"

#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

sys::Object Signed(const std::optional<std::string>& text) { return text ? sys::Object(*text) : sys::Object(); }

// A text value as itself, null as empty text, anything else as its JSON.
std::optional<std::string> TextForm(const ComplianceResponseBase::UserData& userdata, const std::string& name) {
  const nlohmann::ordered_json& value = userdata.at(name);
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace

std::string ComplianceSignature::Create(std::string_view sharedSecret, const Values& values) {
  const std::vector<sys::Object> args = {
      Signed(values.appId),          Signed(values.appVersion), Signed(values.language), Signed(values.platform),
      sys::Object(values.timestamp), Signed(values.sdkVersion), Signed(values.userId)};
  return Core::Network::RestUtils::CreateHeaderHash(sharedSecret, args).value();
}

std::string ComplianceSignature::ForRequest(std::string_view sharedSecret, const ComplianceRequestDataBase& body) {
  return Create(sharedSecret, {body.AppId, body.AppVersion, body.Language, body.Platform, body.RequestTimestamp,
                               body.SdkVersion, body.UserId});
}

std::string ComplianceSignature::ForResponse(std::string_view sharedSecret,
                                             const ComplianceResponseBase::UserData& userdata,
                                             std::int64_t responseTimestamp) {
  return Create(sharedSecret, {TextForm(userdata, "appId"), TextForm(userdata, "appVersion"),
                               TextForm(userdata, "language"), TextForm(userdata, "platform"), responseTimestamp,
                               TextForm(userdata, "sdkVersion"), TextForm(userdata, "userId")});
}

}  // namespace TovelGames::Framework::Services::Compliance
