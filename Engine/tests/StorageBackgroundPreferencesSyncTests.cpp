// The preferences flushed on a worker thread: the flush happens, a failure is logged, and saves made
// meanwhile on the caller's thread neither wait for it nor get lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Storage/BackgroundPreferencesSync.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class BackgroundPreferencesSyncTest : public ::testing::Test {
 protected:
  BackgroundPreferencesSyncTest() {
    store_.SetInt("k", 1);
    store_.Save();
  }

  // The queued flush has run once the syncer is gone.
  void RequestAndWait() { BackgroundPreferencesSync(store_).Request(); }

  testing::TemporaryFolder folder_;
  PreferencesStore store_{folder_ / "stavo_prefs.json"};
};

TEST_F(BackgroundPreferencesSyncTest, ARequestFlushesTheLastSave) {
  ConsoleCapture console;
  RequestAndWait();
  // Nothing is left to flush: a synchronous flush no longer touches the (now missing) file.
  std::filesystem::remove(store_.File());
  EXPECT_NO_THROW(store_.Sync());
  EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(BackgroundPreferencesSyncTest, AFailedFlushIsLoggedAndTheSaveStaysUnsynced) {
  std::filesystem::remove(store_.File());
  ConsoleCapture console;
  RequestAndWait();
  ASSERT_THAT(console.Lines(), SizeIs(1));
  EXPECT_EQ(console.Lines()[0].type, LogType::Exception);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("Could not flush the preferences"));
  EXPECT_THROW(store_.Sync(), PreferencesException);
}

TEST_F(BackgroundPreferencesSyncTest, SavesWhileFlushingAreKeptAndTheLastOneIsFlushedAtTheEnd) {
  {
    BackgroundPreferencesSync sync(store_);
    for (int round = 0; round < 200; ++round) {
      store_.SetInt("k", round);
      store_.Save();
      sync.Request();
    }
  }
  PreferencesStore reopened(store_.File());
  reopened.Load();
  EXPECT_EQ(reopened.GetInt("k"), 199);
  std::filesystem::remove(store_.File());
  EXPECT_NO_THROW(store_.Sync()) << "the last save was flushed";
}

}  // namespace
}  // namespace stavo
