#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Base/DateTime.h"
#include "CrashKill/tests/ShellStart.h"
#include "CrashKill/tests/StepRounds.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Testing/FakeAdvertising.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using Shell::RewardedVideoManager;
using Shell::RewardedVideoState;

// The wall clock of every start: before every step's, so that no reward the store holds has ended
// and the start keeps what it reads.
const sys::DateTime kStartTime(2026, 4, 2, 20, 15, 0, 0, sys::DateTimeKind::Utc);
constexpr std::int32_t kRewardSeconds = 7200;

TovelGames::Framework::Core::ServiceBatch PersistenceService() {
  return TovelGames::Framework::Core::ServiceBatch().Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence());
}

// One start of the game as it keeps the timed reward: the engine, the application's persistence
// service, the advertising service with its engine started, and the manager bound and started as the
// main menu does, after a look at the record it is about to read.
struct RewardedVideoStart {
  explicit RewardedVideoStart(const std::filesystem::path& engineRoot) : shell(engineRoot, PersistenceService) {
    shell.Host().SetWallClock(kStartTime);
    // Two frames a ticker's minute, so that a step waits for the tick only a few frames.
    shell.Host().SetFrameDelta(30.0);
    ads.engine().FinishStart(true);
    const auto record = Shell::ServiceProvider::GetDB()->GetString(RewardedVideoManager::REWARD_KEY, std::nullopt);
    recordReadable = !record || RewardedVideoState::FromJson(*record).has_value();
    manager.Awake();
    manager.Start();
  }
  RewardedVideoStart(const RewardedVideoStart&) = delete;
  RewardedVideoStart& operator=(const RewardedVideoStart&) = delete;
  ~RewardedVideoStart() { manager.Destroy(); }

  ShellStart shell;
  Shell::Testing::FakeAdvertising ads;
  RewardedVideoManager manager{kRewardSeconds, 2};
  bool recordReadable = true;
};

std::string RewardText(const std::optional<RewardedVideoState>& reward) {
  if (!reward) return "no reward";
  return "reward from " + reward->activationTime.ToUniversalTime().ToString("o") + " for " +
         Shell::FormatConstantTimeSpan(reward->duration) + " x" + std::to_string(reward->multiplier);
}

// Steps go in threes, k counting them: step 3k+1 is a credited video on the coins-multiplier popup, step
// 3k+2 one at the end of a game 20 minutes later, which restarts the running reward in full, and step 3k+3,
// three hours after 3k+1, the ticker's clearing of that reward, ended by then.
sys::DateTime ClockAt(std::int64_t step) {
  return kStartTime + sys::TimeSpan::FromSeconds(static_cast<double>(step / 3 * 3 * 3600 + step % 3 * 20 * 60));
}

void TakeStep(RewardedVideoStart& start, std::int64_t step) {
  start.shell.Host().SetWallClock(ClockAt(step));
  if (step % 3 == 1) {
    start.ads.DismissRewarded(true, "CoinMultiplier");
  } else if (step % 3 == 2) {
    start.ads.DismissRewarded(true, "EarnDoubleCoin");
  } else if (!stavo::testing::StepUntil(start.shell.Host(), [&] { return !start.manager.hasActiveRerward(); })) {
    throw std::runtime_error("the ticker never cleared the ended reward");
  }
}

// A reward whose removal returned must not come back at the next start, where the player would have it
// again; one whose video was credited must be there, whole.
TEST(RewardedVideoKillTest, ATimedRewardIsKeptWholeUntilItsRemovalReturnedAndNeverComesBack) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"rewarded-video timed reward"};
  store.open = [&] {
    auto start = std::make_shared<RewardedVideoStart>(engineRoot);
    return OpenedStore{start, [&start = *start](std::int64_t step) { TakeStep(start, step); }};
  };
  store.readAtStart = [&] {
    const RewardedVideoStart start(engineRoot);
    return start.recordReadable ? RewardText(start.manager.activeReward) : "an unreadable record";
  };
  store.stateAfter = [](std::int64_t step) {
    if (step % 3 == 0) return RewardText(std::nullopt);
    return RewardText(RewardedVideoState(ClockAt(step), sys::TimeSpan::FromSeconds(kRewardSeconds), 2));
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
