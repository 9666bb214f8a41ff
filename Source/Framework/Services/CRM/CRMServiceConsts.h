#pragma once
// The CRM back end as its clients meet it: the module's names, the paths, the source types of gifts,
// the error codes handed to callers, the keys of the settings context "ctx/crmservice", and the two
// values derived from that context at each read.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Infra/Environment.h"

namespace TovelGames::Framework::Services::CRM {

namespace Interfaces {
class ICRMServiceRedeemCode;
class ICRMServiceRedeemGift;
}

// How the game stores "redeemcodeimpl": the handler of each product.
using RedeemCodeImplementations = sys::OrderedMap<std::string, std::shared_ptr<Interfaces::ICRMServiceRedeemCode>>;
// How the game stores "payload": a producer per name, asked for its value at every request.
using PayloadProducers = sys::OrderedMap<std::string, std::function<nlohmann::ordered_json()>>;

struct CRMServiceConsts {
  static constexpr std::string_view ServiceModuleName = "CRM-API";
  static constexpr std::string_view SdkVersion = "4.7.0";

  struct Context {
    static constexpr std::string_view Name = "ctx/crmservice";
    static constexpr std::string_view KeyRedeemCodeImplementations = "redeemcodeimpl";
    static constexpr std::string_view KeyRedeemGiftImplementation = "redeemgiftimpl";
    static constexpr std::string_view KeyQalviAppId = "qalviappid";
    static constexpr std::string_view KeyPayload = "payload";
    static constexpr std::string_view KeyMarketingBulkGiftEnabled = "marketingBulkGiftEnabled";
    // The deployment's values (texts): the answers' shared secret (never logged) and the origins of the
    // production and sandbox back ends ("https://" and the host).
    static constexpr std::string_view KeySharedSecret = "crmSharedSecret";
    static constexpr std::string_view KeyProductionBaseUrl = "crmProductionBaseUrl";
    static constexpr std::string_view KeySandboxBaseUrl = "crmSandboxBaseUrl";
  };

  // Read from the context each time they are asked for.
  struct Config {
    // Each producer's value under its name, the producers run now in their stored order; empty
    // without a "payload" entry.
    static nlohmann::ordered_json Payload();
    // False without a "marketingBulkGiftEnabled" entry.
    static bool MarketingBulkGiftEnabled();
    // The game's gift handler under "redeemgiftimpl"; none without one.
    static std::shared_ptr<Interfaces::ICRMServiceRedeemGift> RedeemGiftImplementation();
  };

  struct Api {
    static constexpr float HttpTimeout = 15.0F;
    static constexpr std::string_view EndpointRedeemCode = "/redeem/code";
    static constexpr std::string_view EndpointClaimPromoCode = "/promo/claim";
    static constexpr std::string_view EndpointRedeemGift = "/redeem/gift";
    static constexpr std::string_view EndpointRedeemGiftValidation = "/redeem/gift/status";
    static constexpr std::string_view EndpointFetchUserSegments = "/user-segmentation/segments";
    static constexpr std::string_view EndpointGetServerUserAttributes = "/user-attributes";
    // Only the production back end has a path prefix.
    static constexpr std::string_view ProductionPathPrefix = "/v1";

    struct RedeemGiftStatus {
      static constexpr std::string_view Waiting = "WAITING";
      static constexpr std::string_view Redeemed = "REDEEMED";
    };

    // The deployment's shared secret; empty when it is not configured.
    static std::string SharedSecret();
    // Development, test and staging use the sandbox origin, production its origin with "/v1"; an
    // environment whose origin is not configured has no entry.
    static std::map<Core::Infra::Environment, std::string> UrlMappings();
  };

  struct SourceType {
    static constexpr std::string_view CSRedeem = "CS_REDEEM";
    static constexpr std::string_view CSVIP = "CS_VIP";
    static constexpr std::string_view MRPromo = "MR_PROMO";
    static constexpr std::string_view WebStore = "WEB_STORE";
    static constexpr std::string_view OfferWall = "OFFER_WALL";
    static constexpr std::string_view MRBulk = "MR_BULK";
  };

  struct ErrorCodes {
    static constexpr std::int32_t Unknown = 1060001;
    static constexpr std::int32_t PromoNotExist = 1060211;
    static constexpr std::int32_t PromoMaxed = 1060212;
    static constexpr std::int32_t PromoNotPublished = 1060213;
    static constexpr std::int32_t PromoNotStarted = 1060214;
    static constexpr std::int32_t PromoExpired = 1060215;
    static constexpr std::int32_t AlreadyClaimed = 1060216;
    static constexpr std::int32_t WrongApp = 1060217;
    static constexpr std::int32_t ClientInCooldown = 1060218;
  };
};

}  // namespace TovelGames::Framework::Services::CRM
