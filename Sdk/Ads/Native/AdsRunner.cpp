/*
 * Runs the ads session through NativeInterface and turns the text messages that come back into
 * events and consent steps. Start hands over the mediator, a message receiver and the native
 * handles of the context and options, and RaiseEventForNativeMessage later splits each message by
 * its type. A finished mediator initialization begins the consent flow: directly when a consent
 * configuration was given to the constructor, otherwise after an auth token has been fetched. The
 * token callback must be stored before that fetch, since the success message does nothing without
 * it.
 */
#include "Sdk/Ads/Native/AdsRunner.h"

#include <utility>
#include <vector>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/EnumUtil.h"
#include "Sdk/Ads/Engine/TargetingParameter.h"
#include "Sdk/Ads/Native/NativeAdClientConfigOptions.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeMessageReceiver.h"
#include "Sdk/Ads/Native/NativeQadeContext.h"

namespace Qalvi::QADE {

namespace {

constexpr std::size_t kTrackCallFields = 8;

// Every value other than staging maps to production.
std::string_view NativeName(QAPEnvironment environment) {
  return environment == QAPEnvironment::staging ? "staging" : "production";
}

std::string_view NativeName(QADEConstants::Mediator mediator) {
  switch (mediator) {
    case QADEConstants::Mediator::gam:
      return "gam";
    case QADEConstants::Mediator::helium:
      return "helium";
    case QADEConstants::Mediator::admob:
      return "admob";
    case QADEConstants::Mediator::applovin:
      return "applovin";
  }
  // Reached only by a value outside the four cases; SetDefaultMediator then passes on an empty
  // string.
  return {};
}

// The text before the first ":" and the rest; none without a ":".
std::optional<std::pair<std::string, std::string>> SplitAtFirstColon(const std::string& message) {
  // For example, "a:b:c" gives "a" and "b:c", while ":b" gives an empty first part and "b".
  const auto colon = message.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return std::pair{message.substr(0, colon), message.substr(colon + 1)};
}

// At most `count` fields; the last keeps every further ":".
std::vector<std::string> SplitAtColons(const std::string& message, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  // Stops one field short of the count so that the remainder becomes the last field. With a count
  // of 3, "a:b:c:d" gives "a", "b" and "c:d"; with too few colons the result is shorter than the
  // count, and an empty message gives one empty field.
  while (fields.size() + 1 < count) {
    const auto colon = message.find(':', begin);
    if (colon == std::string::npos) break;
    fields.push_back(message.substr(begin, colon - begin));
    begin = colon + 1;
  }
  fields.push_back(message.substr(begin));
  return fields;
}

}  // namespace

AdsRunner::AdsRunner(std::optional<ConsentManagementConfiguration> cmpConfigs) {
  Implementation = InitializationConfiguration::Implementation::Native;
  ConsentManager::Instance()->SetImplementation(InitializationConfiguration::Implementation::Native);
  // Whether a value is present here later decides which consent path
  // OnMediatorSdkInitializationFinished takes.
  cmpConfigurations = std::move(cmpConfigs);
  NativeInterface::Initialize();
}

// Only stores the callback; it runs when an AuthSessionFetchSuccess message brings the token. The
// context may be null, a later call replaces the earlier callback, and the captured pointer keeps
// the context alive as long as the callback exists.
void AdsRunner::SetAuthenticationTokenFetchComplete(std::shared_ptr<UserContext> userContext) {
  AuthenticationTokenFetchComplete = [userContext = std::move(userContext)](const std::optional<std::string>& token) {
    CmpParameters.AuthToken = token;
    ConsentManagementUtils::InitiateConsentManagement(CmpParameters,
                                                      GetConsentManagementActionCompleteCallback(userContext));
  };
}

void AdsRunner::Start(std::shared_ptr<QadeContext> qadeContext, const std::optional<std::string>& appId,
                      std::int32_t clientId, std::shared_ptr<AdClientConfigOptions> options,
                      const std::optional<std::string>& appVersion) {
  // Sends the stored default again, so a mediator chosen before any runner existed reaches the
  // native side ahead of the start.
  SetDefaultMediator(DefaultMediatorType);
  // A missing context is replaced, because the lines below dereference it and its user context.
  if (!qadeContext) qadeContext = std::make_shared<QadeContext>();
  // The implementation is chosen before RawImplementation is read further down, where the casts
  // look for the native types.
  qadeContext->SetImplementation(InitializationConfiguration::Implementation::Native);
  if (options) options->SetImplementation(InitializationConfiguration::Implementation::Native);
  const auto& user = qadeContext->UserContext();
  // A context the facade started before already carries the version.
  if (!user->TargetingParameters().Contains(std::string(StavoSDKVersionKey))) {
    user->AddCustomTargetingParameter(
        TargetingParameter{std::string(StavoSDKVersionKey), std::string(QADEConstants::STAVO_SDK_VERSION)});
  }
  // Created before the start call, so a receiver already exists when the session begins to send
  // messages.
  NativeInterface::CreateNativeMessageReceiver<NativeMessageReceiver>();
  // The cast gives null when the raw object is not a native one, and the start call then receives
  // the zero handle in its place. Missing options end up the same way.
  const auto* nativeContext = dynamic_cast<const NativeQadeContext*>(qadeContext->RawImplementation());
  const auto* nativeOptions =
      options ? dynamic_cast<const NativeAdClientConfigOptions*>(options->RawImplementation()) : nullptr;
  NativeInterface::StartAdsRunner(nativeContext ? nativeContext->Handle() : NativeHandle::Zero, appId, clientId,
                                  nativeOptions ? nativeOptions->Handle() : NativeHandle::Zero, appVersion);
  AdLogger::Info("QADE SDK version: " + Version().value_or(""));
}

void AdsRunner::StartStandInAdLoad() { NativeInterface::StartStandInAdLoad(); }
void AdsRunner::Pause() { NativeInterface::PauseAdsRunner(); }
void AdsRunner::Resume() { NativeInterface::ResumeAdsRunner(); }
bool AdsRunner::Started() { return NativeInterface::StartedAdsRunner(); }
bool AdsRunner::Paused() { return NativeInterface::PausedAdsRunner(); }

void AdsRunner::SetEnvironment(QAPEnvironment environment) {
  NativeInterface::SetEnvironment(std::string(NativeName(environment)));
}

// Updates the shared default as well as the native side, so a later Start repeats this choice
// instead of undoing it.
void AdsRunner::SetDefaultMediator(QADEConstants::Mediator defaultMediator) {
  DefaultMediatorType = defaultMediator;
  NativeInterface::SetDefaultMediator(std::string(NativeName(defaultMediator)));
}

std::optional<std::string> AdsRunner::Version() { return NativeInterface::Version(); }

std::optional<AdImpressionDetails> AdsRunner::GetLastBannerImpressionDetails() {
  return NativeInterface::GetLastBannerImpressionDetails();
}

std::optional<AdImpressionDetails> AdsRunner::GetLastFullScreenImpressionDetails() {
  return NativeInterface::GetLastFullScreenImpressionDetails();
}

std::optional<QalviPrivacyPolicy> AdsRunner::GetPrivacyPolicy() { return NativeInterface::GetPrivacyPolicy(); }
std::optional<QalviAdsNetworkInfo> AdsRunner::GetAdsNetworkInfo() { return NativeInterface::GetAdsNetworkInfo(); }
bool AdsRunner::ShowMediationDebugger() { return NativeInterface::ShowMediationDebugger(); }

std::optional<QalviTapjoyConsent> AdsRunner::GetTapjoyConsent() {
  const auto consentManager = ConsentManager::Instance();
  const auto& configuration = consentManager->GetConsentManagementConfiguration();
  // Consent comes from the consent manager only when a configuration exists and uses a CMP; in
  // every other case it is built from the native privacy policy, which may be absent.
  if (configuration && configuration->UsingCmp()) {
    return QalviTapjoyConsent(consentManager->CmpEnabled(), consentManager->CmpTapjoyConsent());
  }
  return QalviTapjoyConsent(GetPrivacyPolicy());
}

void AdsRunner::RaiseEventForNativeMessage(const std::string& message, NativeMessageType type) {
  switch (type) {
    case NativeMessageType::SessionStartSuccess:
    case NativeMessageType::SessionStartFailure:
    case NativeMessageType::MediatorSdkInitializationFinished:
      OnSessionOrMediatorMessage(message, type);
      return;
    case NativeMessageType::RequestIDFATrackingAuthorizationCompletion:
      InvokeRequestIDFATrackingAuthorizationCompletion(message);
      return;
    case NativeMessageType::DidTrackImpression:
      if (!IsDidTrackImpressionSet()) return;
      // The halves are passed in reverse: "x:y" invokes the handler with "y" first and "x" second.
      // A message without a colon is dropped.
      if (const auto parts = SplitAtFirstColon(message)) InvokeDidTrackImpression(parts->second, parts->first);
      return;
    case NativeMessageType::DidTrackImpressionData: {
      if (!IsDidTrackImpressionDataSet()) return;
      const AdImpressionData impressionData(message);
      // The revenue details are stored before the handler runs, so they are already persisted when
      // it is called.
      PersistRevenueDetailsInValstash(&impressionData);
      InvokeDidTrackImpressionData(impressionData);
      return;
    }
    case NativeMessageType::AuthSessionFetchSuccess:
      // The callback is not cleared after use, so a second success message would run it again with
      // the new token.
      if (AuthenticationTokenFetchComplete) AuthenticationTokenFetchComplete(message);
      return;
    case NativeMessageType::AuthSessionFetchFailure:
      // A failure is only logged; the token callback does not run, so this message starts no
      // consent flow.
      AdLogger::Warning("Failed to fetch an anonymous auth token. Error: " + message);
      return;
    case NativeMessageType::MakeTrackCall: {
      if (!IsMakeTrackCallSet()) return;
      const auto fields = SplitAtColons(message, kTrackCallFields);
      // Fewer than seven colons leave fewer than eight fields, and the message is dropped before
      // the fixed indexes below are read. Further colons stay in the last field, so a ninth piece
      // "i" after "h" arrives as "h:i".
      if (fields.size() < kTrackCallFields) return;
      InvokeMakeTrackCall(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]);
      return;
    }
  }
}

