// The benchmark program's own main: it forks the child launcher (ChildLauncher.h) before the library
// runs any benchmark.

#include <benchmark/benchmark.h>

#include "ChildLauncher.h"

int main(int argc, char** argv) {
  Plovix::Bench::StartChildLauncher();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
