#pragma once

#include "Source/Framework/Core/Paths/IPathProvider.h"

namespace TovelGames::Framework::Core {

// The running engine's persistent-data and application-data folders.
class StavoPathProvider final : public IPathProvider {
 public:
  std::string GetPersistentDataPath() const override;
  std::string GetDataPath() const override;
};

}  // namespace TovelGames::Framework::Core
