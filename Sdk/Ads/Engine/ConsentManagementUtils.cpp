/*
 * Runs a consent pass as a chain of callbacks: fetch the configuration, choose a branch by mode,
 * vendor and enabled flag, then, for an enabled platform, initialise the SDK, clear its session
 * and restore it. The completion travels down the chain, and a step either hands it on or calls
 * it, so a new branch has to do one of the two. The entry that takes parameters is guarded by one
 * process-wide flag, raised before the fetch and lowered by the wrapped completion; the entry that
 * takes a ready configuration does not touch that flag.
 */
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"

#include <exception>
#include <memory>
#include <utility>

#include "Base/WhiteSpace.h"
#include "Engine/Routines/Waits.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManagementReporter.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"

namespace Qalvi::QADE {

namespace {

using Vendor = ConsentManagementConfiguration::Implementation;

bool& Executing() {
  static bool executing = false;
  return executing;
}

// Calling an empty std::function throws std::bad_function_call, so completions are run through
// this check.
void Complete(const ConsentManagementUtils::OnComplete& onComplete) {
  if (onComplete) onComplete();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The auth token alone decides; a missing player id passes and travels on as null.
bool ConsentManagementUtils::ConsentManagementParameters::IsValid() const {
  if (!sys::IsNullOrWhiteSpace(AuthToken)) return true;
  AdLogger::Warning("Required ConsentManagementParameters are either null or whitespaces");
  return false;
}

bool ConsentManagementUtils::IsExecuting() { return Executing(); }

void ConsentManagementUtils::ResetForNewRun() { Executing() = false; }

void ConsentManagementUtils::InitiateConsentManagement(ConsentManagementParameters cmpParameters,
                                                       OnComplete onComplete) {
  IAdEngineFacade* facade = IAdEngineFacade::Current();
  if (facade == nullptr) {
    AdLogger::Error("ConsentManagementUtils: No object hosts the consent management pass");
    OnCompleteUsingDefaults(onComplete);
    return;
  }
  facade->RoutineHost().StartRoutine(WaitAndExecuteConsentManagement(std::move(cmpParameters), std::move(onComplete)));
}

void ConsentManagementUtils::InitiateConsentManagement(std::optional<ConsentManagementConfiguration> cmpConfiguration,
                                                       const Text& playerId, OnComplete onComplete) {
  ProcessConsentManagementConfiguration(std::move(cmpConfiguration), std::move(onComplete), playerId);
}

// Takes its arguments by value because the coroutine frame has to own them: the caller's objects
// may be gone when a waiting pass resumes.
stavo::Routine ConsentManagementUtils::WaitAndExecuteConsentManagement(ConsentManagementParameters cmpParameters,
                                                                       OnComplete onComplete) {
  while (Executing()) co_yield stavo::NextFrame{};
  // No yield may come between seeing the flag down and raising it. With two passes waiting, the
  // first to resume raises it and the second finds it up again and keeps waiting.
  Executing() = true;
  // The flag falls before the caller's completion runs, so that code already sees IsExecuting() as
  // false, and a pass it starts is not held up by this one.
  ExecuteConsentManagement(cmpParameters, [onComplete = std::move(onComplete)] {
    Executing() = false;
    Complete(onComplete);
  });
}

void ConsentManagementUtils::ExecuteConsentManagement(const ConsentManagementParameters& cmpParameters,
                                                      OnComplete onComplete) {
  if (!cmpParameters.IsValid()) {
    AdLogger::Error(
        "Cannot initialize the consent management platform because invalid ConsentManagementParameters were passed");
    OnCompleteUsingDefaults(onComplete);
    return;
  }
  // Copied for the answer callback, because the routine that owns the parameters can end as soon
  // as the request is sent.
  const Text playerId = cmpParameters.PlayerId;
  // Catches what is thrown while the request is built or sent; a failure reported later comes
  // through the error callback instead.
  try {
    auto request = std::make_shared<GetConfigRequest>(cmpParameters.PlayerId, cmpParameters.AuthToken);
    request->Execute(
        [onComplete, playerId](const Core::Util::LooseMapPtr& answer) {
          auto configuration = AdEntityMapper::From<ConsentManagementConfiguration>(answer);
          AdLogger::Info("Received consent management configuration: " +
                         (configuration ? configuration->ToString() : std::string()));
          // A configuration that is empty after mapping is passed on too: passive mode puts a
          // built-in one in its place, active mode falls back to the defaults.
          ProcessConsentManagementConfiguration(std::move(configuration), onComplete, playerId);
        },
        [onComplete](const Text& error) {
          AdLogger::Info(
              "Unable to parse the /getInitConfig response into a ConsentManagementConfiguration, falling back to "
              "Qalvi Consent Management " +
              Quoted(error.value_or(std::string())));
          OnCompleteUsingDefaults(onComplete);
        },
        GetInitConfigRetryLimit);
  } catch (const std::exception& error) {
    AdLogger::Error("Error occured while making a /getInitConfig call " + Quoted(error.what()));
    OnCompleteUsingDefaults(onComplete);
  }
}

void ConsentManagementUtils::OnCompleteUsingDefaults(const OnComplete& onComplete) {
  const auto manager = ConsentManager::Instance();
  // Under another implementation nothing is sent to the ad SDK and only the completion runs.
  if (manager->GetImplementation() == ConsentManager::Implementation::Native) {
    ConsentManager::SetAdEngineConsentManagementAttributes(false, Vendor::Qalvi, false, false);
    if (const auto& applier = manager->Applier()) applier->UseNativeConsentManagement();
  }
  Complete(onComplete);
}

void ConsentManagementUtils::ProcessConsentManagementConfiguration(
    std::optional<ConsentManagementConfiguration> configuration, OnComplete onComplete, const Text& playerId) {
  const auto manager = ConsentManager::Instance();
  // Tested first, so passive mode wins over the vendor and the enabled flag of the configuration,
  // and the SDK is not initialised from here.
  if (manager->EnablePassiveMode()) {
    AdLogger::Info("Consent management passive mode enabled");
    if (!configuration) configuration = ConsentManagementConfiguration(Vendor::Usercentrics, std::nullopt, true, false, {});
    manager->SetConsentManagementConfiguration(std::move(configuration));
    ConsentManager::SetAdEngineConsentManagementAttributes(false, Vendor::Usercentrics, true, false);
    Complete(onComplete);
    return;
  }
  if (!configuration || configuration->Vendor != Vendor::Usercentrics) {
    OnCompleteUsingDefaults(onComplete);
    return;
  }
  if (configuration->Enabled) {
    // ConsentManager::Initialize refuses when there is no SDK object, so the object has to exist
    // before that call.
    ConsentManager::CheckUsercentricsObject();
    ConsentManagementReporter::StartInitializationTimer();
    // The timer stops in the completion shared by success and failure, so the time covers the
    // whole chain: initialising, clearing and restoring.
    Initialize(*configuration, playerId, [onComplete = std::move(onComplete)] {
      ConsentManagementReporter::StopInitializationTimerAndReport();
      Complete(onComplete);
    });
    return;
  }
  ConsentManager::SetAdEngineConsentManagementAttributes(false, Vendor::Usercentrics, false, false);
  // With the GDPR argument false the applier gets an empty consent list, and the opt-in value is
  // not used. The mappings are passed in because this path does not store the configuration in the
  // manager.
  ConsentManager::ApplyAllConsent(configuration->DpsMappings, true, false);
  Complete(onComplete);
}

// The callbacks hold copies of the configuration and player id, since the references may be dead
// when the SDK answers. A failed initialisation skips both clearing and restoring.
void ConsentManagementUtils::Initialize(const ConsentManagementConfiguration& config, const Text& playerId,
                                        OnComplete onComplete) {
  ConsentManager::Instance()->Initialize(
      config,
      [config, playerId, onComplete](bool /*shouldCollectConsent*/) {
        ClearUserSession(config, playerId, [config, playerId, onComplete](const Text& error) {
          if (sys::IsNullOrWhiteSpace(error)) {
            RestoreSession(playerId, config, onComplete);
            return;
          }
          // After a failed clear nothing is restored or flushed, so the stored player and time
          // stay as they were.
          AdLogger::Warning("Failed to clear consent management session information: " + *error);
          Complete(onComplete);
        });
      },
      [onComplete](const std::string& error) {
        AdLogger::Error("Failed to initialize the Usercentrics SDK: " + error);
        Complete(onComplete);
      });
}

void ConsentManagementUtils::ClearUserSession(const ConsentManagementConfiguration& config, const Text& playerId,
                                              OnCompleteWithError onComplete) {
  const auto manager = ConsentManager::Instance();
  // Clearing and restoring exclude each other through the controller id: with a blank id
  // ShouldRestore is false, with a real one ShouldClearUserSession is false.
  if (!manager->ShouldClearUserSession(playerId, config)) {
    AdLogger::Info("Clearing of consent management session information is not required");
    if (onComplete) onComplete(std::nullopt);
    return;
  }
  // The false argument asks for a soft clear, which keeps the current manager and its
  // configuration for the restore check that follows.
  manager->ClearUserSession(
      [onComplete = std::move(onComplete)](const Text& error) {
        // A blank error text counts as success and becomes null, so a receiver has one form of
        // success to test.
        if (onComplete) onComplete(sys::IsNullOrWhiteSpace(error) ? std::nullopt : error);
      },
      false);
}

void ConsentManagementUtils::RestoreSession(const Text& playerId, const ConsentManagementConfiguration& config,
                                            OnComplete onComplete) {
  const auto manager = ConsentManager::Instance();
  // Runs when the session is restored or needs no restoring. A failed restore leaves the stored
  // time alone, so the next start compares against the old record and can try again.
  const auto flush = [playerId, lastUpdated = config.LastUpdated] {
    ConsentManager::Instance()->Storage().Flush(playerId, lastUpdated);
  };
  if (!manager->ShouldRestore(playerId, config)) {
    AdLogger::Info("Consent management session restoration is not required");
    flush();
    Complete(onComplete);
    return;
  }
  const std::string controllerId = config.ControllerId.value_or(std::string());
  manager->RestoreUserSession(
      config.ControllerId,
      [controllerId, flush, onComplete] {
        AdLogger::Info("Successfully restored consent management session with controller ID " + controllerId);
        flush();
        Complete(onComplete);
      },
      [controllerId, onComplete](const std::string& error) {
        AdLogger::Error("Failed to restore consent management session with controller ID " + controllerId + ": " +
                        error);
        Complete(onComplete);
      });
}

}  // namespace Qalvi::QADE
