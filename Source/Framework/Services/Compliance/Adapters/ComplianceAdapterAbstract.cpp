/*
 * Holds the collaborators the concrete adapters work with and runs the initialised state they
 * share. A caller waits through WhenInitialized, a concrete adapter or ForceInitialized reaches
 * DoCompleteInitialization, and that raises the event releasing the waiters. The disabled switch
 * has to be set before that point.
 */
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"

#include <utility>

#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

ComplianceAdapterAbstract::ComplianceAdapterAbstract() = default;

// The logger is cached at the first call under the dynamic type of that moment, so a call from a
// base constructor would fix the wrong name for good.
Core::Logging::Logger& ComplianceAdapterAbstract::logger() const {
  if (!logger_) logger_ = &Core::Logging::Logger::Factory::Create(typeid(*this));
  return *logger_;
}

std::string ComplianceAdapterAbstract::ClassName() const { return ShortTypeName(typeid(*this)); }

void ComplianceAdapterAbstract::SetRestInternal(std::shared_ptr<IComplianceRestInternal> rest) {
  if (!rest) throw sys::ArgumentNullException("rest");
  rest_ = std::move(rest);
}

void ComplianceAdapterAbstract::SetServiceProvider(
    std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) {
  if (!serviceProvider) throw sys::ArgumentNullException("serviceProvider");
  serviceProvider_ = std::move(serviceProvider);
}

void ComplianceAdapterAbstract::SetPlatformLayer(std::shared_ptr<IPlatformLayer> platformLayer) {
  if (!platformLayer) throw sys::ArgumentNullException("platformLayer");
  platformLayer_ = std::move(platformLayer);
}

// Returns true if onComplete ran at once, false if it was put off until the event; an empty action
// is accepted either way.
bool ComplianceAdapterAbstract::WhenInitialized(Action onComplete) {
  if (isInitialized_) {
    if (onComplete) onComplete();
    return true;
  }
  // Subscribed for one raise only, so a waiting action cannot run twice.
  onInitialized_.SubscribeOnce([onComplete = std::move(onComplete)](const IComplianceAdapter*) {
    if (onComplete) onComplete();
  });
  return false;
}

void ComplianceAdapterAbstract::SetDisabled(bool value) {
  if (isInitialized_) {
    logger().Error("Cannot change disable state after the initialization.");
    return;
  }
  logger().Warn("{0} adapter disable state has been changed to: {1}", ClassName(), value);
  isDisabled_ = value;
}

void ComplianceAdapterAbstract::ForceInitialized() {
  // An enabled adapter must finish by its own Initialize, so it is left untouched here.
  if (!isDisabled_) return;
  logger().Debug("Forcing initialization because the adapter is DISABLED.");
  DoCompleteInitialization(true, nullptr);
}

void ComplianceAdapterAbstract::DoCompleteInitialization(bool value, const Completion& callback) {
  if (isInitialized_) return;
  // Set before the event, so a listener that calls WhenInitialized is served immediately and a
  // nested completion returns at the top. Subscribers run before the caller's own callback.
  isInitialized_ = value;
  onInitialized_.Raise(this);
  if (callback) callback(value);
}

bool ComplianceAdapterAbstract::InvokeOnline(Action action, const std::optional<std::string>& purposeString) {
  if (!platformLayer_) throw sys::InvalidOperationException("'" + ClassName() + "' has no platform layer yet.");
  return ComplianceInvokingUtils::InvokeOnline(logger(), *platformLayer_, std::move(action), purposeString);
}

// Called from the catch block of ResolveDependency, which then returns null, so a missing sister
// adapter is reported here without stopping the caller.
void ComplianceAdapterAbstract::LogUnresolvedDependency(const std::type_info& dependency,
                                                        const std::exception_ptr& error) const {
  logger().Error("'" + ClassName() + "' Compliance Adapter has a dependency to '" + ShortTypeName(dependency) +
                     "' but cannot resolve it. Adapter won't be functioning properly. Error: " +
                     sys::ExceptionMessage(error),
                 error);
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
