#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchService.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchServiceInternal.h"

namespace TovelGames::Framework::Services::Compliance {

ULMPrefetchService::ULMPrefetchService() : internal_(std::make_shared<ULMPrefetchServiceInternal>()) {}

void ULMPrefetchService::Awake() {
  internal_->SetContext(&Core::Context::GetInstance());
  internal_->SetQdkService(qdkService_.Get());
  internal_->SetPersistencyService(persistencyService_.Get());
}

void ULMPrefetchService::Start() { internal_->Initialize(); }

}  // namespace TovelGames::Framework::Services::Compliance
