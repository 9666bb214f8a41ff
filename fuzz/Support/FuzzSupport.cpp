/*
 * Holds the process-wide state in function-local statics, built on first use and shared by every
 * later input. A broken invariant ends the process instead of throwing, so a check that fails
 * inside a guarded read is not mistaken for a refusal.
 */
#include "fuzz/Support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Engine/Core/Console.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace Plovix::Fuzz {

const std::filesystem::path& ScratchFolder() {
  static const stavo::testing::TemporaryFolder folder;
  return folder.Path();
}

void SilenceConsole() {
  static const int sink = stavo::Console::AddSink([](const stavo::ConsoleLine&) {});
  (void)sink;
}

stavo::HeadlessHost& Engine() {
  // Never destroyed: at exit the statics the engine's teardown uses may already be gone.
  static stavo::HeadlessHost* const host =
      new stavo::HeadlessHost(stavo::testing::TestConfig(ScratchFolder() / "engine"));
  return *host;
}

void Violated(std::string_view invariant) {
  // The length is passed as the precision because a string_view need not end in a NUL.
  std::fprintf(stderr, "invariant violated: %.*s\n", static_cast<int>(invariant.size()), invariant.data());
  std::abort();
}

void ReadsOrRefuses(const std::function<void()>& read, std::string_view invariant) {
  try {
    read();
  } catch (const std::exception&) {
  } catch (...) {
    Violated(invariant);
  }
}

}  // namespace Plovix::Fuzz
