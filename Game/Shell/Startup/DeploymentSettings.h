#pragma once
// The values only the outside services give meaning to (app ids, SDK keys, signing secrets, the
// games service's ids, the privacy page and the game's web address) and the sunset's phase-2 date, read
// from the build's "DeploymentSettings" asset so that none is written into the code.

#include <string>
#include <utility>
#include <vector>

#include "Base/DateTime.h"

namespace Plovix::Shell {

struct DeploymentSettings {
  std::string qalviAppId;
  std::string admobAppId;
  std::string appLovinSdkKey;
  std::string heliumAppId;
  std::string heliumAppSignature;
  // The mediation network's test app, which the ad engine's built-in test configuration names.
  std::string heliumTestAppId;
  std::string heliumTestAppSignature;
  std::string appsFlyerDevKey;
  std::string adjustAppToken;
  std::string adjustRevenueEventToken;
  std::string crashReporterApiKey;
  std::string complianceHashSecret;
  std::string privacyPolicyLink;
  // The games service's ids: the project's 16-character prefix the achievements' ids share, and the
  // leaderboard's id.
  std::string gamesProjectPrefix;
  std::string leaderboardId;
  // The game's web address, which the share text ends with.
  std::string gameWebAddress;
  // When the sunset's phase 2 begins (no ads, no purchases, nothing sent), as "yyyy-MM-ddTHH:mm:ssZ" in
  // the asset. A missing or unreadable date counts as a phase 2 begun long ago, never as no sunset.
  sys::DateTime sunsetPhase2StartDate{0, sys::DateTimeKind::Utc};
  // The back ends' base URLs: the compliance back end (with its "/v2"), the token proxy and the gateway
  // (purchase screening goes through them), the analytics collectors, the parent company's service
  // gateway and session host (ULM answers through them; each ends with "/"), the AB-test back end (with
  // its "/v2"), the key-value store and its CDN, and the location and server-time instruments.
  std::string complianceApiBaseUrl;
  std::string pavixTApiBaseUrl;
  std::string pavixQApiBaseUrl;
  std::string analyticsCollectorUrl;
  std::string analyticsCollectorSandboxUrl;
  std::string qdkServiceUrl;
  std::string qdkExternalServiceUrl;
  std::string abTestApiBaseUrl;
  std::string kvStoreApiBaseUrl;
  std::string kvStoreCdnUrl;
  std::string instrumentsLocationApiBaseUrl;
  std::string instrumentsTimeApiBaseUrl;
  // The publisher-migration service of Sign in with Apple: its sandbox and production base URLs and the
  // shared secret of its answers' signatures (never logged).
  std::string publisherMigrationSandboxUrl;
  std::string publisherMigrationProductionUrl;
  std::string publisherMigrationSharedSecret;
  // The CRM back end's production and sandbox origins and the shared secret of its answers' signatures
  // (never logged).
  std::string crmProductionBaseUrl;
  std::string crmSandboxBaseUrl;
  std::string crmSharedSecret;
  // The moderation back end's sandbox and production origins.
  std::string brisquelSandboxBaseUrl;
  std::string brisquelProductionBaseUrl;
  // The parent company's API gateway origin for the legacy ULM assignments call, and the two halves of
  // the key its per-call tokens are signed with (never logged).
  std::string ulmGatewayBaseUrl;
  std::string ulmSharedSecret;
  std::string ulmSeed;
  // The parent company's web shop: the hosts whose links the web store client takes, and the base URL
  // its direct authentication opens (https only: the page receives the player's token).
  std::vector<std::string> webStoreHosts;
  std::string webStoreDirectAuthLink;
  // The ad decision engine's server: scheme and host, without a path (https only: it is sent the
  // player's tokens).
  std::string adEngineServerOrigin;
  // The framework's deployment secrets (stored files' keys, IVs and salts, back-end shared secrets),
  // by their names in the asset, which are also their names in the framework's "ctx/deployment"
  // context. Never logged.
  std::vector<std::pair<std::string, std::string>> frameworkSecrets;

  // The asset's values; a missing asset, a value that is not text (or, for the hosts, not a list of
  // texts) or bad JSON is logged as an error and leaves the values empty, which the services then
  // report as missing settings; so is a privacy or direct-authentication link or an ad-engine server
  // that is not https, and a sunset date that is no date (which leaves phase 2 begun).
  static DeploymentSettings Load();
  static DeploymentSettings Parse(const std::string& json);
};

}  // namespace Plovix::Shell
