/*
 * Fills the framework's process-wide context from a deployment and reads the values back, each by
 * the context name, key and C++ type given in the test. Values reach the settings along two paths:
 * through the context singleton, and through process-wide settings that the services fetch with
 * Default() or that the ad engine keeps as statics. The initialiser leaves a value that is already
 * present alone, so a test has to begin with an empty context and put back whatever static it
 * changes. The later tests go one step further back, to the JSON: how Parse treats missing,
 * mistyped and plain-http values, what the shipped asset holds, and what an unreadable sunset date
 * leads to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Startup/ContextInitializer.h"
#include "Game/Shell/Startup/DeploymentSettings.h"
#include "Game/Shell/Startup/TRVNAttributionContextInitializer.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Dictionary/DictionaryFileSettings.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetStateHolder.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/Finance/Transactions/CoinLedgerSettings.h"
#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Fixture for tests that fill the context singleton. It clears only the context; the ad engine's
// statics outlive a test unless the test resets them itself.
class ContextInitializerTest : public ::testing::Test {
 protected:
  // The context is destroyed before the test as well as after it. A value left by another test in
  // the same process would win over the one from Settings(), because the initialiser does not
  // overwrite what it finds.
  ContextInitializerTest() { Core::Context::Destroy(); }
  ~ContextInitializerTest() override { Core::Context::Destroy(); }

  // Reads one value as exactly the type T. A missing key or an error from TryGet fails the test
  // with the key's name and the reported reason, and the caller then goes on with a
  // value-initialised T.
  template <class T>
  static T Read(std::string_view context, std::string_view key) {
    T value{};
    std::optional<std::string> error;
    // A non-fatal expectation is needed here: GoogleTest's ASSERT macros return without a value
    // and so do not compile in a function that returns T.
    EXPECT_TRUE(Core::Context::GetInstance().TryGet(context, key, value, error)) << key << ": " << error.value_or("");
    return value;
  }

  // A deployment filled field by field, so none of Parse's checks run on it. Each loopback address
  // has a port of its own, which makes swapped settings visible: port 18 must turn up as the
  // Brisquel sandbox host and port 19 as its production host, and the reverse fails. The shared
  // secrets differ from each other for the same reason.
  static DeploymentSettings Settings() {
    DeploymentSettings settings;
    settings.qalviAppId = "1234567";
    settings.crashReporterApiKey = "0123456789abcdef0123456789abcdef";
    settings.complianceHashSecret = "secret";
    settings.privacyPolicyLink = "https://example.test/privacy/policy";
    settings.sunsetPhase2StartDate = sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc);
    settings.complianceApiBaseUrl = "http://127.0.0.1:1/v2";
    settings.pavixTApiBaseUrl = "http://127.0.0.1:2";
    settings.pavixQApiBaseUrl = "http://127.0.0.1:3";
    settings.analyticsCollectorUrl = "http://127.0.0.1:4/";
    settings.analyticsCollectorSandboxUrl = "http://127.0.0.1:5/";
    settings.qdkServiceUrl = "http://127.0.0.1:6/";
    settings.qdkExternalServiceUrl = "http://127.0.0.1:7/";
    settings.abTestApiBaseUrl = "http://127.0.0.1:8/v2";
    settings.kvStoreApiBaseUrl = "http://127.0.0.1:9";
    settings.kvStoreCdnUrl = "http://127.0.0.1:10";
    settings.instrumentsLocationApiBaseUrl = "http://127.0.0.1:11";
    settings.instrumentsTimeApiBaseUrl = "http://127.0.0.1:12";
    settings.publisherMigrationSandboxUrl = "http://127.0.0.1:13";
    settings.publisherMigrationProductionUrl = "http://127.0.0.1:14";
    settings.publisherMigrationSharedSecret = "migration-secret";
    settings.crmProductionBaseUrl = "http://127.0.0.1:15";
    settings.crmSandboxBaseUrl = "http://127.0.0.1:16";
    settings.crmSharedSecret = "crm-secret";
    settings.brisquelSandboxBaseUrl = "http://127.0.0.1:18";
    settings.brisquelProductionBaseUrl = "http://127.0.0.1:19";
    settings.ulmGatewayBaseUrl = "http://127.0.0.1:17";
    settings.ulmSharedSecret = "ulm-secret";
    settings.ulmSeed = "ulm-seed";
    settings.webStoreHosts = {"shop.example.test"};
    settings.webStoreDirectAuthLink = "https://shop.example.test";
    settings.adEngineServerOrigin = "https://adengine.example.test";
    return settings;
  }
};

// Guards the contract between the initialiser and the readers of the context: name, key and type
// must agree. When a key is renamed or its type changes, the initialiser, the service that reads
// it and this list have to change together.
TEST_F(ContextInitializerTest, TheServicesFindTheirSettingsWithTheTypesTheyRead) {
  ContextInitializer(Settings()).Initialize();

  EXPECT_FALSE(Read<bool>("TRVNCoreComplianceService", "disable-compliance-gdpr"));
  // The buffer type is read as the enum itself and the frequency below as a 32-bit integer, so
  // storing either in another form would not match what is asked for here.
  EXPECT_EQ(Read<Svc::Analytics::SDK::Enums::BufferType>("AnalyticsService", "BufferType"),
            Svc::Analytics::SDK::Enums::BufferType::AsyncThreadSqlite);
  EXPECT_EQ(Read<std::int32_t>("AnalyticsService", "WorkerThreadFpsFrequency"), 240);
  EXPECT_EQ(Read<std::string>("AnalyticsService", "ApplicationId"), "plovixa");
  EXPECT_EQ(Read<std::string>("ComplianceService", "HashSecretCode"), "secret");
  // The date is read as a DateTime with the UTC kind, not as text; the text form belongs to the
  // JSON and is gone by the time the context is filled.
  EXPECT_EQ(Read<sys::DateTime>("ComplianceService", "SunsetNoticePhase2StartDate"),
            sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc));
  // The adapter options are stored as one shared object under a single key instead of key by key.
  // The pointer is asserted before ApiKey is read through it.
  const auto options = Read<std::shared_ptr<Svc::CrashReporter::Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions>>(
      "ctx/crashreporterservice", "AdapterOptions");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->ApiKey, "0123456789abcdef0123456789abcdef");
  // The one app id of the deployment is written to four contexts: here, and below for the CRM,
  // Brisquel and the web store. The key is spelled differently for the CRM, so each copy is
  // checked on its own.
  EXPECT_EQ(Read<std::string>("ctx/pavix", "QalviAppId"), "1234567");
  // The back ends' hosts come from the deployment, so a test points them at its own servers.
  EXPECT_EQ(Read<std::string>("ComplianceService", "ComplianceApiBaseUrl"), "http://127.0.0.1:1/v2");
  EXPECT_EQ(Read<std::string>("ctx/pavix", "TApiBaseUrl"), "http://127.0.0.1:2");
  EXPECT_EQ(Read<std::string>("ctx/pavix", "QApiBaseUrl"), "http://127.0.0.1:3");
  EXPECT_EQ(Read<std::string>("AnalyticsService", "AnalyticsUrlProd"), "http://127.0.0.1:4/");
  EXPECT_EQ(Read<std::string>("AnalyticsService", "AnalyticsUrlSandbox"), "http://127.0.0.1:5/");
  EXPECT_EQ(Read<std::string>("ctx/pavix", "QdkServiceUrl"), "http://127.0.0.1:6/");
  EXPECT_EQ(Read<std::string>("ctx/pavix", "QdkExternalServiceUrl"), "http://127.0.0.1:7/");
  EXPECT_EQ(Read<std::string>("ctx/abservice", "abserviceapibaseurl"), "http://127.0.0.1:8/v2");
  EXPECT_EQ(Read<std::string>("ctx/kvstoreservice", "KVStoreApiBaseUrl"), "http://127.0.0.1:9");
  EXPECT_EQ(Read<std::string>("ctx/kvstoreservice", "KVStoreCdnBaseUrl"), "http://127.0.0.1:10");
  EXPECT_EQ(Read<std::string>("ctx/instrumentsservice", "LocationApiBaseUrl"), "http://127.0.0.1:11");
  EXPECT_EQ(Read<std::string>("ctx/instrumentsservice", "TimeApiBaseUrl"), "http://127.0.0.1:12");
  EXPECT_EQ(Read<std::string>("ctx/applesignin", "publisherMigrationSandboxUrl"), "http://127.0.0.1:13");
  EXPECT_EQ(Read<std::string>("ctx/applesignin", "publisherMigrationProductionUrl"), "http://127.0.0.1:14");
  EXPECT_EQ(Read<std::string>("ctx/applesignin", "publisherMigrationSharedSecret"), "migration-secret");
  EXPECT_EQ(Read<std::string>("ctx/crmservice", "crmProductionBaseUrl"), "http://127.0.0.1:15");
  EXPECT_EQ(Read<std::string>("ctx/crmservice", "crmSandboxBaseUrl"), "http://127.0.0.1:16");
  EXPECT_EQ(Read<std::string>("ctx/crmservice", "crmSharedSecret"), "crm-secret");
  EXPECT_EQ(Read<std::string>("ctx/crmservice", "qalviappid"), "1234567");
  EXPECT_TRUE(Read<Svc::CRM::RedeemCodeImplementations>("ctx/crmservice", "redeemcodeimpl").Empty())
      << "no product redeems codes";
  EXPECT_EQ(Read<std::string>("ctx/brisquelservice", "QalviAppId"), "1234567");
  EXPECT_EQ(Read<std::string>("ctx/brisquelservice", "brisquelSandboxBaseUrl"), "http://127.0.0.1:18");
  EXPECT_EQ(Read<std::string>("ctx/brisquelservice", "brisquelProductionBaseUrl"), "http://127.0.0.1:19");
  EXPECT_EQ(Read<std::string>("ctx/qalviulmservice", "gatewayBaseUrl"), "http://127.0.0.1:17");
  EXPECT_EQ(Read<std::string>("ctx/qalviulmservice", "shared_secret"), "ulm-secret");
  EXPECT_EQ(Read<std::string>("ctx/qalviulmservice", "seed"), "ulm-seed");
  EXPECT_EQ(Read<std::string>("ctx/qwebstoreservice", "QalviAppId"), "1234567");
  EXPECT_EQ(Read<std::vector<std::string>>("ctx/qwebstoreservice", "Host"), std::vector<std::string>{"shop.example.test"});
  EXPECT_EQ(Read<std::string>("ctx/qwebstoreservice", "DirectAuthLink"), "https://shop.example.test");

  // The ad slots are read through the advertising service's own fetcher instead of Read, so the
  // check covers the form in which that service gets them.
  const auto fetcher = Svc::Advertising::AdsContext::Fetcher::Create(Core::Context::GetInstance());
  const auto slots = fetcher.GetAdSlots();
  ASSERT_TRUE(slots);
  const auto* rewarded = slots->Find(Svc::Advertising::AdType::RewardedAd);
  ASSERT_TRUE(rewarded);
  ASSERT_EQ(rewarded->size(), 1U);
  EXPECT_EQ(rewarded->front().AdSlot, "MOB_PLOVIX_RWD");
  // No prestitial slot may be configured. Both an absent entry and an empty list count as none.
  const auto* prestitial = slots->Find(Svc::Advertising::AdType::PrestitialAd);
  EXPECT_TRUE(!prestitial || prestitial->empty());
}

// The test app's credentials do not go through the context: the initialiser hands them to the ad
// engine's configuration, and the test reads them back from the test configuration built there.
TEST_F(ContextInitializerTest, TheAdEnginesTestConfigurationNamesTheDeployedTestApp) {
  DeploymentSettings settings = Settings();
  settings.heliumTestAppId = "00112233445566778899aabb";
  settings.heliumTestAppSignature = "test-app-signature";
  ContextInitializer(settings).Initialize();

  const auto test = Qalvi::QADE::InitializationConfiguration::GetTestStavoQadeConfiguration();
  const auto mediator = test->GetConfig<Qalvi::Core::Util::LooseMapPtr>("qade_mediator", nullptr);
  ASSERT_TRUE(mediator);
  // The mediator's context is itself JSON text inside the map. The substring below therefore also
  // fixes the order of the two fields and the absence of spaces between them.
  const std::string context = Qalvi::Core::Util::CollectionsUtil::GetOrDefault<std::string>(*mediator, "context", "");
  EXPECT_THAT(context, HasSubstr(R"("app_id":"00112233445566778899aabb","app_signature":"test-app-signature")"));
  // The credentials are process-wide and the fixture's destructor does not touch them, so they are
  // emptied here for the tests that follow.
  Qalvi::QADE::InitializationConfiguration::SetTestMediatorCredentials({});
}

TEST_F(ContextInitializerTest, TheAdEnginesRequestsGoToTheDeployedServer) {
  // The server origin is a static of the request class, so destroying the context does not bring
  // it back. The old value is taken before the initialiser runs and restored at the end.
  const std::string before = Qalvi::QADE::BaseAdEngineRequest::ServerOrigin();
  ContextInitializer(Settings()).Initialize();
  EXPECT_EQ(Qalvi::QADE::BaseAdEngineRequest::ServerOrigin(), "https://adengine.example.test");
  Qalvi::QADE::BaseAdEngineRequest::SetServerOrigin(before);
}

// Initialisers can run one after another, and the first value written wins. The test writes 5
// under a key that belongs to the analytics service and expects 5 again after the full initialiser
// has run.
TEST_F(ContextInitializerTest, AValueAnEarlierInitializerWroteStays) {
  Core::Context::GetInstance().CreateContext("AnalyticsService");
  Core::Context::GetInstance().PutData("AnalyticsService", "BatchEventCountToSent", std::int32_t{5});
  ContextInitializer(Settings()).Initialize();
  EXPECT_EQ(Read<std::int32_t>("AnalyticsService", "BatchEventCountToSent"), 5);
}

// The attribution value comes from a separate initialiser, run here alone. It is given in seconds:
// 24 * 60 * 60 = 86400.
TEST_F(ContextInitializerTest, TheAttributionWindowIsOneDay) {
  TRVNAttributionContextInitializer().Initialize();
  EXPECT_EQ(Read<std::int32_t>("ctx/core-attribution", "skan-attr-window-time-limit"), 86400);
}

// The framework's keys, IVs, salts and shared secrets reach each of its settings from the asset through
// the initialiser; a missing one is logged by name, never by value.
TEST_F(ContextInitializerTest, TheFrameworkSecretsReachTheirSettingsFromTheDeployment) {
  // The capture has to exist before Parse, so that errors from parsing and errors from
  // initialising both end up in the log examined below.
  Core::Testing::LogCapture log;
  // The instruments service's secret is left out on purpose, to get the missing-value error. Other
  // settings are absent too and may log errors of their own, which is why the log is searched for
  // one line and not compared as a whole.
  const DeploymentSettings settings = DeploymentSettings::Parse(R"({
    "dictionaryFileKey": "00112233445566778899aabbccddeeff", "dictionaryFileIv": "0f0e0d0c0b0a09080706050403020100",
    "coinLedgerKey": "ffeeddccbbaa99887766554433221100", "coinLedgerIv": "000102030405060708090a0b0c0d0e0f",
    "coinLedgerSalt": "ledger-salt", "kvStoreProductionSharedSecret": "kv-production",
    "kvStoreSharedSecret": "kv-other", "analyticsFileKey": "0123456789abcdef0123456789abcdef",
    "analyticsFileIv": "fedcba9876543210fedcba9876543210"})");
  ContextInitializer(settings).Initialize();

  // From here on the secrets are read from the Default() settings of each service, not from the
  // context.
  const auto dictionary = Core::Dictionary::DictionaryFileSettings::Default();
  EXPECT_EQ(dictionary.encryptionKey, "00112233445566778899aabbccddeeff");
  // The dictionary's IV arrives as hex text and is held as bytes. Checking the first and the
  // sixteenth byte catches a reversed order as well as a conversion that stops early.
  EXPECT_EQ(dictionary.encryptionIv[0], 0x0f);
  EXPECT_EQ(dictionary.encryptionIv[15], 0x00);
  const auto ledger = com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings::Default();
  EXPECT_EQ(ledger.key, "ffeeddccbbaa99887766554433221100");
  EXPECT_EQ(ledger.iv[15], 0x0f);
  EXPECT_EQ(ledger.salt, "ledger-salt");
  const auto analytics = Svc::Analytics::SDK::Libraries::AnalyticsCipher::Default();
  // The analytics key stays hex text while its IV is converted to bytes, so the two are compared
  // in different forms.
  EXPECT_EQ(analytics.HexKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(analytics.IV[0], 0xfe);
  const auto kvStore = Svc::KVStore::KVStoreServiceSettings::Default();
  EXPECT_EQ(kvStore.ProductionSharedSecret, "kv-production");
  EXPECT_EQ(kvStore.SharedSecret, "kv-other");
  EXPECT_EQ(Svc::Instruments::InstrumentsServiceSettings::Default().LocationSharedSecret, "");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'instrumentsLocationSharedSecret' is missing")));
  // The first eight characters of the long hex keys are searched for, so a log line that prints
  // only the beginning of a key fails too.
  for (const std::string& line : log.Errors()) {
    for (const char* secret : {"00112233", "ffeeddcc", "01234567", "ledger-salt", "kv-production", "kv-other"}) {
      EXPECT_THAT(line, Not(HasSubstr(secret)));
    }
  }
}

// Parse does not throw on bad input: it logs the setting's name and leaves that field empty, while
// the good fields beside it keep their values. Here the text id survives next to a number given
// where a text is expected.
TEST(DeploymentSettingsTest, MissingOrWrongValuesAreLoggedAndLeftEmpty) {
  Core::Testing::LogCapture log;
  const DeploymentSettings settings = DeploymentSettings::Parse(R"({"qalviAppId": "7654321", "admobAppId": 5})");
  EXPECT_EQ(settings.qalviAppId, "7654321");
  EXPECT_EQ(settings.admobAppId, "");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'admobAppId' is missing or not a text")));

  EXPECT_EQ(DeploymentSettings::Parse("not json").qalviAppId, "");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("not a JSON object")));

  // Links must be https, so the three http addresses end up empty. A list with one wrong entry is
  // dropped as a whole: the good host beside the number 3 is not kept.
  const DeploymentSettings plainLinks = DeploymentSettings::Parse(
      R"({"privacyPolicyLink": "http://example.test/privacy", "webStoreDirectAuthLink": "http://shop.example.test",
          "webStoreHosts": ["shop.example.test", 3], "adEngineServerOrigin": "http://adengine.example.test"})");
  EXPECT_EQ(plainLinks.privacyPolicyLink, "");
  EXPECT_EQ(plainLinks.webStoreDirectAuthLink, "");
  EXPECT_EQ(plainLinks.adEngineServerOrigin, "");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'adEngineServerOrigin' is not an https link")));
  EXPECT_TRUE(plainLinks.webStoreHosts.empty());
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'privacyPolicyLink' is not an https link")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'webStoreDirectAuthLink' is not an https link")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("'webStoreHosts' is missing or not a list of texts")));
}

// As shipped: the values that were written into the code before, unchanged.
class ShippedDeploymentSettingsTest : public stavo::testing::EngineTest {};

// Pins the shipped values, so a change to the asset has to be made here as well. The empty error
// log shows that loading reported no setting as missing or of the wrong kind.
TEST_F(ShippedDeploymentSettingsTest, HoldTheSunsetDateTheGamesServiceIdsAndTheWebAddress) {
  Core::Testing::LogCapture log;
  const DeploymentSettings settings = DeploymentSettings::Load();
  EXPECT_EQ(settings.sunsetPhase2StartDate, sys::DateTime(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc));
  EXPECT_EQ(settings.gamesProjectPrefix, "CgkIy9uP4ZwVEAIQ");
  EXPECT_EQ(settings.leaderboardId, "CgkIy9uP4ZwVEAIQlb");
  EXPECT_EQ(settings.gameWebAddress, "https://plovix.tovelgames.com");
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

// A date the asset lacks or that is no date ends the game's services, as the reached date would.
TEST_F(ShippedDeploymentSettingsTest, AMissingOrUnreadableSunsetDateIsLoggedAndPhaseTwoHasBegun) {
  // Three ways to have no usable date: the key is absent, the text is no date, and the value is a
  // number although its digits look like a date.
  for (const char* json : {"{}", R"({"sunsetPhase2StartDate": "next spring"})", R"({"sunsetPhase2StartDate": 20250301})"}) {
    SCOPED_TRACE(json);
    // Without this the second pass would keep what the first one wrote, since the initialiser
    // leaves existing values alone. This fixture does not clear the context itself.
    Core::Context::Destroy();
    // A new capture for each pass, so an error logged for one JSON text cannot satisfy the check
    // for the next.
    Core::Testing::LogCapture log;
    ContextInitializer(DeploymentSettings::Parse(json)).Initialize();
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("'sunsetPhase2StartDate' is missing or not a date")));

    Svc::Compliance::SunsetStateHolder sunset;
    // The holder is initialised after the context has been filled, so the phase it reports is the
    // one that follows from a deployment without a readable date.
    sunset.Initialize(*Svc::Persistence::Testing::NewPreferencesPersistence());
    EXPECT_TRUE(sunset.IsPhase2());
  }
  // Leaves no context from the last pass behind for the next test.
  Core::Context::Destroy();
}

}  // namespace
}  // namespace Plovix::Shell
