#include "Source/Framework/Core/Paths/StavoPathProvider.h"

#include "Engine/Core/Application.h"

namespace TovelGames::Framework::Core {

std::string StavoPathProvider::GetPersistentDataPath() const { return stavo::Application::persistentDataPath(); }

std::string StavoPathProvider::GetDataPath() const { return stavo::Application::dataPath(); }

}  // namespace TovelGames::Framework::Core
