#pragma once
// The contract of every regime the compliance service handles. The orchestrator hands each adapter its
// collaborators, resolves its sister adapters, initialises it and, for an interactive one, lets it put
// its boot dialog into the dialog queue and waits for it to resolve. Main thread only; subscribing to
// the events is safe from any thread.

#include <functional>
#include <memory>
#include <typeinfo>

#include "Base/Event.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceServiceInternalProvider;
class IAnalyticsBinding;
class IComplianceAdapter;
class IComplianceRestInternal;
class IDialogManager;
class IPlatformLayer;

// The orchestrator's lookup of a registered adapter by its interface type; none when not registered.
using GetComplianceAdapterDelegate = std::function<std::shared_ptr<IComplianceAdapter>(const std::type_info& adapterType)>;

class IComplianceAdapter {
 public:
  using Completion = std::function<void(bool success)>;
  using Action = std::function<void()>;
  // Sender: the adapter.
  using AdapterEvent = sys::Event<const IComplianceAdapter*>;

  virtual ~IComplianceAdapter() = default;

  virtual AdapterEvent& OnInitialized() = 0;
  virtual bool IsDisabled() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) = 0;
  virtual void Initialize(Completion onComplete) = 0;
  virtual bool ShouldSynchronize() = 0;
  // onComplete(true): the back-end has the adapter's answer.
  virtual void Synchronize(Completion onComplete) = 0;
  virtual void MarkAsResynchronize() = 0;
  virtual void Resynchronize() = 0;
  virtual void SetRestInternal(std::shared_ptr<IComplianceRestInternal> rest) = 0;
  virtual void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) = 0;
  virtual void SetPlatformLayer(std::shared_ptr<IPlatformLayer> platformLayer) = 0;
  virtual void SetAnalyticsBinding(std::shared_ptr<IAnalyticsBinding> analyticsBinding) = 0;
  // Runs onComplete now and answers true when initialised; else runs it once at OnInitialized.
  virtual bool WhenInitialized(Action onComplete) = 0;
};

class IInteractiveComplianceAdapter : public virtual IComplianceAdapter {
 public:
  virtual AdapterEvent& OnResolved() = 0;
  virtual bool IsResolved() const = 0;
  // Whether the adapter needs the player at this start.
  virtual bool ShouldInteractOnBoot() = 0;
  // onDismiss (may be empty) runs when the adapter's dialog flow is over.
  virtual void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) = 0;
  // Runs the action now and answers true when resolved; else runs it once at OnResolved.
  virtual bool WhenResolved(Action action) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
