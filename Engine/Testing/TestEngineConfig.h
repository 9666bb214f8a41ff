#pragma once
// An engine config for tests and benchmarks that keeps every file inside one folder.

#include <filesystem>

#include "Engine/Host/EngineConfig.h"

namespace stavo::testing {

// Data folders inside `root` (created), a fixed seed and language, a reachable network whatever the machine
// says, no static load hooks, no first scene.
EngineConfig TestConfig(const std::filesystem::path& root);

}  // namespace stavo::testing
