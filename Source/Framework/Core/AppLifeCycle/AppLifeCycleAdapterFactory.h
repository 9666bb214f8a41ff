#pragma once

#include <memory>

#include "Source/Framework/Core/AppLifeCycle/IAppLifeCycleAdapter.h"

namespace TovelGames::Framework::Core {

class AppLifeCycleAdapterFactory {
 public:
  // The engine's adapter. Main thread.
  static std::unique_ptr<IAppLifeCycleAdapter> Create();
};

}  // namespace TovelGames::Framework::Core
