#pragma once

#include <string>

namespace TovelGames::Framework::Core {

class ISingletonInstance {
 public:
  virtual ~ISingletonInstance() = default;
  virtual std::string GetSingletonKey() const = 0;
};

}  // namespace TovelGames::Framework::Core
