/*
 * Forwards each call to the internal service, which holds the logic, and hands it the linked
 * dependencies at start.
 */
#include "Source/Framework/Services/TIAP/TIAPService.h"

#include <utility>

#include "Engine/Core/Application.h"

namespace TovelGames::Framework::Services::TIAP {

TIAPService::TIAPService()
    : _internal(std::make_shared<TIAPServiceInternal>(
          std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()))) {}

void TIAPService::Start() {
  // The links have to be set before Initialize. They are read here because the constructor runs
  // before the container has filled the slots.
  _internal->LinkPlayerServices(_analyticsService.Get());
  _internal->SetPersistencyService(_persistencyService.Get());
  _internal->Initialize();
}

void TIAPService::Screen(OnComplete onComplete, OnFail onFail) { _internal->Screen(std::move(onComplete), std::move(onFail)); }

sys::Task<std::optional<ScreenData>> TIAPService::ScreenAsync() { return _internal->ScreenAsync(); }

void TIAPService::FlushPersistentData() { _internal->FlushPersistentData(); }

}  // namespace TovelGames::Framework::Services::TIAP
