#pragma once
// The base of every service class:
//   class FooService : public AbstractService, public IFoo { ... };
// Only the container's ServiceDecorator moves a service's status.

#include <atomic>
#include <memory>
#include <vector>

#include "Source/Framework/Core/Context/ISubContextDef.h"
#include "Source/Framework/Core/Errors/ErrorMap.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Core/Services/ServiceStatus.h"

namespace TovelGames::Framework::Core {

class AbstractService : public virtual IService {
 public:
  AbstractService(const AbstractService&) = delete;
  AbstractService& operator=(const AbstractService&) = delete;
  ~AbstractService() override = default;

  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

  ServiceStatus Status() const { return status_; }

  // The slots the container fills before Awake, in field order, a base class's slots first.
  virtual std::vector<ServiceDependencySlot*> DependencySlots() { return {}; }

 protected:
  // Registers errorMap's codes when it has any; a code already registered fails the construction
  // with TVException 60400014.
  explicit AbstractService(std::shared_ptr<ISubContextDef> contextDef = nullptr, const ErrorMap& errorMap = {});

  // The logger of the concrete class, named after its full type name.
  Logging::Logger& logger() const;
  const std::shared_ptr<ISubContextDef>& contextDef() const { return contextDef_; }

 private:
  friend class ServiceDecorator;

  void PreAwake();
  void PostAwake() { status_ = ServiceStatus::Awake; }
  void PreStart() { status_ = ServiceStatus::Starting; }
  void PostStart() { status_ = ServiceStatus::Started; }
  void PreDestroy() { status_ = ServiceStatus::Destroying; }
  void PostDestroy() { status_ = ServiceStatus::Destroyed; }
  // Throws TVException 60400006 when the settings definition does not validate.
  void InitSubContextDef();

  ServiceStatus status_ = ServiceStatus::NotStarted;
  std::shared_ptr<ISubContextDef> contextDef_;
  // Resolved on first use: the concrete type is not known while this base is being constructed.
  mutable std::atomic<Logging::Logger*> logger_{nullptr};
};

}  // namespace TovelGames::Framework::Core