void AdsRunner::OnSessionOrMediatorMessage(const std::string& message, NativeMessageType type) {
  auto parts = SplitAtFirstColon(message);
  if (!parts) return;
  // The text before the colon names the SDK, with unknown passed as the fallback.
  const auto sdk = Util::EnumUtil::ToEnum(std::optional<std::string>(parts->first), QADEConstants::SDK::unknown);
  switch (type) {
    case NativeMessageType::MediatorSdkInitializationFinished:
      OnMediatorSdkInitializationFinished(sdk, std::move(parts->second));
      return;
    case NativeMessageType::SessionStartSuccess:
      SessionStartSuccess.Raise(sdk, parts->second);
      return;
    // Stands for SessionStartFailure, as the caller forwards just three types. Another type added
    // to that group would be raised as a failure unless it gets its own case here.
    default:
      SessionStartFailure.Raise(sdk, parts->second);
      return;
  }
}

void AdsRunner::OnMediatorSdkInitializationFinished(QADEConstants::SDK sdk, std::string log) {
  // The whole record is replaced, so each message starts again with no initialized result and the
  // callback marked as not yet invoked.
  mediatorSdkInitializedFinishedContext = {.sdk = sdk,
                                           .log = std::move(log),
                                           .initialized = std::nullopt,
                                           .hasReceivedCallback = true,
                                           .hasInvokedCallback = false};
  // A supplied configuration is processed at once and the return skips the auth session fetch, so
  // only one of the two paths runs per message.
  if (cmpConfigurations) {
    ConsentManagementUtils::ProcessConsentManagementConfiguration(
        cmpConfigurations, GetConsentManagementActionCompleteCallback(nullptr), CmpParameters.PlayerId);
    return;
  }
  // Has to precede RetrieveAuthSession: a success message that found no stored callback would be
  // ignored, and consent would never begin.
  SetAuthenticationTokenFetchComplete(nullptr);
  NativeInterface::RetrieveAuthSession();
}

}  // namespace Qalvi::QADE
