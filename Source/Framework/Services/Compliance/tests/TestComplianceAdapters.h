#pragma once
// Small regime adapters for the tests of the adapter base and the orchestrator: each answers as the
// test scripts it and notes what it was asked, in one journal shared by the adapters of a test.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IUKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

using AdapterJournal = std::vector<std::string>;

// What a test adapter does when it is initialised and synchronised.
struct AdapterScript {
  // Complete the initialisation inside Initialize; otherwise the test calls CompleteInitialization.
  bool initializeAtOnce = true;
  bool throwOnInitialize = false;
  bool shouldSynchronize = false;
  // None keeps the synchronisation waiting; the test calls FinishSynchronization.
  std::optional<bool> synchronizeResult = true;
  bool throwOnSynchronize = false;
  // Interactive adapters only.
  bool shouldInteractOnBoot = true;
};

template <class Base>
class ScriptedAdapter : public Base {
 public:
  using typename Base::Completion;

  ScriptedAdapter(std::string name, std::shared_ptr<AdapterJournal> journal, AdapterScript script = {})
      : script(script), name_(std::move(name)), journal_(std::move(journal)) {}

  void Initialize(Completion onComplete) override {
    Note("Initialize");
    if (script.throwOnInitialize) throw sys::InvalidOperationException(name_ + " cannot start");
    pendingInitialization_ = std::move(onComplete);
    if (script.initializeAtOnce) CompleteInitialization();
  }
  void CompleteInitialization() {
    this->DoCompleteInitialization(true, std::exchange(pendingInitialization_, nullptr));
    AfterInitialization();
  }
  bool ShouldSynchronize() override { return script.shouldSynchronize; }
  void Synchronize(Completion onComplete) override {
    Note("Synchronize");
    if (script.throwOnSynchronize) throw sys::InvalidOperationException(name_ + " cannot synchronise");
    pendingSynchronization_ = std::move(onComplete);
    if (script.synchronizeResult) FinishSynchronization(*script.synchronizeResult);
  }
  void FinishSynchronization(bool success) {
    if (auto onComplete = std::exchange(pendingSynchronization_, nullptr)) onComplete(success);
  }
  void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) override {
    Note("ResolveInternalDependencies");
    lookup = getAdapterDelegate;
  }

  // The protected operations the tests drive directly.
  using Base::DoCompleteInitialization;
  using Base::ForceInitialized;
  using Base::ResolveDependency;
  using Base::SetDisabled;

  const std::shared_ptr<IComplianceRestInternal>& Rest() const { return this->rest_; }
  const std::shared_ptr<const ComplianceServiceInternalProvider>& ServiceProvider() const {
    return this->serviceProvider_;
  }
  const std::shared_ptr<IPlatformLayer>& PlatformLayer() const { return this->platformLayer_; }
  const std::shared_ptr<IAnalyticsBinding>& AnalyticsBinding() const { return this->analyticsBinding_; }

  AdapterScript script;
  GetComplianceAdapterDelegate lookup;

 protected:
  virtual void AfterInitialization() {}
  void Note(const std::string& call) { journal_->push_back(name_ + "." + call); }

 private:
  std::string name_;
  std::shared_ptr<AdapterJournal> journal_;
  Completion pendingInitialization_;
  Completion pendingSynchronization_;
};

class TestAdapter final : public ScriptedAdapter<Adapter::ComplianceAdapterAbstract> {
 public:
  using ScriptedAdapter::ScriptedAdapter;
};

// An interactive adapter that resolves by itself when it needs no interaction, and otherwise when the
// test answers its dialog (Resolve).
template <class Interface = IInteractiveComplianceAdapter>
class ScriptedInteractiveAdapter : public ScriptedAdapter<Adapter::InteractiveComplianceAdapterAbstract>,
                                   public virtual Interface {
 public:
  using ScriptedAdapter::ScriptedAdapter;
  using Action = IComplianceAdapter::Action;

  bool ShouldInteractOnBoot() override { return script.shouldInteractOnBoot; }
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override {
    Note("EnqueueDialog");
    enqueuedWith = std::move(dialogManager);
    onDismiss_ = std::move(onDismiss);
  }
  // The player's answer to its dialog.
  void Resolve() {
    DoResolve();
    if (auto onDismiss = std::exchange(onDismiss_, nullptr)) onDismiss();
  }

  using InteractiveComplianceAdapterAbstract::DoResolve;
  using InteractiveComplianceAdapterAbstract::ForceResolved;
  using InteractiveComplianceAdapterAbstract::ResolveIfNoInteractionNeeded;

  std::shared_ptr<IDialogManager> enqueuedWith;

 protected:
  void AfterInitialization() override { ResolveIfNoInteractionNeeded(); }

 private:
  Action onDismiss_;
};

class TestInteractiveAdapter final : public ScriptedInteractiveAdapter<> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
};

// The two regimes the orchestrator treats apart, as far as it asks them.
class FakeTOSAdapter final : public ScriptedInteractiveAdapter<Adapter::ITOSAdapter> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
  bool IsAccepted() const override { return IsResolved(); }
  bool IsSynchronized() const override { return false; }
  void SyncIfNecessary(Completion onComplete) override {
    if (onComplete) onComplete(false);
  }
};

class FakeAgeGateAdapter final : public ScriptedInteractiveAdapter<Adapter::UKAADC::IUKAADCAdapter> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
  bool IsApplicableFastCheck() const override { return true; }
  bool WasApplicable() const override { return true; }
  void CheckIfApplicable(std::function<void(bool)> onComplete, std::function<void()>) override {
    if (onComplete) onComplete(true);
  }
  void SyncIfNecessary(Completion onComplete) override {
    if (onComplete) onComplete(false);
  }
};

// Interfaces of regimes no other code knows, to register plain test adapters under.
class IRegimeA : public virtual IInteractiveComplianceAdapter {};
class IRegimeB : public virtual IInteractiveComplianceAdapter {};
class IBackgroundRegime : public virtual IComplianceAdapter {};

class RegimeAAdapter final : public ScriptedInteractiveAdapter<IRegimeA> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
};
class RegimeBAdapter final : public ScriptedInteractiveAdapter<IRegimeB> {
 public:
  using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
};
class BackgroundAdapter final : public ScriptedAdapter<Adapter::ComplianceAdapterAbstract>, public virtual IBackgroundRegime {
 public:
  using ScriptedAdapter::ScriptedAdapter;
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
