/*
 * Runs the collector on real files in a temporary folder, under a headless engine whose wall clock
 * is pinned so that file ages are exact to the second. Each test has its own CacheState, so the
 * run flag starts clear. Files are written with a chosen age, the collector is run at once or
 * frame by frame, and the outcome is read from the names left in the folder and from the captured
 * log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::Caching {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

constexpr std::int64_t kDay = 86400;

class RoutineHost : public stavo::Component {};

stavo::EngineConfig ConfigIn(const fs::path& root) {
  stavo::EngineConfig config;
  config.dataPaths = stavo::DataPaths{root / "persistent", root / "temporary", root / "data"};
  for (const auto& path : {root / "persistent", root / "temporary", root / "data"}) fs::create_directories(path);
  config.systemLanguage = stavo::SystemLanguage::English;
  config.randomSeed = 1;
  config.loadHooks.clear();
  return config;
}

void SetLastWrite(const fs::path& file, const sys::DateTime& utc) {
  // Converts ticks to the Unix seconds that utimensat takes. Fractions are dropped, which loses
  // nothing here because kNow and the ages are whole seconds.
  const std::int64_t seconds = (utc.Ticks() - sys::DateTime::UnixEpochTicks) / sys::TimeSpan::TicksPerSecond;
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  // ASSERT_EQ returns from the function on failure, so this helper has to return void.
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// A headless engine with a fixed wall clock and a fresh cache in its persistent-data folder.
class CacheCollectorTest : public ::testing::Test {
 protected:
  CacheCollectorTest() : host_(ConfigIn(folder_.Path())) {
    host_.SetWallClock(kNow);
    host_.Step();
  }

  fs::path CacheFolder() const { return folder_ / "persistent" / "TCache"; }
  // A cache file last written `ageInSeconds` before kNow.
  void AddFile(const std::string& name, std::int64_t ageInSeconds) {
    WriteFile(CacheFolder() / name, "x");
    // Must follow the write, which stamps the file with the real time. An age of 10 gives 11:59:50
    // on the day of kNow.
    SetLastWrite(CacheFolder() / name, kNow + sys::TimeSpan(-ageInSeconds * sys::TimeSpan::TicksPerSecond));
  }
  // The files the collector looked at, from the file system's Debug lines.
  static std::vector<std::string> Examined(const LogCapture& log) {
    std::vector<std::string> examined;
    for (const auto& line : log.Plain()) {
      // The prefix leaves out the "Running garbage collector" line, which is captured too.
      if (line.starts_with("File Cache")) examined.push_back(line);
    }
    return examined;
  }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CacheFolder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  stavo::RoutineHandle StartCollector() {
    stavo::SceneObject& object = *host_.GetEngine().CreateObject("collector");
    return object.AddComponent<RoutineHost>()->StartRoutine(cache_.RunGarbageCollectorInCoroutine(false, std::nullopt));
  }

  inline static const sys::DateTime kNow{2024, 6, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc};
  // The order of these members matters: host_ is built from folder_, and folder_ is destroyed
  // last.
  TemporaryFolder folder_;
  stavo::HeadlessHost host_;
  CacheState cache_;
  // The collector logs its own lines under CacheState, so these two loggers cover both the run and
  // the handling of each file.
  LogCapture log_{{&Logging::Logger::Factory::Create<Core::File::FileSystem>(),
                   &Logging::Logger::Factory::Create<CacheState>()}};
};

TEST_F(CacheCollectorTest, TheDefaultFolderIsTCacheInThePersistentDataFolder) {
  EXPECT_EQ(cache_.GetCacheDirectoryPath(), CacheFolder().string());
  cache_.Initialize();
  EXPECT_TRUE(fs::is_directory(CacheFolder()));
}

TEST_F(CacheCollectorTest, TheRoutineExaminesOneOrdinaryFilePerFrameAndNeverOthers) {
  cache_.Initialize();
  AddFile("_tcache_a", 10);
  AddFile("_tcache_b", 10);
  AddFile("_tcache_c", 10);
  // This file and the next are far past the three-day limit, so they survive only because they are
  // passed over: one for its suffix, the other for its missing prefix. The folder below has the
  // prefix but is not a regular file.
  AddFile("_tcache_user_prmnt", 100 * kDay);
  AddFile("other", 100 * kDay);
  fs::create_directories(CacheFolder() / "_tcache_folder");
  log_.Clear();

  // Starting the routine runs it up to its first wait, so one file is examined before any frame is
  // stepped.
  const stavo::RoutineHandle routine = StartCollector();
  EXPECT_THAT(Examined(log_), SizeIs(1));
  host_.Step();
  EXPECT_THAT(Examined(log_), SizeIs(2));
  host_.Step();
  EXPECT_THAT(Examined(log_), SizeIs(3));
  // All three files are done, but the routine is still in the wait after the last one. The next
  // frame finds no further item and ends it.
  EXPECT_TRUE(routine.IsRunning());
  host_.Step();
  EXPECT_FALSE(routine.IsRunning());

  const auto examined = Examined(log_);
  for (std::size_t i = 0; i < examined.size(); ++i) {
    // Index 1 expects "_tcache_b", so this checks the name order as well.
    EXPECT_THAT(examined[i], StartsWith("File Cache is not deleted: '" +
                                        (CacheFolder() / std::string("_tcache_").append(1, char('a' + i))).string()));
  }
  EXPECT_THAT(FileNames(), ElementsAre("_tcache_a", "_tcache_b", "_tcache_c", "_tcache_folder", "_tcache_user_prmnt",
                                       "other"));
}

TEST_F(CacheCollectorTest, FilesExpireAgainstTheCollectorsStartTime) {
  cache_.Initialize();
  // Three days are 259200 seconds. One second more expires, while exactly the limit does not.
  AddFile("_tcache_expired", 259201);
  AddFile("_tcache_exactly_ttl", 259200);
  AddFile("_tcache_young", kDay);

  StartCollector();
  host_.SetWallClock(kNow + sys::TimeSpan::FromSeconds(3600));  // later frames do not move the reference time
  host_.RunFrames(4);

  EXPECT_THAT(FileNames(), ElementsAre("_tcache_exactly_ttl", "_tcache_young"));
}

TEST_F(CacheCollectorTest, ASecondRunInTheProcessNeedsForce) {
  cache_.Initialize();
  AddFile("_tcache_old", 10 * kDay);
  // A limit of 100 days keeps the ten-day-old file, yet the run reaches its end and counts as
  // completed.
  cache_.RunGarbageCollector(false, 100 * kDay);
  EXPECT_THAT(FileNames(), ElementsAre("_tcache_old"));
  log_.Clear();

  // The file is past the default limit, so its survival shows that the run was refused.
  cache_.RunGarbageCollector();
  EXPECT_THAT(log_.Plain(), ElementsAre("Garbage collector cannot run at this time."));
  EXPECT_THAT(FileNames(), ElementsAre("_tcache_old"));
  // A refused run gets no item at all, so the routine finishes inside the start call without
  // waiting for a frame.
  const stavo::RoutineHandle refused = StartCollector();
  EXPECT_FALSE(refused.IsRunning());

  log_.Clear();
  cache_.RunGarbageCollector(true);
  EXPECT_THAT(log_.Plain()[0], "Running garbage collector for this session. Force=True");
  EXPECT_FALSE(fs::exists(CacheFolder() / "_tcache_old"));
}

TEST_F(CacheCollectorTest, AnInterruptedRunDoesNotCount) {
  cache_.Initialize();
  AddFile("_tcache_a", 10 * kDay);
  AddFile("_tcache_b", 10 * kDay);
  GarbageCollectorItems items = cache_.GetGarbageCollectorItems(false, std::nullopt);
  // Next only hands out the item. Nothing is deleted without Execute, and the list is not used up,
  // so the run flag stays clear.
  ASSERT_TRUE(items.Next());

  // Not forced, yet it starts from the full list and deletes both files.
  cache_.RunGarbageCollector();
  EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(CacheCollectorTest, AMissingFolderHasNothingToCollect) {
  // Initialize has not been called, so the folder does not exist; the run must end quietly and not
  // throw.
  cache_.RunGarbageCollector();
  EXPECT_TRUE(cache_.GetAllCacheFiles().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Caching
