#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "JobStorageTestSupport.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Core/Preferences/StavoPreferences.h"
#include "Sdk/Services/Common/Jobs/PreferencesJobStorage.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LineSerializer;
using PreferencesStorage = PreferencesJobStorage<std::string>;
using Core::Util::BatcherSettings;
using stavo::Valstash;

// The engine's own preferences store, in the host's fresh folder.
class PreferencesJobStorageTest : public stavo::testing::EngineTest {
 protected:
  std::unique_ptr<PreferencesStorage> Make(BatcherSettings settings = BatcherSettings(), bool listen = true) {
    auto storage = std::make_unique<PreferencesStorage>(std::make_shared<Core::StavoUtil::StavoPreferences>(),
                                             std::make_shared<const BatcherSettings>(settings), "job-",
                                             std::make_shared<LineSerializer>());
    if (listen) {
      storage->OnJobLoaded().Subscribe(
          [this](IBatchedJobStorage<std::string>*, const JobEventArgs<std::string>& e) { loaded_.push_back(e.Job()); });
    }
    return storage;
  }
  static std::optional<std::string> Value(const std::string& key) { return Valstash::GetString(key, std::nullopt); }
  bool Logged(const std::string& part) const { return !log_.Containing(part).empty(); }

  LogCapture log_;
  std::vector<std::string> loaded_;
};

TEST_F(PreferencesJobStorageTest, InitReadsTheStoredBatchesUpToTheHighestIdAndRemovesThem) {
  struct ScanCase {
    std::optional<int> maxBatchId;
    int lastScanned;
  };
  for (const ScanCase c : {ScanCase{std::nullopt, 16}, ScanCase{3, 3}}) {
    loaded_.clear();
    Valstash::DeleteAll();
    if (c.maxBatchId) Valstash::SetInt("job-MaxBatchId", *c.maxBatchId);
    Valstash::SetString("job-0", "a,1\n\nb,2");
    Valstash::SetInt("job-0-cnt", 2);
    Valstash::SetString("job-1", "no comma\nunreadable,3\nc,3");
    Valstash::SetString("job-" + std::to_string(c.lastScanned), "last,9");
    Valstash::SetString("job-" + std::to_string(c.lastScanned + 1), "beyond,9");
    auto storage = Make();
    storage->Init();
    EXPECT_THAT(loaded_, ElementsAre("a,1", "b,2", "c,3", "last,9")) << c.lastScanned;
    for (const std::string key : {"job-0", "job-0-cnt", "job-1"}) EXPECT_FALSE(Valstash::HasKey(key)) << key;
    EXPECT_FALSE(Valstash::HasKey("job-" + std::to_string(c.lastScanned)));
    EXPECT_TRUE(Valstash::HasKey("job-" + std::to_string(c.lastScanned + 1))) << "beyond the highest id";
  }
  EXPECT_TRUE(Logged("Error deserializing job from preferences.  String: no comma"));
  EXPECT_TRUE(Logged("Error deserializing job from preferences.  String: unreadable,3"));
}

TEST_F(PreferencesJobStorageTest, DamagedCountersAreLoggedAndResetAndNoLoopRunsBeyondWhatIsStored) {
  for (const int maxBatchId : {2147483647, -1, 17}) {
    loaded_.clear();
    Valstash::DeleteAll();
    Valstash::SetInt("job-MaxBatchId", maxBatchId);
    Valstash::SetString("job-16", "last,16");
    auto storage = Make();
    storage->Init();
    EXPECT_THAT(loaded_, ElementsAre("last,16")) << maxBatchId << ": every id of the settings is read";
    EXPECT_FALSE(Valstash::HasKey("job-MaxBatchId")) << maxBatchId;
    EXPECT_TRUE(Logged("The stored highest batch id " + std::to_string(maxBatchId) + " is outside 0..16"));
  }
  for (const int count : {2147483647, -2147483647 - 1, 101}) {
    Valstash::DeleteAll();
    auto storage = Make();
    storage->Init();
    Valstash::SetString("job-0", "a,1\nb,2");
    Valstash::SetInt("job-0-cnt", count);
    storage->Store("c,3");
    EXPECT_EQ(Value("job-0"), "a,1\nb,2\nc,3") << count;
    EXPECT_EQ(Valstash::GetInt("job-0-cnt", 0), 3) << count;
    EXPECT_TRUE(Logged("The job count " + std::to_string(count) +
                       " of batch 0 is outside 0..MaxCallsPerBatch: it is reset to the 2 stored jobs."));
  }
}

