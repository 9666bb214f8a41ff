#pragma once

#include <string>

namespace TovelGames::Framework::Core {

// The application's folders, as the engine reports them.
class PathProvider {
 public:
  static std::string persistentDataPath();
  static std::string dataPath();
};

}  // namespace TovelGames::Framework::Core
