#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInModel.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {
namespace {

constexpr std::int32_t kFirstAuthorizationCode = 1000;

const Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<AppleSignInErrors>(); }

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string GetDescription(AppleSignInErrors error) {
  switch (error) {
    case AppleSignInErrors::Unknown: return "The authorization attempt failed for an unknown reason";
    case AppleSignInErrors::Canceled: return "The user canceled the authorization attempt";
    case AppleSignInErrors::InvalidResponse: return "The authorization request received an invalid response";
    case AppleSignInErrors::NotHandled: return "The authorization request wasn't handled";
    case AppleSignInErrors::Failed: return "The authorization attempt failed";
  }
  logger().Warn("Unhandled enum property of AppleSignInErrors to describe for AppleSignIn.");
  return GetDescription(AppleSignInErrors::Unknown);
}

AppleSignInErrors ToInternalError(std::int32_t authorizationErrorCode) {
  const std::int64_t kind = static_cast<std::int64_t>(authorizationErrorCode) - kFirstAuthorizationCode;
  if (kind >= 0 && kind <= static_cast<std::int64_t>(AppleSignInErrors::Failed)) return static_cast<AppleSignInErrors>(kind);
  logger().Warn("Unhandled Adapter enum property for AppleSignIn.");
  return AppleSignInErrors::Unknown;
}

std::optional<std::string> ConcatenatedName(const std::optional<stavo::AppleAuth::PersonName>& name) {
  if (!name) return std::nullopt;
  const auto part = [](const std::optional<std::string>& text) { return text.value_or(std::string()); };
  const std::string joined = Trimmed(part(name->namePrefix) + " " + part(name->givenName) + " " + part(name->middleName) +
                                     " " + part(name->familyName) + " " + part(name->nameSuffix));
  if (joined.empty()) return std::nullopt;
  return joined;
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
