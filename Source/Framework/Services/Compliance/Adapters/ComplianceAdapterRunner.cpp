#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IUKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

std::string ClassName(const IComplianceAdapter& adapter) { return ShortTypeName(typeid(adapter)); }

}  // namespace

ComplianceAdapterRunner::ComplianceAdapterRunner(const Core::Logging::Logger& logger, Callbacks callbacks)
    : logger_(logger), callbacks_(std::move(callbacks)) {}

std::string ComplianceAdapterRunner::InterfaceName(const Entry& entry) { return ShortTypeName(*entry.key); }

std::shared_ptr<IComplianceAdapter> ComplianceAdapterRunner::Find(const std::type_info& adapterType) const {
  const auto found = std::find_if(adapters_.begin(), adapters_.end(),
                                  [&](const Entry& entry) { return *entry.key == adapterType; });
  return found == adapters_.end() ? nullptr : found->adapter;
}

void ComplianceAdapterRunner::Register(const std::vector<ComplianceAdapterRegistration>& registrations,
                                       const std::vector<std::string_view>& switchedOff) {
  adapters_.clear();
  for (const auto& registration : registrations) {
    auto adapter = registration.create ? registration.create() : nullptr;
    if (!adapter) throw sys::InvalidOperationException("No compliance adapter built for '" + ShortTypeName(*registration.key) + "'.");
    adapters_.push_back(Entry{registration.key, std::move(adapter), registration.disabledBy});
  }
  for (const std::string_view flag : switchedOff) {
    for (const auto& entry : adapters_) {
      auto* disableable = dynamic_cast<Adapter::ComplianceAdapterAbstract*>(entry.adapter.get());
      if (entry.disabledBy != flag || !disableable) continue;
      logger_.Warn("Disabling the '" + InterfaceName(entry) + "' the adapter...");
      disableable->SetDisabled(true);
    }
  }
}

void ComplianceAdapterRunner::InitializeAdapters(const Collaborators& collaborators,
                                                 const std::function<void()>& onComplete) {
  platformLayer_ = collaborators.platformLayer;
  if (auto ulm = std::dynamic_pointer_cast<Adapter::IULMAdapter>(Find(typeid(Adapter::IULMAdapter)))) {
    ulm->SetForceInvokeWhenCallsAfterQueryMade(true);
  }
  if (auto ageGate = std::dynamic_pointer_cast<IInteractiveComplianceAdapter>(Find(typeid(Adapter::UKAADC::IUKAADCAdapter)))) {
    ageGate->WhenResolved([weak = weak_from_this()] {
      if (auto self = weak.lock(); self && self->callbacks_.onAgeGateVerified) self->callbacks_.onAgeGateVerified();
    });
  }
  for (const auto& entry : adapters_) {
    entry.adapter->SetPlatformLayer(collaborators.platformLayer);
    entry.adapter->SetServiceProvider(collaborators.serviceProvider);
    entry.adapter->SetRestInternal(collaborators.rest);
    entry.adapter->SetAnalyticsBinding(collaborators.analyticsBinding);
  }
  const GetComplianceAdapterDelegate lookup = [weak = weak_from_this()](const std::type_info& adapterType) {
    const auto self = weak.lock();
    return self ? self->Find(adapterType) : nullptr;
  };
  for (const auto& entry : adapters_) {
    entry.adapter->ResolveInternalDependencies(lookup);
    InitializeAdapter(entry);
  }
  if (onComplete) onComplete();
}

void ComplianceAdapterRunner::InitializeAdapter(const Entry& entry) {
  const std::string name = InterfaceName(entry);
  IComplianceAdapter& adapter = *entry.adapter;
  if (adapter.IsDisabled()) {
    if (auto* base = dynamic_cast<Adapter::ComplianceAdapterAbstract*>(&adapter)) {
      logger_.Debug("Adapter '" + name + "' is disabled. Forcing to fake initialize.");
      base->ForceInitialized();
    }
    if (auto* interactive = dynamic_cast<Adapter::InteractiveComplianceAdapterAbstract*>(&adapter)) {
      logger_.Debug("Adapter '" + name + "' is disabled. Forcing to fake resolve.");
      interactive->ForceResolved();
    }
    return;
  }
  logger_.Debug("Initializing Compliance Adapter '" + name + "'");
  try {
    adapter.Initialize([&logger = logger_, name](bool success) {
      logger.Debug("Initialization of Compliance Adapter '{0}' result is success?: {1}", name, success);
    });
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger_.Error("Initialization of Compliance Adapter '" + name + "' has thrown an exception: " +
                      sys::ExceptionMessage(error),
                  error);
  }
  if (auto interactive = std::dynamic_pointer_cast<IInteractiveComplianceAdapter>(entry.adapter)) {
    interactiveQueue_.push_back(interactive);
    adapterResolvingMap_[ClassName(adapter)] = false;
  } else if (adapter.ShouldSynchronize()) {
    adapter.Synchronize(nullptr);
  }
}

