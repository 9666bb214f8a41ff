#pragma once
// The base of every compliance adapter: its collaborators, the one-way initialised state and the
// disabled switch, which the settings may turn on before initialisation only.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance {
class ComplianceAdapterRunner;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ComplianceAdapterAbstract : public virtual IComplianceAdapter {
 public:
  ComplianceAdapterAbstract(const ComplianceAdapterAbstract&) = delete;
  ComplianceAdapterAbstract& operator=(const ComplianceAdapterAbstract&) = delete;

  AdapterEvent& OnInitialized() final { return onInitialized_; }
  bool IsDisabled() const override { return isDisabled_; }
  bool IsInitialized() const final { return isInitialized_; }
  void ResolveInternalDependencies(const GetComplianceAdapterDelegate&) override {}
  bool ShouldSynchronize() override { return false; }
  // Never calls onComplete: an adapter that asks to be synchronised overrides it.
  void Synchronize(Completion) override {}
  void MarkAsResynchronize() override {}
  void Resynchronize() override {}
  // sys::ArgumentNullException for none.
  void SetRestInternal(std::shared_ptr<IComplianceRestInternal> rest) override;
  void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) override;
  void SetPlatformLayer(std::shared_ptr<IPlatformLayer> platformLayer) override;
  // None is accepted.
  void SetAnalyticsBinding(std::shared_ptr<IAnalyticsBinding> analyticsBinding) override {
    analyticsBinding_ = std::move(analyticsBinding);
  }
  bool WhenInitialized(Action onComplete) final;

 protected:
  ComplianceAdapterAbstract();

  // Refused, with an error log, once initialised.
  void SetDisabled(bool value);
  // Completes the initialisation of a disabled adapter; nothing otherwise.
  void ForceInitialized();
  // The first completion counts: later ones neither raise OnInitialized nor call their callback.
  void DoCompleteInitialization(bool value, const Completion& callback);
  // See ComplianceInvokingUtils::InvokeOnline, with this adapter's logger and platform layer.
  bool InvokeOnline(Action action, const std::optional<std::string>& purposeString = std::nullopt);
  // The sister adapter registered under T; none when missing, logged as an error unless optional. An
  // adapter that its sister also holds should keep it weakly.
  template <class T>
  std::shared_ptr<T> ResolveDependency(const GetComplianceAdapterDelegate& getAdapterDelegate, bool isOptional) {
    try {
      std::shared_ptr<T> found;
      if (getAdapterDelegate) found = std::dynamic_pointer_cast<T>(getAdapterDelegate(typeid(T)));
      if (found || isOptional) return found;
      throw sys::InvalidOperationException("'" + ClassName() + "' adapter is not resolved by the delegate.");
    } catch (...) {
      LogUnresolvedDependency(typeid(T), std::current_exception());
      return nullptr;
    }
  }

  // The concrete adapter's class name without its namespace ("TOSAdapter").
  std::string ClassName() const;
  Core::Logging::Logger& logger() const;

  std::shared_ptr<IComplianceRestInternal> rest_;
  std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider_;
  std::shared_ptr<IPlatformLayer> platformLayer_;
  std::shared_ptr<IAnalyticsBinding> analyticsBinding_;

 private:
  // The orchestrator's runner switches regimes off and completes disabled adapters.
  friend class Compliance::ComplianceAdapterRunner;

  void LogUnresolvedDependency(const std::type_info& dependency, const std::exception_ptr& error) const;

  AdapterEvent onInitialized_;
  bool isInitialized_ = false;
  bool isDisabled_ = false;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable Core::Logging::Logger* logger_ = nullptr;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
