#pragma once

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core {

// The container's wrapper of a service: runs its life-cycle calls and moves its status around them.
// A call that throws leaves the status at the value set before it.
class ServiceDecorator final : public IService {
 public:
  // Throws TVException 60400016 for none or a service that does not derive from AbstractService.
  explicit ServiceDecorator(std::shared_ptr<IService> service);

  void Awake() override;
  void Start() override;
  void Destroy() override;

  const std::shared_ptr<IService>& GetOriginalService() const { return serviceToDecorate_; }
  AbstractService& GetAbstractService() const { return *serviceAsAbstractService_; }

 private:
  std::shared_ptr<IService> serviceToDecorate_;
  AbstractService* serviceAsAbstractService_;
};

}  // namespace TovelGames::Framework::Core
