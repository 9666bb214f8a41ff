#include "Source/Framework/Core/Network/Jwt/JwtTokenAbstract.h"

#include <utility>

namespace TovelGames::Framework::Core::Network {

JwtTokenAbstract::JwtTokenAbstract(std::string tokenString, Time::TDateTime createdAt)
    : TokenString(std::move(tokenString)), CreatedAt(std::move(createdAt)) {}

bool JwtTokenAbstract::IsExpired() const {
  return GetTotalSecondsSinceCreated() > static_cast<double>(LifeTimeInSeconds());
}

std::string JwtTokenAbstract::GetAuthorizationHeaderValue() const { return "Bearer " + TokenString; }

bool JwtTokenAbstract::WillExpireWithin(float inSeconds) const {
  return GetTotalSecondsSinceCreated() + static_cast<double>(inSeconds) > static_cast<double>(LifeTimeInSeconds());
}

double JwtTokenAbstract::GetTotalSecondsSinceCreated() const {
  return Time::TDateTime::UtcNow().Subtract(CreatedAt).TotalSeconds();
}

void JwtTokenAbstract::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["tokenString"] = TokenString;
  json["createdAt"] = CreatedAt;
}

void JwtTokenAbstract::ReadJsonMembers(const nlohmann::ordered_json& json) {
  json.at("tokenString").get_to(TokenString);
  json.at("createdAt").get_to(CreatedAt);
}

}  // namespace TovelGames::Framework::Core::Network
