#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterFactory.h"

#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleAdapterStavo.h"

namespace TovelGames::Framework::Core {

std::unique_ptr<IAppLifeCycleAdapter> AppLifeCycleAdapterFactory::Create() {
  return std::make_unique<AppLifeCycleAdapterStavo>();
}

}  // namespace TovelGames::Framework::Core
