// The runner base's process-wide state: what reaches the native SDK, and its events under threads.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Testing/NeutralAdsRunner.h"

namespace Qalvi::QADE {
namespace {

using Implementation = InitializationConfiguration::Implementation;

// Writes down what the runner base sends, as "<call>(<value>)".
class RecordingNativeCalls : public AdsRunnerBase::NativeCalls {
 public:
  void SetMemoryThresholdEnabled(bool enabled) override {
    calls.push_back(std::string("enable(") + (enabled ? "true)" : "false)"));
  }
  void SetMemoryThreshold(std::int64_t threshold) override {
    calls.push_back("threshold(" + std::to_string(threshold) + ")");
  }
  void SetQadeAppLoadId(std::int64_t appLoadId) override {
    calls.push_back("appLoadId(" + std::to_string(appLoadId) + ")");
  }
  // Height and width differ, so a mix-up of the two would show. Neither call is recorded.
  std::int32_t GetNativeScreenHeight() override { return 1920; }
  std::int32_t GetNativeScreenWidth() override { return 1080; }

  std::vector<std::string> calls;
};

// A runner that answers nothing of its own.
using BareRunner = testing::NeutralAdsRunner;

class AdsRunnerBaseTests : public ::testing::Test {
 protected:
  // Everything set here is static and would carry over into the next test. The bridge is removed
  // first, so the two memory resets after it are not sent to this test's recorder.
  ~AdsRunnerBaseTests() override {
    AdsRunnerBase::InstallNativeCalls(nullptr);
    AdsRunnerBase::Implementation = Implementation::Native;
    AdsRunnerBase::SetMemoryThresholdEnabled(false);
    AdsRunnerBase::SetMemoryThreshold(0);
  }

  // A new recorder for each test, but not installed by the fixture: a test decides when, or
  // whether, the bridge is there.
  std::shared_ptr<RecordingNativeCalls> native = std::make_shared<RecordingNativeCalls>();
};

TEST_F(AdsRunnerBaseTests, MemorySettingsAndTheAppLoadIdReachTheSdkOnlyAfterANativeRunner) {
  struct Case {
    Implementation implementation;
    std::vector<std::string> sent;
  };
  // Both cases run the same three setters; the expected texts also fix the order in which the
  // calls are sent.
  for (const auto& [implementation, sent] :
       {Case{Implementation::Native, {"enable(true)", "threshold(5000000000)", "appLoadId(42)"}},
        Case{Implementation::StavoQade, {}}}) {
    SCOPED_TRACE(static_cast<int>(implementation));
    // The recorder is shared by both cases, so the three entries of the first must go before the
    // second expects none.
    native->calls.clear();
    AdsRunnerBase::InstallNativeCalls(native);
    AdsRunnerBase::Implementation = implementation;

    AdsRunnerBase::SetMemoryThresholdEnabled(true);
    // Too large for 32 bits, whose unsigned limit is 4294967295, so any narrowing on the way would
    // change the text or the value read back.
    AdsRunnerBase::SetMemoryThreshold(5'000'000'000);
    AdsRunnerBase::SetQadeAppLoadId(42);

    EXPECT_EQ(native->calls, sent);
    // The runner base keeps both settings whichever implementation is chosen; only the sending
    // depends on it.
    EXPECT_TRUE(AdsRunnerBase::MemoryThresholdEnabled());
    EXPECT_EQ(AdsRunnerBase::MemoryThreshold(), 5'000'000'000);
  }
}

TEST_F(AdsRunnerBaseTests, TheNativeScreenSizeIsTheSdksWhateverTheImplementationAndZeroWithoutTheBridge) {
  // The recorder exists but has not been installed yet, so these first reads have no bridge to
  // ask.
  BareRunner runner;
  EXPECT_EQ(runner.GetNativeScreenHeight(), 0);
  EXPECT_EQ(runner.GetNativeScreenWidth(), 0);

  AdsRunnerBase::InstallNativeCalls(native);
  AdsRunnerBase::Implementation = Implementation::StavoQade;

  EXPECT_EQ(runner.GetNativeScreenHeight(), 1920);
  EXPECT_EQ(runner.GetNativeScreenWidth(), 1080);
}

TEST_F(AdsRunnerBaseTests, HandlersSubscribedFromOtherThreadsWhileTheEventIsRaisedAreKept) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 50;
  std::atomic<int> calls{0};
  std::atomic<bool> subscribing{true};
  // One vector per thread, so the threads share nothing but the event under test.
  std::vector<sys::SubscriptionId> ids[kThreads];
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        ids[t].push_back(AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
            [&](QADEConstants::SDK, const std::string&, bool) { ++calls; }));
      }
    });
  }
  std::thread raiser([&] {
    while (subscribing) AdsRunnerBase::InvokeMediatorSdkInitializationFinished(QADEConstants::SDK::helium, "", true);
  });
  // The raiser must overlap with all the subscribing, so it is stopped only after these joins.
  for (auto& thread : threads) thread.join();
  subscribing = false;
  raiser.join();

  // The number of calls made during the race is arbitrary. With all threads joined, counting
  // restarts, and a single raise must reach each of the 4 x 50 = 200 handlers once.
  calls = 0;
  AdsRunnerBase::InvokeMediatorSdkInitializationFinished(QADEConstants::SDK::helium, "", true);
  EXPECT_EQ(calls, kThreads * kPerThread);
  // The event is static while the handlers refer to the local counter, so they have to be removed
  // before the test returns; a later raise would otherwise write to a variable that is gone.
  for (const auto& threadIds : ids) {
    for (const auto id : threadIds) AdsRunnerBase::MediatorSdkInitializationFinished.Unsubscribe(id);
  }
  EXPECT_FALSE(AdsRunnerBase::IsMediatorSdkInitializationFinishedSet());
}

}  // namespace
}  // namespace Qalvi::QADE
