#pragma once
// A service's dependency on another service, filled by the container before the service wakes.
// A service class lists its slots, in field order, by overriding AbstractService::DependencySlots:
//
//   ServiceDependency<IPersistencyService> persistencyService_;
//   std::vector<ServiceDependencySlot*> DependencySlots() override { return {&persistencyService_}; }

#include <memory>
#include <typeinfo>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core {

class ServiceDependencySlot {
 public:
  virtual ~ServiceDependencySlot() = default;
  // The type of the service this slot receives.
  virtual const std::type_info& Dependency() const = 0;
  virtual void Inject(const std::shared_ptr<IService>& service) = 0;
};

template <class TService>
class ServiceDependency final : public ServiceDependencySlot {
 public:
  const std::type_info& Dependency() const override { return typeid(TService); }
  void Inject(const std::shared_ptr<IService>& service) override {
    service_ = std::dynamic_pointer_cast<TService>(service);
  }

  const std::shared_ptr<TService>& Get() const { return service_; }
  TService* operator->() const { return service_.get(); }
  TService& operator*() const { return *service_; }
  explicit operator bool() const { return service_ != nullptr; }

 private:
  std::shared_ptr<TService> service_;
};

}  // namespace TovelGames::Framework::Core
