// The benchmark program's own main: it keeps freed memory as the game's main does, and forks the child
// launcher (ChildLauncher.h), whose children start the game as that main would, before the library runs
// any benchmark.

#include <benchmark/benchmark.h>

#include "ChildLauncher.h"
#include "Engine/Core/ProcessMemory.h"

int main(int argc, char** argv) {
  stavo::KeepFreedMemoryInProcess();
  Plovix::Bench::StartChildLauncher();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
