// The normal suite's side of a fuzz target: every kept input (the seed corpus, and the inputs that once
// crashed, kept in fuzz/regressions/<name>/) runs through the target's entry point, whose invariants
// abort on a fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Testing/FileContents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Plovix::Fuzz {

// Written by the build, per target.
extern const char* const kCorpusFolder;
extern const char* const kRegressionsFolder;

namespace {

std::vector<std::filesystem::path> KeptInputs() {
  std::vector<std::filesystem::path> inputs;
  for (const char* folder : {kCorpusFolder, kRegressionsFolder}) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

TEST(PLOVIX_FUZZ_SUITE, EveryKeptInputHoldsTheInvariants) {
  const std::vector<std::filesystem::path> inputs = KeptInputs();
  ASSERT_FALSE(inputs.empty()) << "no seed corpus in " << kCorpusFolder;
  for (const std::filesystem::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::string bytes = stavo::testing::ReadFile(input);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

}  // namespace
}  // namespace Plovix::Fuzz