void ComplianceAdapterRunner::RunAdapters() {
  if (running_) return;
  running_ = true;
  RunNext();
}

void ComplianceAdapterRunner::RunNext() {
  while (!interactiveQueue_.empty()) {
    const auto adapter = interactiveQueue_.front();
    if (!adapter->IsInitialized()) {
      const std::string name = ClassName(*adapter);
      logger_.Debug("'" + name + "' is not initialized yet. Waiting for the initialization...");
      adapter->WhenInitialized([weak = weak_from_this(), name] {
        const auto self = weak.lock();
        if (!self) return;
        self->logger_.Debug("'" + name + "' initialization has completed.");
        self->RunNext();
      });
      return;
    }
    interactiveQueue_.pop_front();
    RunAdapter(adapter);
  }
  running_ = false;
  logger_.Debug("All Adapters initialized.");
  CheckAllResolved();
}

void ComplianceAdapterRunner::RunAdapter(const std::shared_ptr<IInteractiveComplianceAdapter>& adapter) {
  try {
    inProgressAdapterList_.push_back(adapter);
    adapter->WhenResolved([weak = weak_from_this(), weakAdapter = std::weak_ptr(adapter)] {
      const auto self = weak.lock();
      const auto resolved = weakAdapter.lock();
      if (self && resolved) self->OnAdapterResolved(resolved);
    });
    if (adapter->ShouldInteractOnBoot()) {
      logger_.Debug("Enqueuing Compliance Adapter '" + ClassName(*adapter) + "' Dialog");
      adapter->EnqueueDialog(callbacks_.dialogManager ? callbacks_.dialogManager() : nullptr, nullptr);
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger_.Error("An exception occurred while running Compliance Adapter '" + ClassName(*adapter) +
                      "', Message=" + sys::ExceptionMessage(error),
                  error);
  }
}

void ComplianceAdapterRunner::OnAdapterResolved(const std::shared_ptr<IInteractiveComplianceAdapter>& adapter) {
  const std::string name = ClassName(*adapter);
  logger_.Debug("Resolved Compliance Adapter '" + name + "'");
  if (Find(typeid(Adapter::ITOSAdapter)) == adapter && callbacks_.onTermsResolved) callbacks_.onTermsResolved();
  if (adapter->ShouldSynchronize()) adapter->Synchronize(nullptr);
  std::erase(inProgressAdapterList_, adapter);
  adapterResolvingMap_[name] = true;
  CheckAllResolved();
}

void ComplianceAdapterRunner::CheckAllResolved() {
  const bool anyUnresolved = std::any_of(adapterResolvingMap_.begin(), adapterResolvingMap_.end(),
                                         [](const auto& entry) { return !entry.second; });
  if (!anyUnresolved && callbacks_.onAllResolved) callbacks_.onAllResolved();
}

void ComplianceAdapterRunner::SynchronizeAdapters() {
  if (synchronizingOfAdaptersOfflineLock_) {
    logger_.Warn("Synchronization scheduled to be executed when the device has access to internet. So skipping this action.");
    return;
  }
  logger_.Debug("Synchronizing the adapters...");
  if (!platformLayer_) throw sys::InvalidOperationException("The compliance adapters are not initialised.");
  const bool now = ComplianceInvokingUtils::InvokeOnline(
      logger_, *platformLayer_,
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->SynchronizeFrom(0);
      },
      "SynchronizeAdapters");
  if (!now) {
    synchronizingOfAdaptersOfflineLock_ = true;
    logger_.Warn(
        "Synchronizing Compliance Adapters scheduled to execute when internet is available. Because there is no internet.");
  }
}

void ComplianceAdapterRunner::SynchronizeFrom(std::size_t index) {
  for (; index < adapters_.size(); ++index) {
    const Entry& entry = adapters_[index];
    if (!entry.adapter->IsDisabled() && entry.adapter->ShouldSynchronize()) break;
  }
  if (index >= adapters_.size()) {
    EndSynchronization();
    return;
  }
  const Entry& entry = adapters_[index];
  const std::string name = InterfaceName(entry);
  const auto onSynchronized = [weak = weak_from_this(), index, name](bool success) {
    const auto self = weak.lock();
    if (!self) return;
    if (!success) {
      self->logger_.Warn("Synchronization of Compliance Adapter '" + name +
                         "' result in failure. Rest of the adapters won't be synchronizing.");
      self->EndSynchronization();
      return;
    }
    self->logger_.Debug("Synchronization of Compliance Adapter '" + name + "' success.");
    self->SynchronizeFrom(index + 1);
  };
  try {
    entry.adapter->Synchronize(onSynchronized);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    logger_.Error("Synchronization of Compliance Adapter '" + name + "' has thrown an exception: " +
                      sys::ExceptionMessage(error),
                  error);
    onSynchronized(false);
  }
}

void ComplianceAdapterRunner::EndSynchronization() {
  logger_.Debug("Synchronization has been completed and unlocked to be used again.");
  synchronizingOfAdaptersOfflineLock_ = false;
}

}  // namespace TovelGames::Framework::Services::Compliance
