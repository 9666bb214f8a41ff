#pragma once
// The base of the ad runners, and the process-wide state that outlives any runner: the static events
// through which a runner reports to the facade, the default mediator, the memory-threshold settings and
// the app-load id forwarded to the native ad SDK, the mediator's initialisation report held until
// consent management completes, and the consent parameters that also carry the process-wide player id.
//
// Events may be subscribed from any thread (each subscription swaps the handler list at once); they are
// raised on the main thread, from native messages and consent callbacks, and reach the handlers
// subscribed when the raise began. Every other static is a plain value of the main thread. Nothing here
// is reset when the facade builds a new runner.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Sdk/Ads/Engine/AdImpressionData.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/ConsentManagementStatus.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

// The mediator SDK's initialisation report as a runner received it. A runner replaces the whole record
// at once, which arms the release to the facade again.
struct MediatorSdkInitializedContext {
  QADEConstants::SDK sdk = QADEConstants::SDK::unknown;
  std::string log;
  // The native runner stores none, which counts as true when the report is released.
  std::optional<bool> initialized;
  bool hasReceivedCallback = false;
  bool hasInvokedCallback = false;
};

class AdsRunnerBase {
 public:
  // What the runner base sends to the native ad SDK. The native bridge installs its calls; without them
  // nothing is sent, as the bridge itself sends nothing before it is initialised.
  class NativeCalls {
   public:
    virtual ~NativeCalls() = default;
    virtual void SetMemoryThresholdEnabled(bool enabled) = 0;
    virtual void SetMemoryThreshold(std::int64_t threshold) = 0;
    virtual void SetQadeAppLoadId(std::int64_t appLoadId) = 0;
    virtual std::int32_t GetNativeScreenHeight() = 0;
    virtual std::int32_t GetNativeScreenWidth() = 0;
  };

  using HandlerMediatorSdkInitializationFinished =
      std::function<void(QADEConstants::SDK sdkName, const std::string& message, bool initialized)>;
  using HandlerMakeTrackCall =
      std::function<void(const std::optional<std::string>& counter, const std::optional<std::string>& kingdom,
                         const std::optional<std::string>& phylum, const std::optional<std::string>& clazz,
                         const std::optional<std::string>& family, const std::optional<std::string>& genus,
                         const std::optional<std::string>& value, const std::optional<std::string>& milestone)>;
  using HandlerRequestIDFATrackingAuthorizationCompletion = std::function<void(const std::string& message)>;
  using HandlerDidTrackImpression =
      std::function<void(const std::string& impressionDataJSON, const std::string& source)>;
  using HandlerDidTrackImpressionData = std::function<void(const AdImpressionData& impressionData)>;
  // The native runner's own session events.
  using HandlerSessionStartSuccess = std::function<void(QADEConstants::SDK sdkName, const std::string& message)>;
  using HandlerSessionStartFailure = std::function<void(QADEConstants::SDK sdkName, const std::string& message)>;

  using MediatorSdkInitializationFinishedEvent = sys::Event<QADEConstants::SDK, const std::string&, bool>;
  using MakeTrackCallEvent = sys::Event<const std::optional<std::string>&, const std::optional<std::string>&,
                                        const std::optional<std::string>&, const std::optional<std::string>&,
                                        const std::optional<std::string>&, const std::optional<std::string>&,
                                        const std::optional<std::string>&, const std::optional<std::string>&>;
  using RequestIDFATrackingAuthorizationCompletionEvent = sys::Event<const std::string&>;
  using DidTrackImpressionEvent = sys::Event<const std::string&, const std::string&>;
  using DidTrackImpressionDataEvent = sys::Event<const AdImpressionData&>;
  using HandlerConsentChanged = std::function<void(const ConsentManagementStatus& status)>;
  using ConsentChangedEvent = sys::Event<const ConsentManagementStatus&>;

  // The targeting-parameter key under which the native runner sends the engine plug-in's version.
  static constexpr std::string_view StavoSDKVersionKey = "client.stavoVersion";

  // The default mediator: sent by the native runner at its start, replaced by its SetDefaultMediator.
  static inline QADEConstants::Mediator DefaultMediatorType = QADEConstants::Mediator::helium;
  // The implementation of the runner constructed last.
  static inline InitializationConfiguration::Implementation Implementation =
      InitializationConfiguration::Implementation::Native;
  // The mediator's report, held until a consent-management run releases it.
  static inline MediatorSdkInitializedContext mediatorSdkInitializedFinishedContext;

