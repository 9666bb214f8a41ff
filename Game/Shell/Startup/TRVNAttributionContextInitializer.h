#pragma once

#include "Source/Framework/Core/Context/IContextInitializer.h"

namespace Plovix::Shell {

// The attribution settings: the conversion window and the attribution event map.
class TRVNAttributionContextInitializer final : public TovelGames::Framework::Core::IContextInitializer {
 public:
  void Initialize() override;
};

}  // namespace Plovix::Shell
