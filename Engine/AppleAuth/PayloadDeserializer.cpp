/*
 * Translates between JSON texts and the answer types, in both directions. The Write overloads put
 * one result under "credential", "credentialState" or "error" beside the request id, and Read
 * picks the variant's alternative by looking for those keys. The text helpers let missing or
 * wrongly typed texts pass, while other mismatches throw inside Read and end there as an error
 * answer. Nothing is kept between calls.
 */
#include "Engine/AppleAuth/PayloadDeserializer.h"

#include <nlohmann/json.hpp>

namespace stavo::AppleAuth {
namespace {

using Json = nlohmann::json;

// Leaves the key out for an absent value, so that it reads back as nullopt; a present but empty
// text stays distinct from that.
void PutOptional(Json& json, const char* name, const std::optional<std::string>& value) {
  if (value) json[name] = *value;
}

// A JSON null or a number counts as absent, so one odd text field does not spoil the whole answer.
std::optional<std::string> OptionalText(const Json& json, const char* name) {
  const auto found = json.find(name);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::string Text(const Json& json, const char* name) { return OptionalText(json, name).value_or(std::string()); }

Credential ReadCredential(const Json& json) {
  Credential credential;
  // A missing flag means true; one that is not a boolean throws, which Read catches.
  credential.isAppleIdCredential = json.value("appleId", true);
  credential.user = Text(json, "user");
  credential.state = OptionalText(json, "state");
  credential.email = OptionalText(json, "email");
  if (const auto name = json.find("fullName"); name != json.end() && name->is_object()) {
    credential.fullName = PersonName{OptionalText(*name, "namePrefix"), OptionalText(*name, "givenName"),
                                     OptionalText(*name, "middleName"), OptionalText(*name, "familyName"),
                                     OptionalText(*name, "nameSuffix")};
  }
  return credential;
}

AuthorizationError ReadError(const Json& json) {
  AuthorizationError error;
  error.code = json.value("code", error.code);
  // A missing domain becomes an empty text instead of the struct's default, whereas a missing code
  // keeps 1000.
  error.domain = Text(json, "domain");
  error.localizedDescription = Text(json, "localizedDescription");
  error.localizedFailureReason = Text(json, "localizedFailureReason");
  return error;
}

}  // namespace

NativeAnswer PayloadDeserializer::Read(const std::string& payload) const {
  // With exceptions turned off, broken text parses to a discarded value, which is not an object
  // and so is answered below with request id 0.
  const Json json = Json::parse(payload, nullptr, false);
  NativeAnswer answer;
  if (!json.is_object()) {
    answer.result = AuthorizationError{static_cast<std::int32_t>(AuthorizationErrorCode::Unknown), kAuthorizationErrorDomain,
                                       "The answer could not be read", ""};
    return answer;
  }
  try {
    // Read ahead of the result, so that a failure further down still names its request.
    answer.requestId = json.value("requestId", std::int64_t{0});
    // An error object wins over the other keys; an error that is null or a plain text is passed
    // over.
    if (const auto error = json.find("error"); error != json.end() && error->is_object()) {
      answer.result = ReadError(*error);
    } else if (const auto state = json.find("credentialState"); state != json.end()) {
      answer.result = static_cast<CredentialState>(state->get<std::int32_t>());
    } else {
      // Throws when the key is absent, so an object with none of the three results becomes an
      // error answer.
      answer.result = ReadCredential(json.at("credential"));
    }
  } catch (const Json::exception&) {
    answer.result = AuthorizationError{static_cast<std::int32_t>(AuthorizationErrorCode::Unknown), kAuthorizationErrorDomain,
                                       "The answer could not be read", ""};
  }
  return answer;
}

std::string PayloadDeserializer::Write(std::int64_t requestId, const Credential& credential) {
  Json body = {{"appleId", credential.isAppleIdCredential}, {"user", credential.user}};
  PutOptional(body, "state", credential.state);
  PutOptional(body, "email", credential.email);
  if (credential.fullName) {
    // Starts as an object, not null, so that a name without any parts still reads back as a
    // present fullName.
    Json name = Json::object();
    PutOptional(name, "namePrefix", credential.fullName->namePrefix);
    PutOptional(name, "givenName", credential.fullName->givenName);
    PutOptional(name, "middleName", credential.fullName->middleName);
    PutOptional(name, "familyName", credential.fullName->familyName);
    PutOptional(name, "nameSuffix", credential.fullName->nameSuffix);
    body["fullName"] = std::move(name);
  }
  return Json{{"requestId", requestId}, {"credential", std::move(body)}}.dump();
}

std::string PayloadDeserializer::Write(std::int64_t requestId, CredentialState state) {
  return Json{{"requestId", requestId}, {"credentialState", static_cast<std::int32_t>(state)}}.dump();
}

std::string PayloadDeserializer::Write(std::int64_t requestId, const AuthorizationError& error) {
  return Json{{"requestId", requestId},
              {"error",
               {{"code", error.code},
                {"domain", error.domain},
                {"localizedDescription", error.localizedDescription},
                {"localizedFailureReason", error.localizedFailureReason}}}}
      .dump();
}

}  // namespace stavo::AppleAuth
