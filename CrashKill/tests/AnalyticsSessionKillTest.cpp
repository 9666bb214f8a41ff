#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "CrashKill/tests/AnalyticsFilesTest.h"
#include "CrashKill/tests/StepRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Services/Analytics/SDK/Session.h"
#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"

namespace Plovix::CrashKill {
namespace {

namespace SDK = TovelGames::Framework::Services::Analytics::SDK;

// Session n opens at this instant, far enough from the one before for a new session.
std::int64_t OpeningOf(std::int64_t session) { return 1'700'000'000 + session * 1'000; }

std::string StateText(std::int64_t index, std::int64_t start) {
  return "session " + std::to_string(index) + " from " + std::to_string(start);
}

// The analytics SDK's store in the folder, on a wall clock the round sets.
struct SessionStart {
  explicit SessionStart(const stavo::testing::TemporaryFolder& folder) : store(SDK::Testing::OpenStore(folder)) {}

  SDK::Testing::ScopedWallClock clock{0};
  std::unique_ptr<SDK::Libraries::File::DictionaryFile> store;
};

// Step n is a start of the game that opens session n. A session's index and its start are stored in
// one write: the next start must never find the new index with the old session's start, which would
// count the session's time from the session before.
using AnalyticsSessionKillTest = AnalyticsFilesTest;

TEST_F(AnalyticsSessionKillTest, AnOpenedSessionsIndexAndStartAreStoredTogether) {
  stavo::testing::TemporaryFolder folder;
  SteppedStore store{"analytics session"};
  store.open = [&] {
    auto start = std::make_shared<SessionStart>(folder);
    return OpenedStore{start, [&start = *start](std::int64_t step) {
                         start.clock.Set(OpeningOf(step));
                         const SDK::Session session(*start.store);
                       }};
  };
  store.readAtStart = [&] {
    const SessionStart start(folder);
    return StateText(start.store->GetLong(SDK::Session::SessionIndexKey, 0),
                     start.store->GetLong(SDK::Session::SessionStartKey, 0));
  };
  store.stateAfter = [](std::int64_t step) { return StateText(step, step == 0 ? 0 : OpeningOf(step)); };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
