#pragma once
// The engine-side ad runner, which the facade constructs and starts instead of the native runner when
// the init configuration names the engine-side implementation. It chooses the mediator from the
// server's experiment assignments, has the plug-in made and initialised without the networks the
// experiment disables, builds and starts the ad factory, and reports the start.
//
// Its class-wide state (the configuration of the last construction, its experiments and the plug-in of
// the last start) is read by the engine core, so the class is declared here and that state is defined
// with the core; constructing and running a runner needs the engine-side implementation
// (sdk_ads_stavoqade), which defines the rest and which every caller that makes a runner links.
//
// Main thread only. The facade owns the runner; the runner owns its factory, and Dispose destroys the
// factory's services.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"
#include "Sdk/Ads/Engine/IMediator.h"
#include "Sdk/Ads/Engine/IMediatorFactory.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class AdSlotControllerBase;
class DelayedRun;

class StavoQadeAdsRunner : public AdsRunnerBase {
 public:
  static constexpr std::string_view ENABLED = "enabled";
  static constexpr std::string_view MEDIATOR_KEY = "mediator";
  static constexpr std::string_view CONTEXT = "context";
  static constexpr std::string_view HELIUM = "helium";
  static constexpr std::string_view CHARTBOOST = "chartboost";
  static constexpr std::string_view JSON_KEY = "json";
  static constexpr std::string_view VARIANT = "variant";
  static constexpr std::string_view PUBLISHER_REVENUE = "publisher_revenue";
  static constexpr std::string_view LOG_TAG = "StavoQadeAdsRunner";
  // The engine plug-in's version the start adds to the user's targeting.
  static constexpr std::string_view STAVO_VERSION = "13.0.0";

  // The server's experiment assignments the runner acts on, read from the init configuration's map.
  class UlmManager {
   public:
    // One experiment's assignment: its keys as the server gave them.
    using Assignment = Core::Util::LooseMapPtr;

    static constexpr std::string_view MediatorAssignment = "qade_mediator";
    static constexpr std::string_view NetworkInitAssignment = "qade_network_init";
    static constexpr std::string_view ExpiredAdsRetryAssignment = "qade_expiredads_retry";
    static constexpr std::string_view BannerAssignment = "qade_banner";
    static constexpr std::string_view AmazonAssignment = "qade_amazon";
    static constexpr std::array<std::string_view, 5> ExperimentNames = {
        MediatorAssignment, NetworkInitAssignment, ExpiredAdsRetryAssignment, BannerAssignment, AmazonAssignment};

    // Each experiment is the map's entry of its name when that is a map, else an empty one. Without a
    // configuration or with an empty map, "StavoQadeAdsRunner: No configurations received" is logged
    // and every experiment is none.
    explicit UlmManager(const std::shared_ptr<QADE::InitializationConfiguration>& configuration);

    // The assignment of the named experiment; none when the configuration had none at all.
    Assignment Get(std::string_view experimentName) const;
    // "name:variant" of every experiment whose assignment has entries, in the order of ExperimentNames,
    // joined by ";". An assignment without a variant (or with one that is no text) shows an empty one.
    std::string GetUlmExperimentsAndVariants() const;

    const std::map<std::string, Assignment, std::less<>>& ExperimentAssignments() const { return experimentAssignments; }

   private:
    std::map<std::string, Assignment, std::less<>> experimentAssignments;
  };

  // The plug-in the last start made; none until then.
  static inline std::shared_ptr<IMediator> AdMediator;
  // The configuration of the runner constructed last.
  static inline std::shared_ptr<QADE::InitializationConfiguration> initializationConfiguration;
  // The experiments of the runner constructed last.
  static inline std::shared_ptr<UlmManager> ulmManager;

  // The plug-in's own text when there is one; otherwise the name of the mediator type numbered as the
  // runner base's default mediator (so the default helium, 1, reads "chartboost"). Never fails.
  static std::string MediatorString();

  // The networks the "qade_network_init" assignment disables for the plug-in `mediator` (may be none):
  // the keys of the entries of its "json" object under the plug-in's name ("chartboost" looked up as
  // "helium") whose "enabled" is false. Empty when the assignment is not enabled or anything is missing.
  static std::vector<std::string> GetNetworksToDisable(const UlmManager::Assignment& assignment,
                                                       const IMediator* mediator);

  // With the default consent configuration, respectively the given one.
  explicit StavoQadeAdsRunner(std::shared_ptr<QADE::InitializationConfiguration> initializationConfiguration);
  StavoQadeAdsRunner(std::shared_ptr<QADE::InitializationConfiguration> initializationConfiguration,
                     std::optional<ConsentManagementConfiguration> consentManagementConfiguration);
  ~StavoQadeAdsRunner() override;

  void Dispose() override;
  std::shared_ptr<IAdFactory> AdFactory() const override { return adFactory; }
  void SetAdFactory(std::shared_ptr<IAdFactory> factory) override { adFactory = std::move(factory); }
  bool Started() override { return started; }
  void SetStarted(bool value) override { started = value; }
  bool Paused() override { return false; }
  // Every failure is logged; the factory made before the failure keeps serving. A start that ends
  // without initialising a plug-in reports a failed initialisation on a later frame, through the same
  // consent pass as a plug-in's report, so that whoever waits for the facade's start hears its end.
  void Start(std::shared_ptr<QadeContext> qadeContext, const std::optional<std::string>& appId, std::int32_t clientId,
             std::shared_ptr<AdClientConfigOptions> options, const std::optional<std::string>& appVersion) override;
  void StartStandInAdLoad() override {}
  void Pause() override {}
  void Resume() override {}
  void SetEnvironment(QAPEnvironment) override {}
  void SetDefaultMediator(QADEConstants::Mediator defaultMediator) override { DefaultMediatorType = defaultMediator; }
  bool CanRequestTrackingAuthorization() override;
  void RequestTrackingAuthorization() override;
  std::uint64_t TrackingAuthorizationStatus() override;
  std::optional<std::string> Version() override { return std::nullopt; }
  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() override { return std::nullopt; }
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() override;
  std::optional<QalviPrivacyPolicy> GetPrivacyPolicy() override { return privacyPolicy; }
  std::optional<QalviAdsNetworkInfo> GetAdsNetworkInfo() override;
  std::optional<QalviTapjoyConsent> GetTapjoyConsent() override;

  const std::shared_ptr<IMediatorFactory>& MediatorFactory() const { return mediatorFactory; }
  void SetMediatorFactory(std::shared_ptr<IMediatorFactory> factory) { mediatorFactory = std::move(factory); }

  // Raised by every controller's impression: the facade's impression events hear it.
  static void OnDidTrackImpressionData(const AdSlotControllerBase* sender, const AdImpressionData* data);

 private:
  // Class-wide like the state it records, so that a late call never reaches a disposed runner.
  static void OnMediatorInitializationFinished(QADEConstants::SDK sdk, const std::string& log, bool initialized);
  // Logs the error and reports the failed initialisation on a later frame, unless the runner is gone.
  void FailStart(const std::string& error);

  bool started = false;
  std::shared_ptr<IAdFactory> adFactory;
  std::shared_ptr<IMediatorFactory> mediatorFactory;
  QalviPrivacyPolicy privacyPolicy;
  std::unique_ptr<DelayedRun> failedStartReport;
};

}  // namespace Qalvi::QADE