  static inline MediatorSdkInitializationFinishedEvent MediatorSdkInitializationFinished;
  static inline MakeTrackCallEvent MakeTrackCall;
  static inline RequestIDFATrackingAuthorizationCompletionEvent RequestIDFATrackingAuthorizationCompletion;
  static inline DidTrackImpressionEvent DidTrackImpression;
  static inline DidTrackImpressionDataEvent DidTrackImpressionData;
  // Consent per ad network changed: a consent screen was answered or a consent run completed.
  static inline ConsentChangedEvent ConsentChanged;
  // The consent parameters of the process, the player id among them.
  static inline ConsentManagementUtils::ConsentManagementParameters CmpParameters;
  // The consent configuration handed to the runner constructed last; none for the native runner's
  // usual start.
  static inline std::optional<ConsentManagementConfiguration> cmpConfigurations;

  // Raising with no handler does nothing; nothing is queued for a later subscriber.
  static void InvokeMediatorSdkInitializationFinished(QADEConstants::SDK sdkName, const std::string& message,
                                                      bool initialized) {
    MediatorSdkInitializationFinished.Raise(sdkName, message, initialized);
  }
  static void InvokeMakeTrackCall(const std::optional<std::string>& counter, const std::optional<std::string>& kingdom,
                                  const std::optional<std::string>& phylum, const std::optional<std::string>& clazz,
                                  const std::optional<std::string>& family, const std::optional<std::string>& genus,
                                  const std::optional<std::string>& value,
                                  const std::optional<std::string>& milestone) {
    MakeTrackCall.Raise(counter, kingdom, phylum, clazz, family, genus, value, milestone);
  }
  static void InvokeRequestIDFATrackingAuthorizationCompletion(const std::string& message) {
    RequestIDFATrackingAuthorizationCompletion.Raise(message);
  }
  static void InvokeDidTrackImpression(const std::string& impressionDataJSON, const std::string& source) {
    DidTrackImpression.Raise(impressionDataJSON, source);
  }
  static void InvokeDidTrackImpressionData(const AdImpressionData& impressionData) {
    DidTrackImpressionData.Raise(impressionData);
  }
  static void InvokeConsentChanged(const ConsentManagementStatus& status) { ConsentChanged.Raise(status); }
  static bool IsMediatorSdkInitializationFinishedSet() { return MediatorSdkInitializationFinished.Count() > 0; }
  static bool IsMakeTrackCallSet() { return MakeTrackCall.Count() > 0; }
  static bool IsRequestIDFATrackingAuthorizationCompletionSet() {
    return RequestIDFATrackingAuthorizationCompletion.Count() > 0;
  }
  static bool IsDidTrackImpressionSet() { return DidTrackImpression.Count() > 0; }
  static bool IsDidTrackImpressionDataSet() { return DidTrackImpressionData.Count() > 0; }

  // Stored; sent to the native SDK only while the runner constructed last is the native one.
  static bool MemoryThresholdEnabled() { return memoryThresholdEnabled; }
  static void SetMemoryThresholdEnabled(bool enabled);
  static std::int64_t MemoryThreshold() { return memoryThreshold; }
  static void SetMemoryThreshold(std::int64_t threshold);
  // Sent only while the runner constructed last is the native one; nothing is stored.
  static void SetQadeAppLoadId(std::int64_t appLoadId);

  // The callback of one consent-management run, bound to `userContext` (may be none). A mediator report
  // that waits is released once, as MediatorSdkInitializationFinished (an absent `initialized` counts as
  // true); unless consent runs passively, the user context then hears that its player id was applied,
  // with the consent manager's CmpEnabled, and ConsentChanged carries the current consent (with no user
  // context: the consent at initialisation). A run with no report waiting only does the latter two, and
  // nothing without a user context.
  static std::function<void()> GetConsentManagementActionCompleteCallback(std::shared_ptr<UserContext> userContext);

  // Keeps the impression's revenue details under the debug menu's key of its kind ("bannerRevenueData"
  // or "fullScreenRevenueData"), replacing the last impression of that kind. What is missing or fails is
  // logged and swallowed: the caller raises its impression event all the same.
  static void PersistRevenueDetailsInValstash(const AdImpressionData* impression);
  static constexpr std::string_view BannerRevenueKey = "bannerRevenueData";
  static constexpr std::string_view FullScreenRevenueKey = "fullScreenRevenueData";

  // Replaces the native calls (none removes them).
  static void InstallNativeCalls(std::shared_ptr<NativeCalls> calls);

  AdsRunnerBase() = default;
  AdsRunnerBase(const AdsRunnerBase&) = delete;
  AdsRunnerBase& operator=(const AdsRunnerBase&) = delete;
  virtual ~AdsRunnerBase() = default;

  // The native SDK's screen size in pixels, whatever the runner's implementation; 0 before the native
  // bridge is initialised or when the SDK fails.
  std::int32_t GetNativeScreenHeight() const;
  std::int32_t GetNativeScreenWidth() const;

 private:
  static bool IsNative() { return Implementation == InitializationConfiguration::Implementation::Native; }

  static inline bool memoryThresholdEnabled = false;
  static inline std::int64_t memoryThreshold = 0;
  static inline std::shared_ptr<NativeCalls> nativeCalls;
};

}  // namespace Qalvi::QADE
