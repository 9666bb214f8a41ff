#pragma once
// The maker's JWT (TJwtToken) and the parent company's JWT (QJwtToken). Each lives a day from receipt,
// whatever the token itself says.

#include "Source/Framework/Core/Network/Jwt/JwtTokenAbstract.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::Common {

class TJwtToken final : public Core::Network::JwtTokenAbstract {
 public:
  using JwtTokenAbstract::JwtTokenAbstract;
  float LifeTimeInSeconds() const override { return static_cast<float>(TPavixCommonConsts::TApi::JwtTokenExpireInSeconds); }
};

class QJwtToken final : public Core::Network::JwtTokenAbstract {
 public:
  using JwtTokenAbstract::JwtTokenAbstract;
  float LifeTimeInSeconds() const override { return static_cast<float>(TPavixCommonConsts::QApi::JwtTokenExpireInSeconds); }
  std::string GetAuthorizationHeaderValue() const override { return "JWT." + TokenString; }
};

}  // namespace TovelGames::Framework::Services::Common
