#pragma once
// The base of every compliance integration: the applied and resolved states with their events, the
// hooks a wrapper puts its SDK calls into, the gate on the wrapped SDK's own start, and a cache of the
// services it found. Main thread only; made with std::make_shared (waits on services hold it weakly).
//
// One application runs, in order: OnPreApply, OnAppliedInitially (first time only), OnApplied,
// OnPostApply, OnResolved, OnPostResolve. Resolving without a result runs only the last two. A subclass
// that overrides one overload of a hook brings the others in with `using`.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Base/Exception.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Core/StateBag/IStateBagBase.h"
#include "Source/Framework/Services/Compliance/Integrations/IComplianceBaseIntegration.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

class ComplianceBaseIntegrationAbstract : public virtual IComplianceBaseIntegration,
                                          public std::enable_shared_from_this<ComplianceBaseIntegrationAbstract> {
 public:
  ComplianceBaseIntegrationAbstract(const ComplianceBaseIntegrationAbstract&) = delete;
  ComplianceBaseIntegrationAbstract& operator=(const ComplianceBaseIntegrationAbstract&) = delete;

  IntegrationEvent& OnAppliedInitially() final { return onAppliedInitially_; }
  IntegrationEvent& OnApplied() final { return onApplied_; }
  IntegrationEvent& OnResolved() final { return onResolved_; }
  bool DependsOnThirdPartyInitialization() const override { return false; }
  std::optional<Integration::ThirdPartyInitializationState> ThirdPartyInitializationState() const final {
    return thirdPartyInitializationState_;
  }
  bool IsInitialized() const { return isInitialized_; }
  bool IsApplied() const final { return isApplied_; }
  bool IsResolved() const final { return isResolved_; }
  std::optional<bool> IsAccepted() const final { return isAccepted_; }
  bool IsApplicable() const final { return isResolved_ && isAccepted_.has_value(); }
  void Reset() override;
  // Warns and keeps nothing when the integration does not depend on one; else applies once all flags
  // are in too.
  void SetThirdPartyInitializationState(Integration::ThirdPartyInitializationState state) override;
  bool WhenResolved(std::function<void()> callback) final;
  // As WhenResolved, on the application, with the acceptance.
  bool WhenApplied(std::function<void(std::optional<bool> isAccepted)> callback);

 protected:
  ComplianceBaseIntegrationAbstract() = default;

  // Once: registers the default all-flags handler with the bag (when there is one), runs the callback,
  // then marks the integration initialised.
  void InitializeWith(Core::IStateBagBase* stateBagBase, const std::function<void()>& callback);
  // Decides and calls InvokeApplied or InvokeResolved.
  virtual void Apply() = 0;
  virtual Core::IStateBagBase* GetStateBagBase() { return nullptr; }
  virtual void OnPreApply(bool /*isAccepted*/) {}
  virtual void OnPostApply(bool /*isAccepted*/) {}
  virtual void OnPreApply(const sys::Object& /*state*/) {}
  virtual void OnPostApply(const sys::Object& /*state*/) {}
  virtual void OnPostResolve(std::optional<bool> /*isAccepted*/) {}
  virtual void InvokeApplied(bool isAccepted);
  // Leaves IsAccepted as it is: a subclass that wants one sets it first.
  virtual void InvokeApplied(const sys::Object& state);
  virtual void InvokeResolved();

  void SetAccepted(std::optional<bool> isAccepted) { isAccepted_ = isAccepted; }
  void MarkInitialized() { isInitialized_ = true; }
  bool ShouldInitialize() const { return !isInitialized_; }
  bool ShouldApply() const { return !isApplied_ && !isResolved_; }
  // Applies unless the wrapped SDK's start is still awaited.
  void HandleAllFlagsResolved();

  // sys::ArgumentNullException ("service") for none.
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    if (!service) throw sys::ArgumentNullException("service");
    localServiceCache_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  bool TryGetCachedService(std::shared_ptr<T>& service) const {
    const auto found = localServiceCache_.find(std::type_index(typeid(T)));
    service = found == localServiceCache_.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    return service != nullptr;
  }
  // Calls back with the cached service now; else once the service container has it, caching it then.
  template <class T>
  void WhenServiceReady(std::function<void(const std::shared_ptr<T>&)> callback) {
    std::shared_ptr<T> cached;
    if (TryGetCachedService(cached)) {
      if (callback) callback(cached);
      return;
    }
    Core::ServiceUtils::WhenReady<T>([weak = weak_from_this(), callback = std::move(callback)](const std::shared_ptr<T>& service) {
      const auto self = weak.lock();
      if (!self || !service) return;
      self->SetService<T>(service);
      if (callback) callback(service);
    });
  }

  // The concrete class's name without its namespace.
  std::string ClassName() const;
  Core::Logging::Logger& logger() const;

 private:
  template <class Value>
  void RunApplication(const Value& value);
  void UnbindAllEvents();

  IntegrationEvent onAppliedInitially_;
  IntegrationEvent onApplied_;
  IntegrationEvent onResolved_;
  bool isInitialized_ = false;
  bool isApplied_ = false;
  bool isResolved_ = false;
  std::optional<bool> isAccepted_;
  std::optional<Integration::ThirdPartyInitializationState> thirdPartyInitializationState_;
  bool isInitiallyApplied_ = false;
  std::map<std::type_index, std::shared_ptr<void>> localServiceCache_;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable Core::Logging::Logger* logger_ = nullptr;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
