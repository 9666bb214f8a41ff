// The engine-side runner's runs: construction, the start with its mediator choice and factory, the
// plug-in's initialisation report, impression data and the runner's answers. Its class-wide part is
// defined with the engine core.
#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Engine/MediatorFactory.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/AdFactory.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/DelayedRun.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

using Core::Util::LooseList;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using MediatorType = QADEConstants::MediatorType;
using EngineImplementation = InitializationConfiguration::Implementation;

// ParseMediatorType can only find the types listed here, so a mediator type missing from this
// array parses as chartboost without a warning.
constexpr std::array kMediatorTypes{MediatorType::unknown, MediatorType::gam, MediatorType::chartboost,
                                    MediatorType::admob, MediatorType::applovin};

// The member named `name` in any case; chartboost when none is.
MediatorType ParseMediatorType(std::string_view name) {
  for (const auto type : kMediatorTypes) {
    const auto member = NameOf(type);
    // The length test has to come first: std::equal walks the whole member and would read past the
    // end of a shorter name. It also keeps a name that merely begins with a member's text from
    // matching.
    if (member.size() == name.size() &&
        std::equal(member.begin(), member.end(), name.begin(), [](char a, char b) {
          // std::tolower is defined only for EOF and values an unsigned char can hold, so a
          // negative char must be cast before the call.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return type;
    }
  }
  return MediatorType::chartboost;
}

// A missing key and a null entry both give the empty text, so callers cannot tell them from an
// entry that is really empty. Values of other types are converted to text, not refused.
std::string TextEntry(const LooseMap& map, std::string_view key) {
  const auto* entry = map.Find(std::string(key));
  return entry && !entry->IsNull() ? Core::Util::ConvertInvariant::ToString(*entry) : std::string();
}

// What the "qade_mediator" experiment chooses.
struct MediatorChoice {
  MediatorType type = MediatorType::chartboost;
  // As reported: "helium" already replaced.
  std::string name;
  // Stays null when neither the assignment nor the caller's context supplies one, and Start passes
  // that null on to the mediator.
  LooseMapPtr context;
};

// Combines the experiment with the caller's context. With an assignment that names helium and has
// no enabled flag, the experiment counts as on, the name becomes chartboost and so does the type.
// With no assignment the name stays empty and the type is the class-wide default, while the
// context can still come from the caller.
MediatorChoice ChooseMediator(const StavoQadeAdsRunner::UlmManager::Assignment& assignment, const QadeContext& qadeContext) {
  MediatorChoice choice;
  bool enabled = false;
  if (assignment) {
    const auto* flag = assignment->Find(std::string(StavoQadeAdsRunner::ENABLED));
    // An assignment without the flag counts as enabled; only a missing assignment leaves the value
    // at false.
    enabled = !flag || Core::Util::ConvertInvariant::ToBoolean(*flag);
    choice.name = TextEntry(*assignment, StavoQadeAdsRunner::MEDIATOR_KEY);
    // The entry is text that holds JSON. The temporary string lives until the end of this
    // statement, so the view stays valid while ReadObject runs.
    const auto context = AdJson::ReadObject(std::string_view(TextEntry(*assignment, StavoQadeAdsRunner::CONTEXT)));
    // The assigned context counts only if it has an entry under the mediator's name exactly as
    // assigned. The test therefore has to precede the helium replacement below: an assignment for
    // helium carries its entry under that name, not under chartboost.
    if (context && context->Contains(choice.name)) choice.context = context;
  }
  if (!choice.context && qadeContext.MediatorContext()) {
    choice.context = std::make_shared<LooseMap>(qadeContext.MediatorContext()->ContextDictionary());
  }
  if (choice.name == StavoQadeAdsRunner::HELIUM) choice.name = std::string(StavoQadeAdsRunner::CHARTBOOST);
  // A disabled assignment changes the type but not the name, so the name Start reports can differ
  // from the type of mediator it creates.
  choice.type = enabled ? ParseMediatorType(choice.name)
                        : static_cast<MediatorType>(AdsRunnerBase::DefaultMediatorType);
  return choice;
}

std::string ListAsJson(const std::vector<std::string>& names) {
  auto list = std::make_shared<LooseList>();
  for (const auto& name : names) list->push_back(sys::Object(name));
  return Core::JsonUtil::PlainJson::Serialize(sys::Object(std::move(list)), /*indented=*/false);
}

}  // namespace

StavoQadeAdsRunner::StavoQadeAdsRunner(std::shared_ptr<QADE::InitializationConfiguration> initializationConfiguration)
    : StavoQadeAdsRunner(std::move(initializationConfiguration), ConsentManagementConfiguration::GetDefaultConfig()) {}

// Besides filling the new runner this sets class-wide state. The static
// OnMediatorInitializationFinished reads cmpConfigurations, so the runner constructed last decides
// which consent configuration is used, whichever runner was started.
StavoQadeAdsRunner::StavoQadeAdsRunner(std::shared_ptr<QADE::InitializationConfiguration> configuration,
                                       std::optional<ConsentManagementConfiguration> consentManagementConfiguration)
    : mediatorFactory(std::make_shared<QADE::MediatorFactory>()),
      privacyPolicy(/*gdprConsent=*/false, /*isSubjectToGdpr=*/false, /*ccpaConsent=*/true) {
  Implementation = EngineImplementation::StavoQade;
  ConsentManager::Instance()->SetImplementation(EngineImplementation::StavoQade);
  // ChooseMediator falls back to this value when the experiment is absent or disabled, so it must
  // be set before Start.
  DefaultMediatorType = QADEConstants::Mediator::helium;  // numbered as the chartboost mediator type
  // The handler is class-wide, so one subscription serves every runner of the process: a subscription
  // per construction would raise each impression once per runner ever made.
  static const bool subscribed = [] {
    AdSlotControllerBase::OnTrackImpressionData.Subscribe(
        [](const AdSlotControllerBase* sender, const AdImpressionData& data) { OnDidTrackImpressionData(sender, &data); });
    return true;
  }();
  (void)subscribed;
  initializationConfiguration = std::move(configuration);
  cmpConfigurations = std::move(consentManagementConfiguration);
  // Built from the member because the parameter was moved from above and is null by now.
  ulmManager = std::make_shared<UlmManager>(initializationConfiguration);
}

StavoQadeAdsRunner::~StavoQadeAdsRunner() = default;

// Does nothing before Start has made a factory.
void StavoQadeAdsRunner::Dispose() {
  if (adFactory) adFactory->Destroy();
}

// Runs in a fixed order: tag the contexts, choose and create the mediator, start the ad factory,
// hand its report service to consent reporting, then initialise the mediator and report. No
// std::exception leaves this method. One thrown before the mediator's Initialize has returned
// becomes a failed initialisation report, so whoever waits for the end of the start still hears of
// it.
void StavoQadeAdsRunner::Start(std::shared_ptr<QadeContext> qadeContext, const std::optional<std::string>& appId,
                               std::int32_t clientId, std::shared_ptr<AdClientConfigOptions> options,
                               const std::optional<std::string>& appVersion) {
  AdLogger::Trace(LOG_TAG, "Start", appId, clientId, appVersion);
  try {
    // A null context is replaced, not refused, because the lines below dereference it and
    // ChooseMediator takes it by reference.
    if (!qadeContext) qadeContext = std::make_shared<QadeContext>();
    qadeContext->SetImplementation(EngineImplementation::StavoQade);
    const auto& user = qadeContext->UserContext();
    if (user) user->AddCustomTargetingParameter({std::string(StavoSDKVersionKey), std::string(STAVO_VERSION)});
    if (options) options->SetImplementation(EngineImplementation::StavoQade);

    const auto choice = ChooseMediator(ulmManager->Get(UlmManager::MediatorAssignment), *qadeContext);
    AdLogger::Trace(std::string(LOG_TAG) + ": mediator type is " + std::string(NameOf(choice.type)));
    // The result may be null. That is tested only further down, so a start that fails for want of
    // a mediator still leaves the ad factory started and the consent reporter connected.
    AdMediator = mediatorFactory ? mediatorFactory->create(choice.type) : nullptr;

    auto factory = std::make_shared<QADE::AdFactory>(initializationConfiguration, choice.type, options);
    // Stored before the factory starts, so Dispose can still destroy it when Start throws.
    adFactory = factory;
    factory->Start();
    const auto reportService = factory->ReportService();
    if (const auto& reporter = ConsentManager::Instance()->Reporter()) reporter->SetReportService(reportService);

    const auto networksToDisable =
        GetNetworksToDisable(ulmManager->Get(UlmManager::NetworkInitAssignment), AdMediator.get());
    AdLogger::Trace(std::string(LOG_TAG) + ": networksToDisable " + ListAsJson(networksToDisable));

    if (!AdMediator) {
      FailStart(std::string(LOG_TAG) + ": mediator " + std::string(NameOf(choice.type)) + " could not be started");
      return;
    }
    // The callback is a static method and carries no pointer to this runner, so a late report does
    // not depend on the runner's lifetime.
    AdMediator->Initialize(choice.context, networksToDisable, &StavoQadeAdsRunner::OnMediatorInitializationFinished,
                           reportService, user ? user->PlayerId() : std::nullopt, privacyPolicy);
    // Set only after Initialize has returned. If one of the reports below throws, the catch then
    // only logs; calling FailStart there would add a second end to the one the plug-in reports.
    started = true;
    reportService->ReportInitialized(privacyPolicy.IsSubjectToGDPR(), choice.name);
    const auto& device = DeviceInfo::Instance();
    // Missing parts become empty but the colon stays: without a manufacturer, a model "X1" is
    // reported as ":X1".
    reportService->ReportInitializedDetails(device.Manufacturer.value_or("") + ":" + device.Model.value_or(""),
                                            device.CountryCode, ulmManager->GetUlmExperimentsAndVariants(),
                                            device.DeviceAdvertisingIdentifier, device.LimitedAdTracking);
  } catch (const std::exception& error) {
    const std::string text = sys::Format("{0}: {1}", LOG_TAG, error.what());
    // An initialised plug-in reports its own end.
    if (started) {
      AdLogger::Error(text);
    } else {
      FailStart(text);
    }
  }
}

// Sends a failed start down the same path as the plug-in's own report, but through a delayed run
// of zero and not from inside Start. The lambda copies the error text, since the reference is good
// only for this call, and captures no runner.
void StavoQadeAdsRunner::FailStart(const std::string& error) {
  AdLogger::Error(error);
  failedStartReport = EngineDelayedRuns()(0, [error] {
    OnMediatorInitializationFinished(QADEConstants::SDK::unknown, error, /*initialized=*/false);
  });
}

// Success and failure both end here, and both go on to consent management. The context is replaced
// as a whole, so a further report also resets hasInvokedCallback.
void StavoQadeAdsRunner::OnMediatorInitializationFinished(QADEConstants::SDK sdk, const std::string& log,
                                                          bool initialized) {
  mediatorSdkInitializedFinishedContext = {.sdk = sdk,
                                           .log = log,
                                           .initialized = initialized,
                                           .hasReceivedCallback = true,
                                           .hasInvokedCallback = false};
  ConsentManagementUtils::InitiateConsentManagement(cmpConfigurations, CmpParameters.PlayerId,
                                                    GetConsentManagementActionCompleteCallback(nullptr));
}

// Serves two independent handlers: the first gets the revenue as JSON text with the provider id,
// the second gets the data object itself. Either may be unset.
void StavoQadeAdsRunner::OnDidTrackImpressionData(const AdSlotControllerBase*, const AdImpressionData* data) {
  if (!data) {
    AdLogger::Error("StavoQadeAdsRunner OnDidTrackImpressionData: impression data is null");
    return;
  }
  if (IsDidTrackImpressionSet()) {
    const auto& revenue = data->GetAdRevenueDetails();
    auto revenueJson = std::make_shared<LooseMap>();
    // Without revenue details the key is still written, with a null value, so the reader of the
    // JSON finds it in either case.
    revenueJson->Set(std::string(PUBLISHER_REVENUE), revenue ? sys::Object(revenue->revenue) : sys::Object());
    const auto& details = data->GetAdImpressionDetails();
    // The try also spans the handler call, so a std::exception thrown by the handler is logged
    // with the same text and the second handler still gets its turn.
    try {
      InvokeDidTrackImpression(Core::JsonUtil::PlainJson::Serialize(sys::Object(std::move(revenueJson)), false),
                               details ? details->providerId.value_or("") : std::string());
    } catch (const std::exception& error) {
      AdLogger::Error(std::string(LOG_TAG) + ": " + "OnDidTrackImpressionData: Unable to serialize revenueJson " +
                      error.what());
    }
  }
  if (IsDidTrackImpressionDataSet()) {
    // Persisted before the handler runs, and only if one is set; with no data handler this method
    // stores nothing.
    PersistRevenueDetailsInValstash(data);
    InvokeDidTrackImpressionData(*data);
  }
}

bool StavoQadeAdsRunner::CanRequestTrackingAuthorization() {
  return StavoQadeNativeInterface::CanRequestTrackingAuthorization();
}

void StavoQadeAdsRunner::RequestTrackingAuthorization() { StavoQadeNativeInterface::RequestTrackingAuthorization(); }

std::uint64_t StavoQadeAdsRunner::TrackingAuthorizationStatus() {
  return static_cast<std::uint64_t>(StavoQadeNativeInterface::TrackingAuthorizationStatus());
}

std::optional<AdImpressionDetails> StavoQadeAdsRunner::GetLastFullScreenImpressionDetails() {
  return ClientStorage::GetLastFullScreenAdImpressionDetails();
}

std::optional<QalviAdsNetworkInfo> StavoQadeAdsRunner::GetAdsNetworkInfo() {
  // There is no mediator until Start has created one, so an earlier call gets nullopt.
  if (!AdMediator) return std::nullopt;
  auto info = AdMediator->GetAdsNetworkInfo();
  if (info && ulmManager) info->setULMAssignments(ulmManager->GetUlmExperimentsAndVariants());
  return info;
}

// Once a consent platform is in use its flags decide and the runner's own policy is ignored.
// Otherwise the answer rests on privacyPolicy, which the constructor sets to no GDPR consent, not
// subject to GDPR, and CCPA consent given.
std::optional<QalviTapjoyConsent> StavoQadeAdsRunner::GetTapjoyConsent() {
  const auto consentManager = ConsentManager::Instance();
  if (consentManager->UsingCmp()) {
    return QalviTapjoyConsent(consentManager->CmpEnabled(), consentManager->CmpTapjoyConsent());
  }
  return QalviTapjoyConsent(std::optional<QalviPrivacyPolicy>(privacyPolicy));
}

}  // namespace Qalvi::QADE