TEST_F(PreferencesJobStorageTest, InitNeedsAListenerAndStoreRefusesTheEmptyJob) {
  auto unheard = Make(BatcherSettings(), false);
  unheard->Init();
  unheard->Store("a,1");
  EXPECT_TRUE(Logged("Precondition Failed! ") && Logged("OnJobLoaded"));
  EXPECT_TRUE(Logged("Store: initialized && !disposed"));
  EXPECT_EQ(unheard->BeginBatch(), 0);

  auto storage = Make();
  storage->Init();
  storage->Store("");
  EXPECT_TRUE(Logged("!job.Equals(default(TJob))"));
  EXPECT_FALSE(Valstash::HasKey("job-0"));
}

TEST_F(PreferencesJobStorageTest, AFullBatchDropsItsOldestJob) {
  auto storage = Make();
  storage->Init();
  std::string expected;
  for (int i = 0; i <= 100; ++i) {
    storage->Store("job" + std::to_string(i) + ",x");
    if (i > 1) expected += "\n";
    if (i > 0) expected += "job" + std::to_string(i) + ",x";
  }
  EXPECT_EQ(Value("job-0"), expected);
  EXPECT_EQ(Valstash::GetInt("job-0-cnt"), 100);
}

TEST_F(PreferencesJobStorageTest, BatchesCycleAndEndBatchForgetsThem) {
  auto storage = Make();
  storage->Init();
  Valstash::SetString("job-1", "stale,1");
  Valstash::SetInt("job-1-cnt", 1);
  EXPECT_EQ(storage->BeginBatch(), 0);
  EXPECT_FALSE(Valstash::HasKey("job-1")) << "a reused id starts empty";
  storage->Store("one,1");
  EXPECT_EQ(Value("job-1"), "one,1");
  EXPECT_EQ(Valstash::GetInt("job-MaxBatchId"), 1);
  storage->EndBatch(1);
  EXPECT_FALSE(Valstash::HasKey("job-1"));
  EXPECT_FALSE(Valstash::HasKey("job-1-cnt"));
  EXPECT_FALSE(Host().GetEngine().Preferences().IsDirty()) << "ending a batch saves";
}

TEST_F(PreferencesJobStorageTest, TheLimitRefusesLongJobsAndEvictsOnlyTheCurrentBatch) {
  auto storage = Make(BatcherSettings(64000, 16, 2000, 5.0f, 3, false, 10));
  storage->Init();
  storage->Store("0123456,89");
  storage->Store("0123456,890");
  EXPECT_TRUE(Logged("The job is larger than MaxStorageUsage:10 Job.Length:11"));
  EXPECT_EQ(Value("job-0"), "0123456,89");
  storage->EndBatch(0);

  storage->Store("ab,cd");
  storage->BeginBatch();
  storage->Store("x,y");  // 8 characters stored
  storage->Store("12,45");
  EXPECT_EQ(Value("job-1"), "12,45") << "the current batch's job makes room";
  EXPECT_EQ(Value("job-0"), "ab,cd") << "other batches are never evicted";

  // The emptied batch got no separator, so 5 characters are in use once batch 0 is gone: a
  // 4-character job fits beside "12,45" without evicting it.
  storage->EndBatch(0);
  storage->Store("7,90");
  EXPECT_EQ(Value("job-1"), "12,45\n7,90");
}

TEST_F(PreferencesJobStorageTest, AFailedSaveInStoreIsLoggedAndTheNextStoreSucceeds) {
  auto storage = Make();
  storage->Init();
  GetEngine().Preferences().SetFaultInjection(true);
  storage->Store("lost,1");
  EXPECT_TRUE(Logged("Error saving job to preferences: lost,1"));
  GetEngine().Preferences().SetFaultInjection(false);
  storage->Store("kept,1");
  EXPECT_EQ(Value("job-0"), "kept,1");
  EXPECT_EQ(Valstash::GetInt("job-0-cnt"), 1);
}

TEST_F(PreferencesJobStorageTest, DisposingTwiceSavesOnce) {
  auto storage = Make();
  storage->Init();
  storage->SavePreferences(false);
  storage->Store("a,1");
  storage->SavePreferences(true);
  storage->Dispose();
  EXPECT_FALSE(GetEngine().Preferences().IsDirty());
  GetEngine().Preferences().SetFaultInjection(true);
  EXPECT_NO_THROW(storage->Dispose()) << "a second save would fail";
  GetEngine().Preferences().SetFaultInjection(false);
  EXPECT_TRUE(storage->IsDisposed());
  storage->Store("b,2");
  EXPECT_TRUE(Logged("Store: initialized && !disposed"));
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
