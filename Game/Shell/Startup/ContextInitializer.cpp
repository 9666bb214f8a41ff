/*
 * Copies the deployment settings into the framework's shared context, where the services look up
 * their values by context name and key. One long builder chain fills the service contexts; after
 * it come the framework's named secrets, the ad slots with the networks' ids, and two static
 * settings of the ad engine that do not go through the context. Values come from the settings
 * given to the constructor, apart from fixed choices such as the buffer type. An empty setting is
 * passed on like a full one, without a check or a log line.
 */
#include "Game/Shell/Startup/ContextInitializer.h"

#include <cstdint>
#include <memory>

#include "Game/Shell/Startup/Config.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Context/DeploymentSecrets.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAdapterConsts.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"
#include "Source/Framework/Services/Brisquel/BrisquelServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMAdapterConsts.h"
#include "Source/Framework/Services/CoreCompliance/CoreComplianceContext.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"
#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"
#include "Source/Framework/Services/KVStore/KVStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QdkImpl/QdkServiceConsts.h"
#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceConsts.h"

namespace Plovix::Shell {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;

// Reads nothing but settings_ and constants, so the settings must be loaded before this object is
// made. A text missing from the asset arrives here as an empty string and is still put under its
// key: without crmSharedSecret, for example, the CRM context holds KeySharedSecret with "" rather
// than lacking the key. The aliases below only shorten the key classes' names; WebStoreKeys is a
// namespace alias because its keys sit in a namespace, not in a class.
void ContextInitializer::Initialize() {
  using CoreComplianceKeys = Svc::CoreCompliance::TRVNCoreComplianceServiceConts::Context;
  using ABTestKeys = Svc::ABTest::ABTestServiceSettingsKeys;
  using AnalyticsKeys = Svc::Analytics::AnalyticsServiceConsts::Context;
  using AppsFlyerKeys = Svc::Analytics::AppsFlyerAdapterConsts;
  using ComplianceKeys = Svc::Compliance::ComplianceServiceConsts::Context;
  using CrashReporterKeys = Svc::CrashReporter::CrashReporterServiceConsts::Context;
  using PavixKeys = Svc::Common::TPavixCommonConsts::Context;
  using AppleSignInKeys = Svc::Social::AppleSignIn::AppleSignInServiceConsts::Context;
  using QdkKeys = Svc::QdkImpl::QdkServiceConsts;
  using KVStoreKeys = Svc::KVStore::KVStoreServiceConsts::Context;
  using InstrumentsKeys = Svc::Instruments::InstrumentsServiceConsts::Context;
  using CRMKeys = Svc::CRM::CRMServiceConsts::Context;
  using ULMKeys = Svc::CRM::QalviULM::QalviCRMConstants::Context;
  using BrisquelKeys = Svc::Brisquel::BrisquelServiceConsts::Context;
  namespace WebStoreKeys = Svc::QWebStore::QWebStoreServiceConsts::Context;

  // The crash reporter takes its adapter's options as one object instead of single keys. Shared
  // ownership lets that object outlive this method, which keeps only a local handle.
  auto crashReporterOptions = std::make_shared<Svc::CrashReporter::Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions>();
  // Filled in before the chain below hands the pointer over, so the options are complete when they
  // enter the context.
  crashReporterOptions->ApiKey = settings_.crashReporterApiKey;

  // PutData writes to the context opened by the last BeginContext, so moving a line past an
  // EndContext changes where its value is found. Some keys sit in a context other than their own
  // class suggests: the AppsFlyer keys are in the analytics context, and the two Qdk URLs are in
  // the Pavix one. The compliance switches are double negatives: false for "disable" keeps GDPR,
  // CCPA and ATT handling on. The std::string wrappers pass text objects instead of bare character
  // pointers. The analytics application id is taken from Config, so the two cannot drift apart.
  Core::ContextBuilder::Create()
      .BeginContext(CoreComplianceKeys::Name)
      .PutData(CoreComplianceKeys::KeyDisableComplianceGDPR, false)
      .PutData(CoreComplianceKeys::KeyDisableComplianceCCPA, false)
      .PutData(CoreComplianceKeys::KeyDisableComplianceAppleATT, false)
      .EndContext()
      .BeginContext(ABTestKeys::Context)
      .PutData(ABTestKeys::TestImplementationPolicy, Svc::ABTest::TestImplPolicy::Weak)
      .PutData(ABTestKeys::ApiBaseUrl, settings_.abTestApiBaseUrl)
      .EndContext()
      .BeginContext(AnalyticsKeys::Name)
      .PutData(AnalyticsKeys::KeyBufferType, Svc::Analytics::SDK::Enums::BufferType::AsyncThreadSqlite)
      .PutData(AnalyticsKeys::KeyWorkerThreadFpsFrequency, std::int32_t{240})
      .PutData(AnalyticsKeys::KeyMaxBatchEventCountToSent, std::int32_t{30})
      .PutData(AnalyticsKeys::KeyMaxBatchEventCooldownInSeconds, std::int32_t{3})
      .PutData(AnalyticsKeys::KeyAttributionImplementationId, std::string("AppsFlyer"))
      .PutData(AppsFlyerKeys::KeySkipiOSNotificationRegistration, false)
      .PutData(AppsFlyerKeys::KeySetupPushNotificationForiOS, true)
      .PutData(AppsFlyerKeys::KeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint, true)
      .PutData(AnalyticsKeys::KeyApplicationId, std::string(Config::APPLICATION_ID))
      .PutData(AnalyticsKeys::KeyAnalyticsUrlProd, settings_.analyticsCollectorUrl)
      .PutData(AnalyticsKeys::KeyAnalyticsUrlSandbox, settings_.analyticsCollectorSandboxUrl)
      .PutData(AnalyticsKeys::KeyAdjustAppToken, settings_.adjustAppToken)
      .PutData(AnalyticsKeys::KeyAdjustAttributionEventToken, std::string("..."))
      .PutData(AnalyticsKeys::KeyAdjustRevenueEventToken, settings_.adjustRevenueEventToken)
      .PutData(AnalyticsKeys::KeyAdjustCustomEventTokenMap, Svc::Analytics::AnalyticsStringMap())
      .PutData(AppsFlyerKeys::KeyAppsFlyerDevKey, settings_.appsFlyerDevKey)
      .PutData(AppsFlyerKeys::KeyAppsFlyerAppId, sys::Object())
      .PutData(AppsFlyerKeys::KeyCustomEventTokenMap, Svc::Analytics::AnalyticsStringMap())
      .PutData(AnalyticsKeys::KeyPayloadExtras, Svc::Analytics::SDK::TAConfig::PayloadAdditionMap())
      .EndContext()
      .BeginContext(ComplianceKeys::Name)
      .PutData(ComplianceKeys::KeyTApiAppSecret, settings_.complianceHashSecret)
      .PutData(ComplianceKeys::KeySunsetNoticePhase2StartDate, settings_.sunsetPhase2StartDate)
      .PutData(ComplianceKeys::KeySunsetLearnMoreLink, settings_.privacyPolicyLink)
      .PutData(ComplianceKeys::KeyApiBaseUrl, settings_.complianceApiBaseUrl)
      .EndContext()
      .BeginContext(CrashReporterKeys::Name)
      .PutData(CrashReporterKeys::KeyAdapter, Svc::CrashReporter::CrashReporterServiceConsts::AdapterNames::Bugsnag)
      .PutData(CrashReporterKeys::KeyAdapterOptions, crashReporterOptions)
      .EndContext()
      .BeginContext(PavixKeys::Name)
      .PutData(PavixKeys::KeyQalviAppId, settings_.qalviAppId)
      .PutData(PavixKeys::KeyTApiBaseUrl, settings_.pavixTApiBaseUrl)
      .PutData(PavixKeys::KeyQApiBaseUrl, settings_.pavixQApiBaseUrl)
      .PutData(QdkKeys::KeyServiceUrl, settings_.qdkServiceUrl)
      .PutData(QdkKeys::KeyExternalServiceUrl, settings_.qdkExternalServiceUrl)
      .EndContext()
      .BeginContext(KVStoreKeys::Name)
      .PutData(KVStoreKeys::KeyApiBaseUrl, settings_.kvStoreApiBaseUrl)
      .PutData(KVStoreKeys::KeyCdnBaseUrl, settings_.kvStoreCdnUrl)
      .EndContext()
      .BeginContext(InstrumentsKeys::Name)
      .PutData(InstrumentsKeys::KeyLocationApiBaseUrl, settings_.instrumentsLocationApiBaseUrl)
      .PutData(InstrumentsKeys::KeyTimeApiBaseUrl, settings_.instrumentsTimeApiBaseUrl)
      .EndContext()
      .BeginContext(AppleSignInKeys::Name)
      .PutData(AppleSignInKeys::KeyPublisherMigrationSandboxUrl, settings_.publisherMigrationSandboxUrl)
      .PutData(AppleSignInKeys::KeyPublisherMigrationProductionUrl, settings_.publisherMigrationProductionUrl)
      .PutData(AppleSignInKeys::KeyPublisherMigrationSharedSecret, settings_.publisherMigrationSharedSecret)
      .EndContext()
      .BeginContext(CRMKeys::Name)
      // No product redeems codes: the empty map lets the service start and grants nothing.
      .PutData(CRMKeys::KeyRedeemCodeImplementations, Svc::CRM::RedeemCodeImplementations())
      .PutData(CRMKeys::KeyQalviAppId, settings_.qalviAppId)
      .PutData(CRMKeys::KeyProductionBaseUrl, settings_.crmProductionBaseUrl)
      .PutData(CRMKeys::KeySandboxBaseUrl, settings_.crmSandboxBaseUrl)
      .PutData(CRMKeys::KeySharedSecret, settings_.crmSharedSecret)
      .EndContext()
      .BeginContext(BrisquelKeys::Name)
      .PutData(BrisquelKeys::KeyQalviAppId, settings_.qalviAppId)
      .PutData(BrisquelKeys::KeySandboxBaseUrl, settings_.brisquelSandboxBaseUrl)
      .PutData(BrisquelKeys::KeyProductionBaseUrl, settings_.brisquelProductionBaseUrl)
      .EndContext()
      .BeginContext(ULMKeys::Name)
      .PutData(ULMKeys::KeyGatewayBaseUrl, settings_.ulmGatewayBaseUrl)
      .PutData(ULMKeys::KeySharedSecret, settings_.ulmSharedSecret)
      .PutData(ULMKeys::KeySeed, settings_.ulmSeed)
      .EndContext()
      .BeginContext(WebStoreKeys::Name)
      .PutData(WebStoreKeys::QalviAppId, settings_.qalviAppId)
      .PutData(WebStoreKeys::Host, settings_.webStoreHosts)
      .PutData(WebStoreKeys::DirectAuthLink, settings_.webStoreDirectAuthLink);

  // The secrets get a builder of their own because their number is known only at run time, so they
  // are added in a loop instead of a fixed chain.
  Core::ContextDataBuilder secrets = Core::ContextBuilder::Create().BeginContext(Core::DeploymentSecrets::ContextName);
  // Each name from the asset becomes the key unchanged, so the framework must look a secret up by
  // the same name. A secret the asset lacks is put as an empty text; if the asset could not be
  // read at all, the list is empty and the loop adds nothing. PutData's result is dropped, so the
  // loop depends on the builder itself changing in place.
  for (const auto& [name, value] : settings_.frameworkSecrets) secrets.PutData(name, sys::Object(value));

  // The slot names are the game's own and are fixed here, while the ids of the ad networks come
  // from the settings.
  Svc::Advertising::AdSlotMap slots;
  // A list is given for each ad type, here with a single slot in it.
  slots.Set(Svc::Advertising::AdType::RewardedAd, {"MOB_PLOVIX_RWD"});
  slots.Set(Svc::Advertising::AdType::BannerAd, {"MOB_PLOVIX_BAN"});
  slots.Set(Svc::Advertising::AdType::InterstitialAd, {"MOB_PLOVIX_I12"});
  // The empty braces name no slot: this type and the next are listed explicitly, but the game
  // offers no placement for them.
  slots.Set(Svc::Advertising::AdType::PrestitialAd, {});
  slots.Set(Svc::Advertising::AdType::CustomContent, {});
  // This builder works on the process-wide context instance, not on a private copy. The slots are
  // passed as they stand at this point, so a new slot has to be set above this chain. The app id
  // given to SetQADEAppId is the same setting that the Pavix, CRM, Brisquel and web store contexts
  // received, so one changed value in the asset reaches all five.
  Svc::Advertising::AdsContext::Builder::Create(Core::Context::GetInstance())
      .SetQADEAppId(settings_.qalviAppId)
      .SetAdmob(settings_.admobAppId)
      .SetAppLovin(settings_.appLovinSdkKey)
      .AppendAdSlot(slots)
      .SetHeliumAppId(settings_.heliumAppId)
      .SetHeliumAppSignature(settings_.heliumAppSignature);
  // A static call, so the credentials belong to the ad engine as a whole and not to the context.
  // They are the test app's pair; the live Helium id and signature went into the ads context
  // above.
  Qalvi::QADE::InitializationConfiguration::SetTestMediatorCredentials(
      {settings_.heliumTestAppId, settings_.heliumTestAppSignature});
  // This is also static. The origin has already been through the https check in
  // DeploymentSettings::Parse, so it is either an https link or empty, and an empty one is passed
  // on as it is.
  Qalvi::QADE::BaseAdEngineRequest::SetServerOrigin(settings_.adEngineServerOrigin);
}

}  // namespace Plovix::Shell
