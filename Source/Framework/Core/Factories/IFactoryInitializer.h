#pragma once

#include <memory>
#include <vector>

namespace TovelGames::Framework::Core {

// Supplies the values a factory starts with.
template <class T>
class IFactoryInitializer {
 public:
  virtual ~IFactoryInitializer() = default;
  virtual void Init() = 0;
  virtual std::vector<std::shared_ptr<T>> GetAllData() = 0;
};

}  // namespace TovelGames::Framework::Core
