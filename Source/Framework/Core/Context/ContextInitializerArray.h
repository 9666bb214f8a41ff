#pragma once

#include <memory>
#include <vector>

#include "Source/Framework/Core/Context/IContextInitializer.h"

namespace TovelGames::Framework::Core {

namespace Logging {
class Logger;
}

// Runs several initialisers in insertion order; one that throws is logged and skipped.
class ContextInitializerArray : public IContextInitializer {
 public:
  explicit ContextInitializerArray(const std::vector<std::shared_ptr<IContextInitializer>>& initializers = {});

  // Throws sys::NotSupportedException for a nested array and sys::ArgumentNullException for none;
  // the same initialiser object is added only once.
  void Add(const std::shared_ptr<IContextInitializer>& contextInitializer);
  void Remove(const std::shared_ptr<IContextInitializer>& contextInitializer);
  void Initialize() override;

 private:
  std::vector<std::shared_ptr<IContextInitializer>> list_;
  Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Core
