#include "Source/Framework/Services/ConsentManagement/CMPService.h"

#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Services::ConsentManagement {

CMPService::CMPService() : internal_(std::make_shared<CMPServiceInternal>()) {}

void CMPService::Start() {
  internal_->SetContext(&Core::Context::GetInstance());
  internal_->SetPersistencyService(persistencyService_.Get());
  internal_->Validate();
}

}  // namespace TovelGames::Framework::Services::ConsentManagement
