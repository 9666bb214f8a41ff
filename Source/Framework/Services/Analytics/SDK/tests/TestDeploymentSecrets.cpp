#include <gtest/gtest.h>

#include <optional>

#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

// Every test of the SDK ciphers its files with a key and IV of the tests' own, written once for the
// whole program as the game's context initialiser writes the deployed ones; no test here clears the
// contexts.
class TestDeploymentSecrets final : public ::testing::Environment {
 public:
  void SetUp() override {
    secrets_.emplace(Core::Testing::ScopedDeploymentSecrets::Secrets{
        {"analyticsFileKey", "00112233445566778899aabbccddeeff"},
        {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}});
  }
  void TearDown() override { secrets_.reset(); }

 private:
  std::optional<Core::Testing::ScopedDeploymentSecrets> secrets_;
};

[[maybe_unused]] const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TestDeploymentSecrets);

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
