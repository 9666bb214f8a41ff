#pragma once
// The compliance service as the rest of the app sees it: the once-only events with their waits, the
// privacy settings and notices, and the regime adapters by their interface. Main thread only;
// subscribing to the events is safe from any thread.

#include <functional>
#include <memory>
#include <typeinfo>

#include "Base/Event.h"
#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {

class INoticeViewController;

class IComplianceBase {
 public:
  using Action = std::function<void()>;
  // Sender: the orchestrator.
  using ComplianceEvent = sys::Event<const IComplianceBase*>;
  using ViewController = std::shared_ptr<INoticeViewController>;

  virtual ~IComplianceBase() = default;

  // Raised once, when every regime has resolved; a later subscriber never hears it (WhenAllResolved).
  virtual ComplianceEvent& OnAllResolved() = 0;
  // Raised once, when the UK age gate has resolved (during start-up when it is switched off).
  virtual ComplianceEvent& OnAgeGateVerified() = 0;
  virtual bool IsAllResolved() const = 0;
  virtual bool IsAgeGateVerified() const = 0;
  virtual void ShowPrivacySettingsDialog(Action onDismiss) = 0;
  virtual bool CanShowNoticePopup(const ViewController& viewController) = 0;
  virtual void ShowPolicyChangeNoticePopup(ViewController viewController) = 0;
  virtual void ShowSunsetPhase1NoticePopup(ViewController viewController) = 0;
  virtual void ShowSunsetPhase2NoticePopup(ViewController viewController) = 0;
  // Run the action now and answer true when the event has happened; else run it once at the event.
  virtual bool WhenAllResolved(Action onComplete) = 0;
  virtual bool WhenAgeGateVerified(Action onComplete) = 0;

  // The registered adapters by their interface type.
  virtual bool TryGetAdapter(const std::type_info& adapterType, std::shared_ptr<IComplianceAdapter>& adapter) const = 0;
  virtual std::shared_ptr<IComplianceAdapter> GetAdapter(const std::type_info& adapterType) const = 0;
  virtual bool HasAdapter(const std::type_info& adapterType) const = 0;

  // sys::InvalidCastException when the adapter registered under T is not a T.
  template <class T>
  bool TryGetAdapter(std::shared_ptr<T>& adapter) const {
    adapter.reset();
    std::shared_ptr<IComplianceAdapter> found;
    if (!TryGetAdapter(typeid(T), found)) return false;
    adapter = std::dynamic_pointer_cast<T>(found);
    if (!adapter) throw sys::InvalidCastException("The adapter registered under '" + sys::TypeName<T>() + "' is not one.");
    return true;
  }
  template <class T>
  std::shared_ptr<T> GetAdapter() const {
    return std::dynamic_pointer_cast<T>(GetAdapter(typeid(T)));
  }
  template <class T>
  bool HasAdapter() const {
    return HasAdapter(typeid(T));
  }
  // False when none is registered under T.
  template <class T>
  bool IsAdapterDisabled() const {
    const auto adapter = GetAdapter(typeid(T));
    return adapter && adapter->IsDisabled();
  }
};

}  // namespace TovelGames::Framework::Services::Compliance
