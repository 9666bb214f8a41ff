#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CrashKill/tests/KillTestSupport.h"
#include "CrashKill/tests/StepRounds.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Core::Crypto::TokenRecordProtection;

// The size of a token record, about that of a signed token with its expiry.
constexpr std::size_t kTokenRecordSize = 600;
// Where the token proxy keeps the token of its default target.
constexpr const char* kRecordKey = "TJWT_TOKEN_KEY_generic";

// The engine, the application's persistence service and the protection over the key file in the
// persistent-data folder, as the token proxy has them.
struct TokenStoreStart {
  explicit TokenStoreStart(const std::filesystem::path& engineRoot) : host(stavo::testing::TestConfig(engineRoot)) {}

  stavo::HeadlessHost host;
  std::shared_ptr<TovelGames::Framework::Services::Persistence::PersistencyService> persistence =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  TokenRecordProtection protection{stavo::Application::persistentDataPath()};

  void Store(const std::string& token) { persistence->SetString(kRecordKey, protection.Protect(token), true); }
  // "no token" or "unreadable" when there is none to read.
  std::string Read() {
    const auto stored = persistence->GetString(kRecordKey, std::nullopt);
    if (!stored) return "no token";
    return protection.Unprotect(*stored).value_or("unreadable");
  }
};

// Step n stores the n-th token under the protection, as a fetch does; the first one also creates the
// install's key file. The next start must read the last stored token back with the key it finds: a key
// file lost or replaced would make every stored token unreadable.
TEST(TokenRecordKillTest, AStoredTokenIsReadableWithTheKeyTheNextStartFinds) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"token record and its key file"};
  store.open = [&] {
    auto start = std::make_shared<TokenStoreStart>(engineRoot);
    return OpenedStore{start, [&start = *start](std::int64_t step) { start.Store(StateOf(step, kTokenRecordSize)); }};
  };
  store.readAtStart = [&] { return TokenStoreStart(engineRoot).Read(); };
  store.stateAfter = [](std::int64_t step) { return step == 0 ? std::string("no token") : StateOf(step, kTokenRecordSize); };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

// Every round a fresh install whose first token, stored as the key file is created, may be killed
// anywhere: once the store returned, the next start reads the token; before, it finds none or the token,
// never a record its key cannot open.
TEST(TokenRecordKillTest, TheFirstTokenAndTheKeyFileItCreatesAreKeptTogether) {
  stavo::testing::TemporaryFolder folder;
  const std::string token = StateOf(1, kTokenRecordSize);
  const std::filesystem::path stored = folder / "stored.log";
  // The child forked for a round sees the round's number.
  int round = 0;
  const auto engineRoot = [&] { return folder / ("install-" + std::to_string(round)); };
  const auto result = stavo::testing::RunKillRounds(
      "first token record and its key file",
      stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        TokenStoreStart start(engineRoot());
        wrote();
        start.Store(token);
        std::ofstream(stored) << "stored\n" << std::flush;
        for (;;) start.host.Step();
      },
      [&]() -> ::testing::AssertionResult {
        const bool acknowledged = std::filesystem::exists(stored);
        const std::string found = TokenStoreStart(engineRoot()).Read();
        ++round;
        std::filesystem::remove(stored);
        if (found == token || (!acknowledged && found == "no token")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the token was " << (acknowledged ? "" : "not yet ")
                                             << "stored and the next start finds \"" << found.substr(0, 40) << "\"";
      });
  EXPECT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
