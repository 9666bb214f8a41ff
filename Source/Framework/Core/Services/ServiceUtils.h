#pragma once
// One-line operations on the process-wide container for code that needs a single service.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace TovelGames::Framework::Core {

struct ServiceUtils {
  // The registered TService; else loads a new TImpl. The implementation is constructed only when it is
  // needed: constructing a service can register its error codes, which succeeds only once.
  template <class TService, class TImpl>
    requires std::derived_from<TImpl, TService> && std::default_initializable<TImpl>
  static std::shared_ptr<TService> LoadDependency() {
    if (ServiceLocator::Instance().HasService<TService>()) return ServiceLocator::Instance().GetService<TService>();
    return LoadDependency<TService>(std::make_shared<TImpl>());
  }

  // Loads serviceInstance alone when TService is not registered yet; returns the registered service.
  template <class TService, class TImpl>
    requires std::derived_from<TImpl, TService>
  static std::shared_ptr<TService> LoadDependency(std::shared_ptr<TImpl> serviceInstance) {
    ServiceLocator& locator = ServiceLocator::Instance();
    if (!locator.HasService<TService>()) locator.LoadServices(ServiceBatch().Add<TService>(std::move(serviceInstance)));
    return locator.GetService<TService>();
  }

  // Throws TVException 60400004, naming the calling source file, when T is not registered.
  // __builtin_FILE rather than std::source_location, which clang 14 lacks with libstdc++.
  template <class T>
  static void CheckPreloadedDependency(const char* callerFile = __builtin_FILE()) {
    if (!ServiceLocator::Instance().HasService<T>()) ThrowMissingDependency(callerFile);
  }

  // As above, and also when serviceValue is none.
  template <class T>
  static void CheckPreloadedDependency(const std::shared_ptr<T>& serviceValue,
                                       const char* callerFile = __builtin_FILE()) {
    if (!serviceValue) ThrowMissingDependency(callerFile);
    CheckPreloadedDependency<T>(callerFile);
  }

  // Calls back with T now when it is registered, else once a later batch starts it.
  template <class T>
  static void WhenReady(std::function<void(const std::shared_ptr<T>&)> callback) {
    ServiceLocator& locator = ServiceLocator::Instance();
    if (locator.HasService<T>()) {
      if (callback) callback(locator.GetService<T>());
      return;
    }
    locator.GetServiceAsync<T>([callback = std::move(callback)](const std::shared_ptr<IService>& service) {
      if (callback) callback(std::dynamic_pointer_cast<T>(service));
    });
  }

 private:
  [[noreturn]] static void ThrowMissingDependency(std::string_view callerFilePath);
};

}  // namespace TovelGames::Framework::Core
