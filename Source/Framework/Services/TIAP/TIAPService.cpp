#include "Source/Framework/Services/TIAP/TIAPService.h"

#include <utility>

namespace TovelGames::Framework::Services::TIAP {

TIAPService::TIAPService() : _internal(std::make_shared<TIAPServiceInternal>()) {}

void TIAPService::Start() {
  _internal->LinkPlayerServices(_analyticsService.Get());
  _internal->SetPersistencyService(_persistencyService.Get());
  _internal->Initialize();
}

void TIAPService::Screen(OnComplete onComplete, OnFail onFail) { _internal->Screen(std::move(onComplete), std::move(onFail)); }

sys::Task<std::optional<ScreenData>> TIAPService::ScreenAsync() { return _internal->ScreenAsync(); }

void TIAPService::FlushPersistentData() { _internal->FlushPersistentData(); }

}  // namespace TovelGames::Framework::Services::TIAP
