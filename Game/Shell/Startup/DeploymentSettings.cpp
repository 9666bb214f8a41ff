/*
 * Turns a JSON asset into a DeploymentSettings value by value, so that one bad entry costs only
 * its own field. Load fetches the text and hands it to Parse, whose local readers check an entry's
 * type, log its key but not its content, and fall back to an empty value or a given date. Callers
 * get no success flag and have to treat an empty field as missing. The result is not cached, so
 * another Load reads the asset and logs its errors again.
 */
#include "Game/Shell/Startup/DeploymentSettings.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Finance/Transactions/CoinLedgerSettings.h"
#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"

namespace Plovix::Shell {
namespace {

constexpr const char* kAssetName = "DeploymentSettings";

namespace Dictionary = TovelGames::Framework::Core::Dictionary;
namespace Instruments = TovelGames::Framework::Services::Instruments;
namespace KVStore = TovelGames::Framework::Services::KVStore;
using com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings;
using TovelGames::Framework::Services::Analytics::SDK::Libraries::AnalyticsCipher;

// The names come from the classes that use the secrets, so asset, context and reader share one
// spelling. Parse looks up each of the ten; a new framework secret needs an entry here and in the
// asset.
constexpr std::string_view kFrameworkSecretNames[] = {
    AnalyticsCipher::KeySecretName,
    AnalyticsCipher::IvSecretName,
    Dictionary::DictionaryFileSettings::KeySecretName,
    Dictionary::DictionaryFileSettings::IvSecretName,
    CoinLedgerSettings::KeySecretName,
    CoinLedgerSettings::IvSecretName,
    CoinLedgerSettings::SaltSecretName,
    KVStore::KVStoreServiceConsts::Api::ProductionSharedSecretName,
    KVStore::KVStoreServiceConsts::Api::SharedSecretName,
    Instruments::InstrumentsServiceConsts::LocationApi::SharedSecretName,
};

const TovelGames::Framework::Core::Logging::Logger& deploymentLogger() {
  return TovelGames::Framework::Core::Logging::Logger::Factory::Create<DeploymentSettings>();
}

}  // namespace

DeploymentSettings DeploymentSettings::Load() {
  const std::optional<std::string> text = stavo::Engine::Current().GetResources().LoadText(kAssetName);
  if (!text) {
    deploymentLogger().Error("The deployment settings asset '{0}' is missing.", kAssetName);
    // The default record has empty texts and a phase-2 date at tick 0, so the sunset counts as
    // begun.
    return {};
  }
  return Parse(*text);
}

DeploymentSettings DeploymentSettings::Parse(const std::string& json) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which is no
  // object and so fails the test below, as a valid top-level array does.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) {
    deploymentLogger().Error("The deployment settings are not a JSON object.");
    return {};
  }
  const auto text = [&document](const char* key) {
    const auto found = document.find(key);
    // The type is tested before the conversion because get would throw on a number or null. A
    // present but empty text passes without a log line.
    if (found != document.end() && found->is_string()) return found->get<std::string>();
    deploymentLogger().Error("The deployment setting '{0}' is missing or not a text.", key);
    return std::string();
  };
  const auto texts = [&document](const char* key) {
    std::vector<std::string> values;
    const auto found = document.find(key);
    if (found != document.end() && found->is_array()) {
      for (const nlohmann::json& element : *found) {
        if (!element.is_string()) break;
        values.push_back(element.get<std::string>());
      }
      // A wrong element ends the loop early, which shows as a smaller count: for ["a", 5, "b"] one
      // value was read out of three, so the whole list is refused rather than cut short. An empty
      // array matches with 0 and 0 and is accepted.
      if (values.size() == found->size()) return values;
    }
    deploymentLogger().Error("The deployment setting '{0}' is missing or not a list of texts.", key);
    return std::vector<std::string>();
  };
  // A page opened in the player's browser, or a server the player's tokens go to: never over a plain
  // connection.
  const auto httpsLink = [&text](const char* key) {
    std::string link = text(key);
    if (link.empty() || link.starts_with("https://")) return link;
    deploymentLogger().Error("The deployment setting '{0}' is not an https link.", key);
    return std::string();
  };
  DeploymentSettings settings;
  // An unknown end of the game's services is taken as reached: nothing is sent, sold or shown then.
  const auto date = [&document](const char* key, sys::DateTime whenUnreadable) {
    const auto found = document.find(key);
    if (found != document.end() && found->is_string()) {
      // An unparsable date falls through to the same error as a missing one.
      if (const auto parsed = TovelGames::Framework::Core::Time::ParseIsoUtc(found->get<std::string>())) return *parsed;
    }
    deploymentLogger().Error("The deployment setting '{0}' is missing or not a date; phase 2 counts as begun.", key);
    return whenUnreadable;
  };
  settings.qalviAppId = text("qalviAppId");
  settings.admobAppId = text("admobAppId");
  settings.appLovinSdkKey = text("appLovinSdkKey");
  settings.heliumAppId = text("heliumAppId");
  settings.heliumAppSignature = text("heliumAppSignature");
  settings.heliumTestAppId = text("heliumTestAppId");
  settings.heliumTestAppSignature = text("heliumTestAppSignature");
  settings.appsFlyerDevKey = text("appsFlyerDevKey");
  settings.adjustAppToken = text("adjustAppToken");
  settings.adjustRevenueEventToken = text("adjustRevenueEventToken");
  settings.crashReporterApiKey = text("crashReporterApiKey");
  settings.complianceHashSecret = text("complianceHashSecret");
  settings.privacyPolicyLink = httpsLink("privacyPolicyLink");
  settings.gamesProjectPrefix = text("gamesProjectPrefix");
  settings.leaderboardId = text("leaderboardId");
  settings.gameWebAddress = text("gameWebAddress");
  // The fallback is the field's own default, still untouched because settings was created above
  // and this is its first assignment.
  settings.sunsetPhase2StartDate = date("sunsetPhase2StartDate", settings.sunsetPhase2StartDate);
  settings.complianceApiBaseUrl = text("complianceApiBaseUrl");
  settings.pavixTApiBaseUrl = text("pavixTApiBaseUrl");
  settings.pavixQApiBaseUrl = text("pavixQApiBaseUrl");
  settings.analyticsCollectorUrl = text("analyticsCollectorUrl");
  settings.analyticsCollectorSandboxUrl = text("analyticsCollectorSandboxUrl");
  for (const std::string_view name : kFrameworkSecretNames) {
    // A string_view need not end in a null character, so the name is copied to a string before
    // c_str is used.
    const std::string key(name);
    // The pair is added even when the text is missing, so an object without secrets still yields
    // ten names with empty values.
    settings.frameworkSecrets.emplace_back(key, text(key.c_str()));
  }
  settings.qdkServiceUrl = text("qdkServiceUrl");
  settings.qdkExternalServiceUrl = text("qdkExternalServiceUrl");
  settings.abTestApiBaseUrl = text("abTestApiBaseUrl");
  settings.kvStoreApiBaseUrl = text("kvStoreApiBaseUrl");
  settings.kvStoreCdnUrl = text("kvStoreCdnUrl");
  settings.instrumentsLocationApiBaseUrl = text("instrumentsLocationApiBaseUrl");
  settings.instrumentsTimeApiBaseUrl = text("instrumentsTimeApiBaseUrl");
  settings.publisherMigrationSandboxUrl = text("publisherMigrationSandboxUrl");
  settings.publisherMigrationProductionUrl = text("publisherMigrationProductionUrl");
  settings.publisherMigrationSharedSecret = text("publisherMigrationSharedSecret");
  settings.crmProductionBaseUrl = text("crmProductionBaseUrl");
  settings.crmSandboxBaseUrl = text("crmSandboxBaseUrl");
  settings.crmSharedSecret = text("crmSharedSecret");
  settings.brisquelSandboxBaseUrl = text("brisquelSandboxBaseUrl");
  settings.brisquelProductionBaseUrl = text("brisquelProductionBaseUrl");
  settings.ulmGatewayBaseUrl = text("ulmGatewayBaseUrl");
  settings.ulmSharedSecret = text("ulmSharedSecret");
  settings.ulmSeed = text("ulmSeed");
  settings.webStoreHosts = texts("webStoreHosts");
  settings.webStoreDirectAuthLink = httpsLink("webStoreDirectAuthLink");
  settings.adEngineServerOrigin = httpsLink("adEngineServerOrigin");
  return settings;
}

}  // namespace Plovix::Shell
