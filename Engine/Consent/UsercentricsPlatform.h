#pragma once
// The consent-management SDK's native part. Nothing on Linux keeps a consent session: this stand-in
// answers as scripted (ready at once, asking for consent, with no consents unless told otherwise;
// restores and clears succeed at once), keeps the screen it was asked to show until it is answered as the player (on the screen the app
// draws for it, or by a test), and records what it was sent. Callbacks run on the caller's thread.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Consent/UsercentricsTypes.h"

namespace stavo {

class UsercentricsPlatform {
 public:
  using ReadyCallback = std::function<void(const UsercentricsReadyStatus&)>;
  using ErrorCallback = std::function<void(const std::string&)>;
  using DismissCallback = std::function<void(const UsercentricsConsentUserResponse&)>;

  enum class Layer { First, Second };

  // Draws the screen the SDK is asked to show, with its services, and takes it away once it is
  // answered. Without one nothing is drawn and only AnswerShownLayer answers.
  class IScreen {
   public:
    virtual ~IScreen() = default;
    virtual void Present(Layer layer, const std::vector<UsercentricsServiceConsent>& services) = 0;
    virtual void Withdraw() = 0;
  };

  // What the engine component hands over when it initialises the SDK.
  struct Configuration {
    std::string settingsId;
    std::optional<std::string> rulesetId;
    UsercentricsOptions options;
  };

  static UsercentricsPlatform& Shared();

  // The SDK's side, called by the engine component. Initialize throws sys::InvalidOperationException
  // when scripted to.
  void Initialize(Configuration configuration, ReadyCallback onSuccess, ErrorCallback onError);
  bool IsReady() const { return ready_; }
  // A second request replaces a screen still shown; its dismissal never comes.
  void Show(Layer layer, DismissCallback onDismiss);
  void SetScreen(std::shared_ptr<IScreen> screen) { screen_ = std::move(screen); }
  std::optional<std::vector<UsercentricsServiceConsent>> Consents() const { return consents_; }
  std::optional<UsercentricsTCFData> RequestTCFData();
  // Takes over the consent session of that controller id, with the consents scripted for restores.
  void RestoreUserSession(std::string controllerId, ReadyCallback onSuccess, ErrorCallback onError);
  // Forgets the player's answers and starts a new session; the SDK stays ready.
  void ClearUserSession(ReadyCallback onSuccess, ErrorCallback onError);
  // The consent session the player's answers belong to.
  const std::string& ControllerId() const { return controllerId_; }
  void SetControllerId(std::string controllerId) { controllerId_ = std::move(controllerId); }

  // The scripting of its answers. Each operation ends with the last answer given for its kind before it
  // ends; a held operation waits until its kind is released, and one never released never answers.
  void AnswerInitializationWith(UsercentricsReadyStatus status);
  void FailInitializationWith(std::string message);
  void ThrowOnInitialization(std::string message);
  void HoldInitializations() { initializationScript_.holding = true; }
  void ReleaseInitializations() { Release(initializationScript_); }
  void AnswerRestoresWith(UsercentricsReadyStatus status);
  void FailRestoresWith(std::string message);
  void HoldRestores() { restoreScript_.holding = true; }
  void ReleaseRestores() { Release(restoreScript_); }
  void FailClearsWith(std::string message);
  void HoldClears() { clearScript_.holding = true; }
  void ReleaseClears() { Release(clearScript_); }
  // None: the SDK answers no list.
  void SetConsents(std::optional<std::vector<UsercentricsServiceConsent>> consents) { consents_ = std::move(consents); }
  void SetTCString(std::optional<std::string> tcString) { tcString_ = std::move(tcString); }
  // The player's answer on the screen shown: it becomes the SDK's consents, then the screen's dismissal
  // callback runs with it and the session's controller id. Nothing happens when no screen is shown.
  void AnswerShownLayer(std::vector<UsercentricsServiceConsent> consents,
                        UsercentricsUserInteraction interaction = UsercentricsUserInteraction::Granular);

  // What it was sent.
  std::optional<Layer> ShownLayer() const { return shownLayer_; }
  const std::optional<Configuration>& LastConfiguration() const { return lastConfiguration_; }
  int Initializations() const { return initializations_; }
  const std::vector<std::string>& RestoredControllerIds() const { return restoredControllerIds_; }
  int SessionClears() const { return sessionClears_; }
  int TCFDataRequests() const { return tcfDataRequests_; }

  // Back to a fresh SDK that was never initialised.
  void Reset();

 private:
  enum class Outcome { Ready, Error, Throw };
  // How one kind of operation answers, and those of its kind that wait for a release.
  struct Script {
    Outcome outcome = Outcome::Ready;
    UsercentricsReadyStatus readyStatus{true, {}};
    std::string failure;
    bool holding = false;
    std::vector<std::function<void()>> pending;
  };

  UsercentricsPlatform() = default;
  static void Run(Script& script, std::function<void()> finish);
  static void Release(Script& script);
  // Answers the error callback and tells whether the operation failed.
  static bool Failed(const Script& script, const ErrorCallback& onError);

  Script initializationScript_;
  Script restoreScript_;
  Script clearScript_;
  bool ready_ = false;
  std::optional<std::vector<UsercentricsServiceConsent>> consents_;
  std::optional<std::string> tcString_;
  std::string controllerId_ = "controller-1";
  std::optional<Layer> shownLayer_;
  DismissCallback onDismiss_;
  std::shared_ptr<IScreen> screen_;
  std::optional<Configuration> lastConfiguration_;
  int initializations_ = 0;
  std::vector<std::string> restoredControllerIds_;
  int sessionClears_ = 0;
  int tcfDataRequests_ = 0;
};

}  // namespace stavo
