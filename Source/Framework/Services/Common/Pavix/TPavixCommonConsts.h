#pragma once
// Constants of the maker's token proxy (TApi) and the parent company's gateway (QApi) families.

#include <array>
#include <cstdint>
#include <string_view>

namespace TovelGames::Framework::Services::Common {

struct TPavixCommonConsts {
  static constexpr std::string_view SdkVersion = "1.6.0";

  struct Context {
    static constexpr std::string_view Name = "ctx/pavix";
    static constexpr std::string_view KeyQalviAppId = "QalviAppId";
    // Optional overrides of the back-end hosts (texts), for other deployments and tests.
    static constexpr std::string_view KeyTApiBaseUrl = "TApiBaseUrl";
    static constexpr std::string_view KeyQApiBaseUrl = "QApiBaseUrl";
  };

  struct Token {
    static constexpr std::int32_t ExpirationToleranceInSeconds = 300;
  };

  struct TApi {
    static constexpr std::string_view DefaultBaseUrl = "https://proxy.tovelgames.com";
    static constexpr float HttpTimeout = 20.0F;
    static constexpr std::int32_t JwtTokenExpireInSeconds = 86400;
    static constexpr std::string_view PathPostGetAuthToken = "/get-auth-token";
    static constexpr std::string_view PathPostGetIntegrationAuthToken = "/get-integration-auth-token";
    static constexpr std::string_view PathPostIAPScreen = "/iap/screen";
    static constexpr std::string_view PathPostGetTemporarySaveUserData = "/users";
    static constexpr std::string_view PersistencyTJwtTokenKey = "TJWT_TOKEN_KEY";
    static constexpr std::string_view PersistencyQJwtTokenKey = "QJWT_TOKEN_KEY";
    static constexpr std::string_view TargetStudioGeneric = "generic";
    static constexpr std::array<std::string_view, 1> DefaultTargets = {TargetStudioGeneric};
  };

  struct QApi {
    static constexpr std::string_view DefaultBaseUrl = "https://api.qalvi.com";
    static constexpr std::string_view PathLocationIp = "/location/ip";
    static constexpr std::string_view PathLocationQidsMap = "/qids/map";
    static constexpr std::string_view PathTrackEvents = "/track/events";
    static constexpr std::string_view PathTrackLogEncryptAssociate = "/track/logEncryptAssociate";
    static constexpr std::string_view PathMessagingChannelMessage = "/messaging/v1/app/${app-id}/channel/email/id/${qid}";
    static constexpr std::string_view PathMessagingChannelConsentV2 = "/messaging/v1/app/${app-id}/channel/email/consent_v2";
    static constexpr std::string_view PathMessagingChannelOptOuts =
        "/messaging/v1/app/${app-id}/channel/email/id/${qid}/optouts";
    static constexpr float HttpTimeout = 20.0F;
    static constexpr float HttpShortTimeout = 3.0F;
    static constexpr std::int32_t JwtTokenExpireInSeconds = 86400;
  };

  struct Qid {
    static constexpr std::int32_t NetworkIdTovelGames = 50;
    static constexpr std::int32_t NetworkIdQalvi = 18;
  };
};

}  // namespace TovelGames::Framework::Services::Common
