#pragma once
// How the game's ad placement reaches the advertising service: none when it is not running (its
// start failed or it was not loaded), so that the game goes on without ads instead of failing.

#include <functional>
#include <memory>

#include "Source/Framework/Services/Advertising/IAdvertisingService.h"

namespace Plovix::Shell::AdEngineAccess {

std::shared_ptr<TovelGames::Framework::Services::Advertising::IAdvertisingService> Advertising();
// Runs `action` with the service through an initialization guard, once the ad engine has started;
// nothing when its start failed or there is no service.
void WhenEngineStarted(std::function<void(TovelGames::Framework::Services::Advertising::IAdvertisingService& service)> action);

}  // namespace Plovix::Shell::AdEngineAccess
