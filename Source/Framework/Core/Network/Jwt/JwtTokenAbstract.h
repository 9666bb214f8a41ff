#pragma once
// The base of the bearer tokens sent with unified REST requests. The token text is never decoded: its
// lifetime is counted on the device from the moment it was received.

#include <string>

#include "Source/Framework/Core/Infra/SerializableBaseObject.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"

namespace TovelGames::Framework::Core::Network {

class JwtTokenAbstract : public Infra::SerializableBaseObject {
 public:
  // An empty token, for readers that fill it.
  JwtTokenAbstract() = default;
  JwtTokenAbstract(std::string tokenString, Time::TDateTime createdAt);

  // JSON "tokenString": the token as received.
  std::string TokenString;
  // JSON "createdAt": device UTC time at which the token was received.
  Time::TDateTime CreatedAt;

  // The lifetime each concrete token states.
  virtual float LifeTimeInSeconds() const = 0;
  // Older than its lifetime.
  virtual bool IsExpired() const;
  // "Bearer " and the token; concrete tokens may use another scheme.
  virtual std::string GetAuthorizationHeaderValue() const;
  // Older than its lifetime after inSeconds more seconds (a negative value asks about the past).
  virtual bool WillExpireWithin(float inSeconds) const;

  // Device UTC now minus CreatedAt, fractions included; negative when the clock was turned back.
  double GetTotalSecondsSinceCreated() const;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

}  // namespace TovelGames::Framework::Core::Network
