#pragma once
// The ad engine's consent pass: with the player's consent parameters it asks the engine server for the
// consent configuration (getInitConfig), and has the consent manager process it. In passive mode the
// configuration is only stored and the ad SDK told that the consent platform is in use; in active mode
// the consent-management SDK is initialised and its user session cleared or restored to match the
// player. A failed request, invalid parameters or a configuration that does not name the platform end
// in the native ad SDK's own consent management. Every path ends in exactly one call of the completion.
//
// Passes run one at a time: a pass is a frame routine on the facade's object that waits, one frame at
// a time, while another pass is under way; the rest runs in the callbacks of the request and the SDK.
// An SDK that never answers holds its pass, and every later one. The parameters' record is also the
// runner base's process-wide one, whence every user context reads its player id.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Sdk/Ads/Engine/ConsentManagementConfiguration.h"

namespace Qalvi::QADE {

struct ConsentManagementUtils {
  using Text = std::optional<std::string>;
  // May be empty.
  using OnComplete = std::function<void()>;
  // Receives the error text, none on success.
  using OnCompleteWithError = std::function<void(const Text& error)>;

  struct ConsentManagementParameters {
    Text AuthToken;
    std::int32_t ClientId = 0;
    Text PlayerId;

    // True when the auth token is not blank; otherwise logs the warning
    // "Required ConsentManagementParameters are either null or whitespaces".
    bool IsValid() const;
  };

  // The retry limit of the pass's getInitConfig request.
  static constexpr int GetInitConfigRetryLimit = 5;

  // A pass with these parameters, after every pass under way. Without the facade's object nothing is
  // asked: the pass ends at once in the native ad SDK's own consent management.
  static void InitiateConsentManagement(ConsentManagementParameters cmpParameters, OnComplete onComplete);
  // Processes a configuration already in hand (the engine-side runner's), at once.
  static void InitiateConsentManagement(std::optional<ConsentManagementConfiguration> cmpConfiguration,
                                        const Text& playerId, OnComplete onComplete);
  // Whether a pass is under way.
  static bool IsExecuting();
  // Forgets a pass whose host went with its run (a test's engine), so that a new run's passes start.
  static void ResetForNewRun();

  static void ExecuteConsentManagement(const ConsentManagementParameters& cmpParameters, OnComplete onComplete);
  static void ProcessConsentManagementConfiguration(std::optional<ConsentManagementConfiguration> configuration,
                                                    OnComplete onComplete, const Text& playerId);
  // The native ad SDK manages consent itself (while the consent manager is native).
  static void OnCompleteUsingDefaults(const OnComplete& onComplete);
  // The active chain: the SDK initialised, its session cleared when needed, then restored when needed.
  static void Initialize(const ConsentManagementConfiguration& config, const Text& playerId, OnComplete onComplete);
  static void ClearUserSession(const ConsentManagementConfiguration& config, const Text& playerId,
                               OnCompleteWithError onComplete);
  static void RestoreSession(const Text& playerId, const ConsentManagementConfiguration& config, OnComplete onComplete);

 private:
  static stavo::Routine WaitAndExecuteConsentManagement(ConsentManagementParameters cmpParameters,
                                                        OnComplete onComplete);
};

}  // namespace Qalvi::QADE
