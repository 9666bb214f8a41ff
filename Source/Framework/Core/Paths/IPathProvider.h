#pragma once

#include <string>

namespace TovelGames::Framework::Core {

// The folders where the application may keep files.
class IPathProvider {
 public:
  virtual ~IPathProvider() = default;
  virtual std::string GetPersistentDataPath() const = 0;
  virtual std::string GetDataPath() const = 0;
};

}  // namespace TovelGames::Framework::Core
