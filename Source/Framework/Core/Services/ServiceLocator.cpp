/*
 * Loads batches of services, fills their dependencies before waking them, and answers lookups by
 * type. LoadServices registers the whole batch as available and then initialises its entries;
 * InitService recurses into dependencies that are not booted yet, and BootService wakes and starts
 * a service and files it in serviceDict_, which the lookups read. wipServices_ holds the keys
 * being initialised, to detect cycles. Callbacks for services that have not started wait in
 * serviceLoadActionDict_ until a batch ends.
 */
#include "Source/Framework/Core/Services/ServiceLocator.h"

#include <algorithm>
#include <string>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace TovelGames::Framework::Core {

namespace {

// The text form of a service, as messages show it: its full type name.
std::string ServiceText(const std::shared_ptr<IService>& service) {
  return service ? sys::DynamicTypeName(*service) : std::string();
}

// Takes a key off the in-progress list however its initialisation ends, so that a failed batch
// leaves no stale entry that a later batch would report as a dependency cycle.
class WipEntry {
 public:
  WipEntry(std::vector<ServiceKey>& wipServices, const ServiceKey& serviceKey)
      : wipServices_(wipServices), serviceKey_(serviceKey) {
    wipServices_.push_back(serviceKey_);
  }
  ~WipEntry() {
    const auto found = std::find(wipServices_.rbegin(), wipServices_.rend(), serviceKey_);
    // The search runs from the back to take off the newest matching entry. A reverse iterator's
    // base lies one past its element, hence the step: in a list of two with the match last, base
    // would be the end, while next(found).base() is index 1.
    if (found != wipServices_.rend()) wipServices_.erase(std::next(found).base());
  }
  WipEntry(const WipEntry&) = delete;
  WipEntry& operator=(const WipEntry&) = delete;

 private:
  std::vector<ServiceKey>& wipServices_;
  const ServiceKey serviceKey_;
};

}  // namespace

ServiceLocator& ServiceLocator::Instance() {
  // Never destroyed: services may refer to engine state that is already gone when the process exits.
  static ServiceLocator* const instance = new ServiceLocator();
  return *instance;
}

Logging::Logger& ServiceLocator::logger() {
  static Logging::Logger& logger = Logging::Logger::Factory::Create<ServiceLocator>();
  return logger;
}

bool ServiceLocator::LoadServices(const ServiceBatch& services, const ConfigurationFunction& loadPostCallback) {
  // The whole batch is registered before anything is initialised, so an entry may depend on one
  // listed after it.
  for (const auto& [serviceKey, service] : services.Services()) availableServices_.Add(serviceKey, service);

  for (const auto& [serviceKey, service] : services.Services()) {
    // The batch's types guarantee that each instance implements its key; only its value can be wrong.
    if (!service) {
      throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceDeclarationError,
                                               "Invalid interface declared for Service, {0} ({1})",
                                               {sys::Object(), sys::Object()});
    }
    if (!dynamic_cast<const AbstractService*>(service.get())) {
      throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceDeclarationError,
                                               "Service '{0}' is not extending from AbstractService",
                                               {ServiceText(service)});
    }
    // An entry may have been booted already as a dependency of an earlier one. If the first entry
    // needs the second, initialising the first boots both, and the second is skipped here.
    if (!serviceDict_.Contains(serviceKey)) InitService(serviceKey, service);
  }

  if (firstRun_) {
    isBooted_ = true;
    firstRun_ = false;
  }
  // Without a check the load counts as successful. A false result changes only the log line and
  // the return value: the services stay loaded and the waiting callbacks still run.
  const bool result = loadPostCallback ? loadPostCallback() : true;
  logger().Info(result ? "Loading services completed successfully!" : "Loading services failed!");
  RunServiceAsyncCallbacks();
  return result;
}

void ServiceLocator::InitService(ServiceKey serviceKey, const std::shared_ptr<IService>& service) {
  // Listed before its slots are examined, so a service that depends on its own key is reported as
  // a cycle too.
  const WipEntry wipEntry(wipServices_, serviceKey);
  if (auto* abstractService = dynamic_cast<AbstractService*>(service.get())) {
    for (ServiceDependencySlot* slot : abstractService->DependencySlots()) {
      const ServiceKey dependencyKey(slot->Dependency());
      // If A needs B and B needs A, the list holds A and B when B's slot is examined; A is found
      // there and the recursion ends with an exception instead of running on forever.
      if (std::find(wipServices_.begin(), wipServices_.end(), dependencyKey) != wipServices_.end()) {
        throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceCircularDependencyError,
                                                 "Circular dependency found between {0} and {1}",
                                                 {ServiceText(service), dependencyKey.FullName()});
      }
      if (!serviceDict_.Contains(dependencyKey)) {
        const auto* available = availableServices_.Find(dependencyKey);
        if (!available) {
          throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceDependencyNotInitializedOrNotFound,
                                                   &typeid(*abstractService), {dependencyKey.FullName()});
        }
        // A copy: the dependency's Awake may load another batch and grow the map.
        const std::shared_ptr<IService> dependency = *available;
        InitService(dependencyKey, dependency);
      }
      // BootService swallows a dependency's failure to wake or start, so this lookup is where it
      // shows: GetService throws, and the dependent service is not woken with an empty slot.
      const std::shared_ptr<IService> dependency = GetService(&dependencyKey.Type());
      slot->Inject(dependency);
      // Services are named by demangled type names: made only for a line that is written.
      if (logger().IsLoggable(Logging::LogLevel::Info)) {
        logger().Info("Injecting service \"{0}\" as dependency to \"{1}\"", ServiceText(dependency),
                      ServiceText(service));
      }
    }
  }
  BootService(serviceKey, service);
}

