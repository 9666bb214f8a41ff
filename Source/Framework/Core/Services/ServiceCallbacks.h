#pragma once

#include <functional>
#include <memory>

#include "Source/Framework/Core/Errors/TVError.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core {

// The post-load check of a batch.
using ConfigurationFunction = std::function<bool()>;
// How a service reports an error to its caller.
using ServiceErrorCallbackHandler = std::function<void(const TVError& error)>;
// Called with a service once it is started.
using ServiceLoadCallback = std::function<void(const std::shared_ptr<IService>& service)>;

}  // namespace TovelGames::Framework::Core
