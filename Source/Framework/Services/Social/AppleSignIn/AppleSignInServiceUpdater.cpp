#include "Source/Framework/Services/Social/AppleSignIn/AppleSignInServiceUpdater.h"

#include <utility>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Social::AppleSignIn {

void AppleSignInServiceUpdater::Init(std::weak_ptr<stavo::AppleAuth::AppleAuthManager> manager) {
  Core::Logging::Logger::Factory::Create<AppleSignInServiceUpdater>().Debug("Init Scheduler");
  manager_ = std::move(manager);
}

void AppleSignInServiceUpdater::Update() {
  if (const auto manager = manager_.lock()) manager->Update();
}

}  // namespace TovelGames::Framework::Services::Social::AppleSignIn
