/*
 * Passes the resolved dependencies and the process-wide context to the internal before
 * initializing it, since Initialize takes the app id from that context.
 */
#include "Source/Framework/Services/QdkImpl/QdkService.h"

#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Services::QdkImpl {

QdkService::QdkService() : _internal(std::make_shared<QdkServiceInternal>()) {}

void QdkService::Start() {
  _internal->SetQidService(_qidService.Get());
  _internal->SetPavixProxyService(_proxyService.Get());
  _internal->SetContext(&Core::Context::GetInstance());
  _internal->Initialize();
}

}  // namespace TovelGames::Framework::Services::QdkImpl
