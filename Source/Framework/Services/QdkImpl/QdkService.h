#pragma once
// The parent company's SDK as a framework service of the first tier. The start step builds the SDK but
// does not log in: the first caller that needs a session calls Login.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"
#include "Source/Framework/Services/QdkImpl/QdkServiceInternal.h"

namespace TovelGames::Framework::Services::QdkImpl {

class QdkService final : public Core::AbstractService, public IQdkService {
 public:
  QdkService();

  std::shared_ptr<Qalvi::Core::Util::Qdk> Qdk() const override { return _internal->Qdk(); }
  bool IsLoggedIn() const override { return _internal->IsLoggedIn(); }
  sys::Task<bool> Login() override { return _internal->Login(); }

  // Hands the links and the process-wide settings to the internal and initializes it; TVException
  // 60400002 without the parent company's app id in "ctx/pavix".
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_qidService, &_proxyService}; }

 private:
  std::shared_ptr<QdkServiceInternal> _internal;
  Core::ServiceDependency<QId::IQidService> _qidService;
  Core::ServiceDependency<PavixProxy::IPavixProxyService> _proxyService;
};

}  // namespace TovelGames::Framework::Services::QdkImpl
