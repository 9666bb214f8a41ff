#pragma once
// The service container: loads services in batches, injects the dependencies each one declares,
// wakes and starts them, and hands them out by the type they are registered under, at once or by
// callback once started. Main thread only.

#include <memory>
#include <typeinfo>
#include <vector>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceCallbacks.h"
#include "Source/Framework/Core/Services/ServiceDecorator.h"
#include "Source/Framework/Core/Services/ServiceKey.h"
#include "Source/Framework/Core/Services/ServiceStatus.h"

namespace TovelGames::Framework::Core {

namespace Logging {
class Logger;
}

class ServiceLocator {
 public:
  // The process-wide container.
  static ServiceLocator& Instance();

  ServiceLocator() = default;
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  // Set by the first batch ever loaded; cleared by Destroy.
  bool IsBooted() const { return isBooted_; }
  void SetIsBooted(bool isBooted) { isBooted_ = isBooted; }

  // Loads a batch: a key known from an earlier batch throws the duplicate-key error before anything
  // starts; an invalid declaration (60400016), a dependency cycle (60400015) or a missing dependency
  // (60400004) throws TVException, leaving the services booted so far started. A service whose Awake
  // or Start throws is logged and left out while the batch goes on. Returns loadPostCallback's result,
  // true without one; then runs the callbacks waiting for services now started.
  bool LoadServices(const ServiceBatch& services, const ConfigurationFunction& loadPostCallback = {});

  // The started service itself; throws TVException 60400003 (and logs it) for an unregistered or
  // absent type.
  std::shared_ptr<IService> GetService(const std::type_info* serviceType) const;
  template <class T>
  std::shared_ptr<T> GetService() const {
    return std::dynamic_pointer_cast<T>(GetService(&typeid(T)));
  }

  // Calls back at once when T is started, else after a later batch that starts it.
  template <class T>
  void GetServiceAsync(ServiceLoadCallback serviceCallback) {
    GetServiceAsync(ServiceKey::Of<T>(), std::move(serviceCallback));
  }

  bool HasService(const std::type_info* serviceType) const;
  template <class T>
  bool HasService() const {
    return HasService(&typeid(T));
  }
  bool IsServiceStarted(const std::type_info* serviceType) const;
  // NotStarted for an unregistered type.
  ServiceStatus GetServiceStatus(const std::type_info* serviceType) const;

  // Destroys every registered service in registration order and forgets all services; waiting
  // callbacks stay queued. A service's Destroy that throws leaves the call at once, all else unchanged.
  void Destroy();

 private:
  void InitService(ServiceKey serviceKey, const std::shared_ptr<IService>& service);
  bool BootService(const ServiceKey& serviceKey, const std::shared_ptr<IService>& service);
  void GetServiceAsync(const ServiceKey& serviceKey, ServiceLoadCallback serviceCallback);
  void RunServiceAsyncCallbacks();
  const ServiceDecorator* FindDecorator(const std::type_info* serviceType) const;
  static Logging::Logger& logger();

  bool isBooted_ = false;
  bool firstRun_ = true;
  sys::OrderedMap<ServiceKey, std::unique_ptr<ServiceDecorator>> serviceDict_;
  sys::OrderedMap<ServiceKey, std::shared_ptr<IService>> availableServices_;
  sys::OrderedMap<ServiceKey, std::vector<ServiceLoadCallback>> serviceLoadActionDict_;
  std::vector<ServiceKey> wipServices_;
};

}  // namespace TovelGames::Framework::Core
