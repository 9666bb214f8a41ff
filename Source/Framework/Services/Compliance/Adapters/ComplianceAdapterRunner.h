#pragma once
// The compliance orchestrator's adapters: the registry in registration order, their initialisation,
// the interactive run that lets each adapter queue its boot dialog in turn, the bookkeeping of their
// resolutions and the end-of-boot synchronisation with the back-end. The run never waits for a
// resolution, only for an adapter's initialisation. Main thread only. Made with std::make_shared:
// adapters that answer after the runner is gone are ignored.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterRegistration.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceAdapterRunner : public std::enable_shared_from_this<ComplianceAdapterRunner> {
 public:
  struct Collaborators {
    std::shared_ptr<IPlatformLayer> platformLayer;
    std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider;
    std::shared_ptr<IComplianceRestInternal> rest;
    std::shared_ptr<IAnalyticsBinding> analyticsBinding;
  };

  struct Callbacks {
    // The UK age-gate adapter resolved (at once when it is switched off).
    std::function<void()> onAgeGateVerified;
    // The terms-of-service adapter resolved in the run.
    std::function<void()> onTermsResolved;
    // No interactive adapter is unresolved; may come more than once.
    std::function<void()> onAllResolved;
    // The queue the boot dialogs go to.
    std::function<std::shared_ptr<IDialogManager>()> dialogManager;
  };

  // `logger` is the orchestrator's and outlives the runner.
  ComplianceAdapterRunner(const Core::Logging::Logger& logger, Callbacks callbacks);

  // Clears the registry, builds the adapters in order, then switches off, in the order given, the
  // regimes whose switch is named in switchedOff.
  void Register(const std::vector<ComplianceAdapterRegistration>& registrations,
                const std::vector<std::string_view>& switchedOff);
  // Wires and initialises every adapter in order; disabled ones are completed without running.
  void InitializeAdapters(const Collaborators& collaborators, const std::function<void()>& onComplete);
  // Runs the interactive adapters one at a time, waiting for each one's initialisation.
  void RunAdapters();
  // Synchronises the registry in order, stopping at the first failure; once the internet is reachable.
  void SynchronizeAdapters();

  std::shared_ptr<IComplianceAdapter> Find(const std::type_info& adapterType) const;
  bool Has(const std::type_info& adapterType) const { return Find(adapterType) != nullptr; }

 private:
  struct Entry {
    const std::type_info* key;
    std::shared_ptr<IComplianceAdapter> adapter;
    std::optional<std::string_view> disabledBy;
  };

  static std::string InterfaceName(const Entry& entry);
  void InitializeAdapter(const Entry& entry);
  void RunNext();
  void RunAdapter(const std::shared_ptr<IInteractiveComplianceAdapter>& adapter);
  void OnAdapterResolved(const std::shared_ptr<IInteractiveComplianceAdapter>& adapter);
  void CheckAllResolved();
  void SynchronizeFrom(std::size_t index);
  void EndSynchronization();

  const Core::Logging::Logger& logger_;
  Callbacks callbacks_;
  std::shared_ptr<IPlatformLayer> platformLayer_;
  std::vector<Entry> adapters_;
  std::deque<std::shared_ptr<IInteractiveComplianceAdapter>> interactiveQueue_;
  std::vector<std::shared_ptr<IInteractiveComplianceAdapter>> inProgressAdapterList_;
  std::map<std::string, bool> adapterResolvingMap_;
  bool running_ = false;
  bool synchronizingOfAdaptersOfflineLock_ = false;
};

}  // namespace TovelGames::Framework::Services::Compliance
