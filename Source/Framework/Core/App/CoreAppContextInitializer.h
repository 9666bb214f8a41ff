#pragma once

#include "Source/Framework/Core/App/TVAppConfig.h"

namespace TovelGames::Framework::Core::App {

// Writes "ctx/common" and "ctx/coreapp"; values an earlier initialiser wrote stay.
struct CoreAppContextInitializer {
  static void Run(const TVAppConfig& config);
};

}  // namespace TovelGames::Framework::Core::App
