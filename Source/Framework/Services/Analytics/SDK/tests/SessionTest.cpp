/*
 * Checks how a Session derives its index and start time from what the store holds and from a clock
 * the test controls. Each test builds a Session on an open store, and where persistence matters a
 * second store on the same folder shows what was kept.
 */
#include "Source/Framework/Services/Analytics/SDK/Session.h"

#include <gtest/gtest.h>

#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

class SessionTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'700'000'000;

  stavo::testing::TemporaryFolder folder_;
  Testing::ScopedWallClock clock_{kNow};
};

TEST_F(SessionTest, AFreshInstallOpensSessionOneNowAndStoresIt) {
  const auto store = Testing::OpenStore(folder_);
  const Session session(*store);
  EXPECT_EQ(session.GetIndex(), 1);
  EXPECT_EQ(session.GetStart(), kNow);
  // The stores opened below read from disk, so the write has to be finished first.
  store->WaitUntilWritten();
  EXPECT_EQ(Testing::OpenStore(folder_)->GetString("lastSessionIndex", ""), "1");
  EXPECT_EQ(Testing::OpenStore(folder_)->GetString("lastSessionStartTime", ""), "1700000000");
}

TEST_F(SessionTest, ASessionContinuesBelowThreeHundredSecondsAfterItsEndAndRestartsFromThere) {
  struct Case {
    std::int64_t pause;
    std::int64_t index;
    std::int64_t sessionTime;
  };
  // After 299 seconds the first session goes on, and the pause counts towards its time: 10 + 299 =
  // 309. At 300 a second session starts at 0.
  for (const Case c : {Case{299, 1, 10 + 299}, Case{300, 2, 0}}) {
    stavo::testing::TemporaryFolder folder;
    clock_.Set(kNow);
    {
      // The enclosing block destroys this store before the same folder is opened again.
      const auto store = Testing::OpenStore(folder);
      Session first(*store);
      clock_.Advance(10);
      first.EndSession();
    }
    clock_.Advance(c.pause);
    const auto store = Testing::OpenStore(folder);  // a restart reads the store anew
    const Session next(*store);
    EXPECT_EQ(next.GetIndex(), c.index) << c.pause;
    EXPECT_EQ(next.GetSessionTime(), c.sessionTime) << c.pause;
  }
}

TEST_F(SessionTest, ADamagedNumberInTheStoreStartsAFreshNumberingInsteadOfFailing) {
  const auto store = Testing::OpenStore(folder_);
  store->SetString("lastSessionIndex", "not a number", true);
  const Session session(*store);
  EXPECT_EQ(session.GetIndex(), 1);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