bool ServiceLocator::BootService(const ServiceKey& serviceKey, const std::shared_ptr<IService>& service) {
  if (serviceDict_.Contains(serviceKey)) return false;
  // A failure to wake or start is logged and goes no further than this call. The key stays out of
  // serviceDict_, so lookups treat the service as absent.
  try {
    auto decorator = std::make_unique<ServiceDecorator>(service);
    // The key's name, a demangled type name, is made only for a line that is written.
    const auto logInfo = [&serviceKey](const char* message) {
      if (logger().IsLoggable(Logging::LogLevel::Info)) logger().Info(message, serviceKey.FullName());
    };
    decorator->Awake();
    logInfo("Service '{0}' is awake!");
    // Each service is started right after it wakes, so a dependency has already started when the
    // service that needs it wakes.
    decorator->Start();
    logInfo("Service '{0}' is started!");
    // Filed only after both calls have returned. During its own Awake and Start a service cannot
    // yet be found under this key, and its status reads as NotStarted from here.
    serviceDict_.Add(serviceKey, std::move(decorator));
    return true;
  } catch (...) {
    logger().Error("Unable to initialize service {0}", ServiceText(service), std::current_exception());
    return false;
  }
}

std::shared_ptr<IService> ServiceLocator::GetService(const std::type_info* serviceType) const {
  // A null type finds no decorator, so it takes the error path below and appears in the message as
  // UNKNOWN.
  if (const ServiceDecorator* decorator = FindDecorator(serviceType)) return decorator->GetOriginalService();
  const std::string message = TVExceptionHelper::CreateErrorMessage(
      TVCoreErrors::ServiceNotInitializedOrNotFound, serviceType,
      {serviceType ? sys::TypeName(*serviceType) : std::string("UNKNOWN")});
  logger().Error(message);
  throw TVException(TVCoreErrors::ServiceNotInitializedOrNotFound, message);
}

void ServiceLocator::GetServiceAsync(const ServiceKey& serviceKey, ServiceLoadCallback serviceCallback) {
  // For a started service the callback runs before this call returns and its exceptions reach the
  // caller, whereas those of a queued callback are caught and logged by RunServiceAsyncCallbacks.
  if (IsServiceStarted(&serviceKey.Type())) {
    serviceCallback(GetService(&serviceKey.Type()));
    return;
  }
  if (auto* callbacks = serviceLoadActionDict_.Find(serviceKey)) {
    callbacks->push_back(std::move(serviceCallback));
  } else {
    serviceLoadActionDict_.Add(serviceKey, {std::move(serviceCallback)});
  }
}

void ServiceLocator::RunServiceAsyncCallbacks() {
  // Callbacks may queue further callbacks; those wait for the next batch.
  std::vector<ServiceKey> waitedFor;
  // The keys are copied first because a callback may add a key to the map, which must not happen
  // while it is being iterated.
  for (const auto& [serviceKey, callbacks] : serviceLoadActionDict_) waitedFor.push_back(serviceKey);
  for (const ServiceKey& serviceKey : waitedFor) {
    // Callbacks for a service that has still not started stay queued for a later batch.
    if (!IsServiceStarted(&serviceKey.Type())) continue;
    // The list is taken out and emptied before any callback runs, so a callback that loads another
    // batch does not cause the same callbacks to run twice.
    std::vector<ServiceLoadCallback> callbacks = std::move(*serviceLoadActionDict_.Find(serviceKey));
    serviceLoadActionDict_.Find(serviceKey)->clear();
    for (const ServiceLoadCallback& callback : callbacks) {
      // Caught per callback, so one that throws does not keep the others from running.
      try {
        callback(GetService(&serviceKey.Type()));
      } catch (...) {
        const std::exception_ptr exception = std::current_exception();
        logger().Error("Executing a callback for non-loaded yet services throws an exception: {0}",
                       sys::ExceptionText(exception), exception);
      }
    }
  }
}

bool ServiceLocator::HasService(const std::type_info* serviceType) const { return FindDecorator(serviceType) != nullptr; }

bool ServiceLocator::IsServiceStarted(const std::type_info* serviceType) const {
  return GetServiceStatus(serviceType) == ServiceStatus::Started;
}

ServiceStatus ServiceLocator::GetServiceStatus(const std::type_info* serviceType) const {
  const ServiceDecorator* decorator = FindDecorator(serviceType);
  return decorator ? decorator->GetAbstractService().Status() : ServiceStatus::NotStarted;
}

void ServiceLocator::Destroy() {
  // A service's Destroy may reach back into the container.
  std::vector<ServiceDecorator*> decorators;
  for (const auto& [serviceKey, decorator] : serviceDict_) decorators.push_back(decorator.get());
  // The map still owns every decorator during this loop, which keeps the collected pointers valid
  // and lets a service look up others from its Destroy.
  for (ServiceDecorator* decorator : decorators) decorator->Destroy();
  serviceDict_.Clear();
  // The registrations go as well, so a later batch can register the same keys again. Callbacks
  // still waiting for a service are kept.
  availableServices_.Clear();
  isBooted_ = false;
}

const ServiceDecorator* ServiceLocator::FindDecorator(const std::type_info* serviceType) const {
  if (!serviceType) return nullptr;
  const auto* decorator = serviceDict_.Find(ServiceKey(*serviceType));
  return decorator ? decorator->get() : nullptr;
}

}  // namespace TovelGames::Framework::Core
