/*
 * Tests the rules for serialized job lines, then the file storage built on them, mostly against
 * real files in the test's own folder. The test thread stores jobs and switches batches, an I/O
 * thread does the file work, and events come back through a dispatcher that the test pumps by
 * hand. A test therefore has to settle or dispose the storage before it looks at files or at the
 * collected events. Full disks are played by an in-memory file system and by a device file, a busy
 * I/O thread by blocking its first action, and a crash by a child process that kills itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "JobStorageTestSupport.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Core/FileSystem/FileSystemInMemory.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"
#include "Sdk/Services/Common/Jobs/FileJobStorage.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LendingLineSerializer;
using testing::LineSerializer;
using Storage = FileJobStorage<std::string>;
using Core::Threading::ManualThreadDispatcher;
using Core::Threading::SingleThreadDispatcher;
using Core::Util::BatcherSettings;

struct LineCase {
  std::string line;
  // Without a value the line is expected to be accepted.
  std::optional<std::string> reason;
};

TEST(SerializedJobLine, RefusesLinesByTheFirstRuleTheyBreak) {
  const std::string tabbed = "a\tb,c";
  std::string codeOneAt5 = "abcde?fg,h";
  // Set by index because a hex escape takes as many hex digits as follow: "\x01fg" in a literal
  // would swallow the f and give code 31 instead of 1.
  codeOneAt5[5] = '\x01';
  std::string controlAt40(45, 'x');
  controlAt40[40] = '\x02';
  controlAt40 += ",y";
  // The first 32 units are looked at a word of eight bytes at a time: a wrong byte in any lane.
  std::string controlAt31(40, 'x');
  // Position 31 is the last one checked. The swap below moves the same byte to position 32, where
  // it is accepted, so the pair pins the boundary.
  controlAt31[31] = '\x1f';
  controlAt31 += ",y";
  std::string controlAt32 = controlAt31;
  std::swap(controlAt32[31], controlAt32[32]);
  // Positions count characters, not bytes: in the case that starts with \xc3\xa9, those two bytes
  // are one character, so the control byte at offset 2 is reported at position 1. The last two
  // cases pin the length limit: MaxLineBytes - 2 characters and ",y" make exactly 1048576 bytes
  // and pass, one more is refused.
  const std::vector<LineCase> cases = {
      {"", "Serialized string is null or empty"},
      {"a,", "Serialized string is too short"},
      {"abc", "Serialized string does not contain 'comma' as separator"},
      {"ab,", "Serialized string ends with 'comma'"},
      {"a,b", std::nullopt},
      {tabbed, std::nullopt},
      {codeOneAt5, "Serialized string contains wrong char with code 1 at position 5"},
      {controlAt40, std::nullopt},
      {controlAt31, "Serialized string contains wrong char with code 31 at position 31"},
      {controlAt32, std::nullopt},
      {"abcdefg\x7f,ij", "Serialized string contains wrong char with code 127 at position 7"},
      {"abcdefghijklmno\x7f,q", "Serialized string contains wrong char with code 127 at position 15"},
      {"abcdefgh ~,q", std::nullopt},
      {"\xc3\xa9\x1f,z", "Serialized string contains wrong char with code 31 at position 1"},
      {std::string(SerializedJobLine::MaxLineBytes - 2, 'x') + ",y", std::nullopt},
      {std::string(SerializedJobLine::MaxLineBytes - 1, 'x') + ",y", "Serialized string is longer than 1048576 bytes"},
  };
  // Several cases break more than one rule, so the order of the rules matters: "a," is both too
  // short and ends with a comma, and must be reported as too short.
  for (const LineCase& c : cases) EXPECT_EQ(SerializedJobLine::Invalidity(c.line), c.reason) << c.line;
}

TEST(SerializedJobLine, SplitsAtTheLastComma) {
  const SerializedJobLine::Parts parts = SerializedJobLine::SplitAtLastComma("a,b,c");
  EXPECT_EQ(parts.data, "a,b");
  EXPECT_EQ(parts.additional, "c");
  EXPECT_THROW(SerializedJobLine::SplitAtLastComma("abc"), sys::FormatException);
  // The length counts characters here too: three of them, a, b and the two-byte one, are four
  // bytes, and the character is not cut in half.
  EXPECT_EQ(SerializedJobLine::Prefix("ab\xc3\xa9z", 3), "ab\xc3\xa9");
}

// The end of a line is searched a word at a time: a comma in any lane of the last words or before
// them, among bytes whose values lie next to a comma's or share its low bits.
TEST(SerializedJobLine, SplitsAtTheLastCommaWhereverItLies) {
  // A comma is 0x2c. The first two bytes are 0x2b and 0x2d, the third is a comma with its top bit
  // set, and the fourth differs from it in one bit, so a word-wide comparison that lets a carry or
  // a masked bit through finds a comma that is not there.
  const std::string neighbours = "+-\xac\x0c\xff";
  // Lengths up to 40 cover each remainder of a division by eight, with up to five whole words
  // before it.
  for (std::size_t length = 1; length <= 40; ++length) {
    std::string noComma;
    for (std::size_t i = 0; i < length; ++i) noComma += neighbours[i % neighbours.size()];
    EXPECT_THROW(SerializedJobLine::SplitAtLastComma(noComma), sys::FormatException) << length;
    for (std::size_t last = 0; last < length; ++last) {
      std::string line = noComma;
      // An earlier comma that must not win. For length 10 and last 7, commas stand at 3 and 7, so
      // data is 7 bytes long and additional the 2 bytes after it. For last 0 both writes hit the
      // same place and data is empty.
      line[last / 2] = ',';
      line[last] = ',';
      const SerializedJobLine::Parts parts = SerializedJobLine::SplitAtLastComma(line);
      EXPECT_EQ(parts.data.size(), last) << length;
      EXPECT_EQ(parts.additional, line.substr(last + 1)) << length;
    }
  }
}

// A file that cannot be opened reads as an empty string too, so comparing with "" does not show
// that the file exists; tests that care ask fs::exists.
std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

void WriteFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the content is in the file
  // before a storage created next starts to read.
  std::ofstream(file, std::ios::binary) << content;
}

// A running headless engine is where the logger and the dispatchers normally live.
class FileJobStorageTest : public stavo::testing::EngineTest {
 protected:
  // Builds a storage that is not yet initialized, so that a test can place files or call it too
  // early. Each call replaces io_, and Settle then waits for the newest storage's thread only. The
  // collected events are not cleared between calls.
  std::unique_ptr<Storage> Make(BatcherSettings settings = BatcherSettings(),
                                std::shared_ptr<Core::Util::IFileSystem> files = nullptr) {
    // The I/O thread's queue gets the same cap as the batcher's jobs, which is what lets the tests
    // with caps of 4 and 1 fill it.
    io_ = std::make_shared<SingleThreadDispatcher>(settings.MaxQueuedJobs);
    auto storage = std::make_unique<Storage>(main_, "jobs", base_.string(), "batch", io_,
                                             std::make_shared<const BatcherSettings>(settings), Serializer(),
                                             std::move(files));
    // Subscribed before the test calls Init, because Init starts the read of the files left on
    // disk, whose jobs arrive through this event.
    storage->OnJobLoaded().Subscribe(
        [this](IBatchedJobStorage<std::string>*, const JobEventArgs<std::string>& e) { loaded_.push_back(e.Job()); });
    storage->OnInsufficientJobStorage().Subscribe(
        [this](IBatchedJobStorage<std::string>*, const InsufficientJobStorageEventArgs<std::string>& e) {
          refused_.push_back(e.JobCall());
        });
    return storage;
  }
  // Make calls this from the test body, when the derived fixture is fully constructed, so an
  // override takes effect.
  virtual std::shared_ptr<IJobSerializer<std::string>> Serializer() const { return std::make_shared<LineSerializer>(); }
  // Lets the I/O thread finish what was queued, then delivers the events.
  void Settle() {
    // The order matters: the I/O thread queues its events on main_ while it works, so pumping
    // main_ first would miss those still to come.
    io_->WaitToFinish();
    main_->ProcessQueue();
  }
  fs::path Batch(int id) const { return folder() / ("batch" + std::to_string(id) + ".txt"); }
  fs::path folder() const { return base_ / "jobs"; }
  bool Logged(const std::string& part) const { return !log_.Containing(part).empty(); }

  LogCapture log_;
  fs::path base_ = folder_.Path() / "base";
  // Runs nothing until ProcessQueue is called. The event handlers thus run on the test thread, and
  // loaded_ and refused_ need no lock.
  std::shared_ptr<ManualThreadDispatcher> main_ = std::make_shared<ManualThreadDispatcher>(false);
  std::shared_ptr<SingleThreadDispatcher> io_;
  std::vector<std::string> loaded_;
  std::vector<std::string> refused_;
};

TEST_F(FileJobStorageTest, RefusesTheEmptyJobAndCallsBeforeInit) {
  auto storage = Make();
  storage->Store("a,1");
  EXPECT_TRUE(Logged("Precondition Failed! ") && Logged("initialized && !disposed"));
  // Before Init the answer is 0, which is also the id of the first batch, so the number alone does
  // not tell a refused call from a real switch.
  EXPECT_EQ(storage->BeginBatch(), 0);
  storage->Init();
  storage->Store("");
  EXPECT_TRUE(Logged("!job.Equals(default(TJob))"));
  Settle();
  EXPECT_EQ(ReadFile(Batch(0)), "");
}

TEST_F(FileJobStorageTest, WritesEachBatchToItsFileAndWrapsAfterTheLastId) {
  auto storage = Make();
  storage->Init();
  storage->Store("zero,0");
  // BeginBatch returns the id of the batch it closes, not of the one it opens: this call answers
  // 0, and the next job goes to batch 1.
  EXPECT_EQ(storage->BeginBatch(), 0);
  storage->Store("one,1");
  Settle();
  EXPECT_EQ(ReadFile(Batch(0)), "zero,0\n");
  EXPECT_EQ(ReadFile(Batch(1)), "one,1\n");

  // The first round closes batch 1 and opens 2, the last closes 15 and opens 16. With ids 0 to 16
  // there are seventeen files before the numbering returns to 0.
  for (int expected = 1; expected < 16; ++expected) EXPECT_EQ(storage->BeginBatch(), expected);
  storage->Store("sixteen,16");
  EXPECT_EQ(storage->BeginBatch(), 16) << "ids run to MaxConcurrentBatches inclusive";
  storage->Store("again,0");
  Settle();
  EXPECT_EQ(ReadFile(Batch(16)), "sixteen,16\n");
  EXPECT_EQ(ReadFile(Batch(0)), "again,0\n") << "batch 0's unconfirmed file is emptied for the new batch";
  // The 7 bytes are "zero,0" and its newline, left in batch 0 because nothing had ended that batch
  // before its id came round again.
  EXPECT_TRUE(Logged("still held 7 bytes"));

  storage->EndBatch(16);
  storage->EndBatch(0);
  storage->Store("late,0");
  Settle();
  EXPECT_FALSE(fs::exists(Batch(16)));
  EXPECT_FALSE(fs::exists(Batch(0))) << "ending the batch being written closes it; its later jobs are dropped";
  // The dropped job must leave the count as well, or the storage would go on reporting a job that
  // is never written.
  EXPECT_EQ(storage->QueuedCount(), 0);
}

// Loading runs with a serializer that allocates each job and with one that reads into the job lent.
class FileJobStorageLoadTest : public FileJobStorageTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::shared_ptr<IJobSerializer<std::string>> Serializer() const override {
    if (GetParam()) return std::make_shared<LendingLineSerializer>();
    return std::make_shared<LineSerializer>();
  }
};

INSTANTIATE_TEST_SUITE_P(Serializers, FileJobStorageLoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "IntoTheLentJob" : "EachJobAllocated";
                         });

TEST_P(FileJobStorageLoadTest, LoadsTheLastMaxQueuedJobsLinesOfAFile) {
  std::string content;
  // With 70000 lines and room for 64000 jobs, the oldest 6000 are dropped and loading starts at
  // job6000, in file order.
  for (int i = 0; i < 70000; ++i) content += "job" + std::to_string(i) + ",x\n";
  WriteFile(Batch(3), content);
  auto storage = Make(BatcherSettings(64000));
  storage->Init();
  Settle();
  // The file is read a block at a time: lines that straddle two blocks come back whole as well.
  std::vector<std::string> expected;
  for (int i = 6000; i < 70000; ++i) expected.push_back("job" + std::to_string(i) + ",x");
  EXPECT_EQ(loaded_, expected);
  EXPECT_TRUE(Logged("Dropped 6000 calls from " + Batch(3).string() + " due to queue size limits."));
  EXPECT_FALSE(fs::exists(Batch(3)));
}

TEST_P(FileJobStorageLoadTest, ACorruptLineEndsItsFileAndAnUnreadableJobIsSkipped) {
  // The two files fail differently. In batch 2 the line without a comma breaks the line rules, so
  // reading stops there and "c,3" is lost. In batch 5 the line is well formed but the serializer
  // rejects it, so only that job is skipped and "d,4" still arrives.
  WriteFile(Batch(2), "a,1\nb,2\nno comma\nc,3\n");
  WriteFile(Batch(5), "unreadable,1\nd,4\n");
  WriteFile(folder() / "other.txt", "kept,1\n");
  auto storage = Make();
  storage->Init();
  Settle();
  // Sorted so that the result does not depend on which of the two files is read first.
  std::sort(loaded_.begin(), loaded_.end());
  EXPECT_THAT(loaded_, ElementsAre("a,1", "b,2", "d,4"));
  EXPECT_TRUE(Logged("Reason: Serialized string does not contain 'comma' as separator -- skipping file."));
  EXPECT_TRUE(Logged("Error while deserializing saved call from line: unreadable,1"));
  EXPECT_FALSE(fs::exists(Batch(2)));
  EXPECT_FALSE(fs::exists(Batch(5)));
  EXPECT_TRUE(fs::exists(folder() / "other.txt")) << "only files of the storage's prefix are read";
}

TEST_F(FileJobStorageTest, AFileThatCannotBeReadStaysOnDisk) {
  // A write-only kernel setting: no one may read it, root included.
  const fs::path unreadable = "/proc/sys/vm/drop_caches";
  ASSERT_TRUE(fs::exists(unreadable));
  fs::create_directories(folder());
  fs::create_symlink(unreadable, Batch(7));
  WriteFile(Batch(2), "a,1\n");
  auto storage = Make();
  storage->Init();
  Settle();
  EXPECT_THAT(loaded_, ElementsAre("a,1"));
  const auto denied = log_.Containing("Access denied while loading track calls from file: " + Batch(7).string());
  ASSERT_EQ(denied.size(), 1u);
  EXPECT_EQ(denied[0].level, Core::QLogger::LogLevel::Info);
  // Asks about the link itself; fs::exists would follow it and answer for the kernel's file
  // instead.
  EXPECT_TRUE(fs::is_symlink(Batch(7)));
}

TEST_F(FileJobStorageTest, RefusesJobsBeyondTheStorageLimit) {
  struct LimitCase {
    int usedBytes;
    bool written;
  };
  // The limit of 100 bytes is inclusive: 95 used and 10 more make 105 and are refused, 90 and 10
  // make exactly 100 and are written.
  for (const LimitCase c : {LimitCase{95, false}, LimitCase{90, true}}) {
    LogCapture log;
    auto storage = Make(BatcherSettings(64000, 16, 2000, 5.0f, 3, false, 100));
    storage->Init();
    // The 3 bytes taken off are ",x" and the newline, so the line fills usedBytes exactly on disk.
    storage->Store(std::string(static_cast<std::size_t>(c.usedBytes) - 3, 'u') + ",x");
    storage->Store("123456,89");  // 10 bytes with its "\n"
    storage->Dispose();
    const std::string content = ReadFile(Batch(0));
    EXPECT_EQ(content.ends_with("123456,89\n"), c.written) << c.usedBytes;
    EXPECT_EQ(!log.Containing("Storage size limit is reached").empty(), !c.written) << c.usedBytes;
    // Leaves the next case an empty folder; otherwise its storage would first load this case's
    // jobs.
    fs::remove_all(folder());
  }
}

TEST_F(FileJobStorageTest, JobsReadBackFromBatchZeroNoLongerCountAgainstTheLimit) {
  // 92 characters, ",x" and the newline are 95 bytes. Were they still counted after being read
  // back, the 10 bytes stored below would exceed the limit of 100 and be refused.
  WriteFile(Batch(0), std::string(92, 'u') + ",x\n");
  auto storage = Make(BatcherSettings(64000, 16, 2000, 5.0f, 3, false, 100));
  storage->Init();
  storage->Store("123456,89");
  Settle();
  EXPECT_EQ(loaded_.size(), 1u);
  EXPECT_EQ(ReadFile(Batch(0)), "123456,89\n");
}

TEST_F(FileJobStorageTest, ASecondStorageOnTheFolderDisposesTheFirst) {
  auto first = Make();
  first->Init();
  first->Store("first,1");
  // Creating the second storage is enough to dispose the first, before any Init. That disposal
  // also writes the job still queued, which is why the second one can load it from disk.
  auto second = Make();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_TRUE(Logged("Creating a file job storage for " + folder().string() + " that already exists in memory."));
  second->Init();
  Settle();
  EXPECT_THAT(loaded_, ElementsAre("first,1"));
}

TEST_F(FileJobStorageTest, DisposingWithNothingWrittenRemovesTheFileAndFolder) {
  auto storage = Make();
  storage->Init();
  storage->Store("a,1");
  storage->BeginBatch();
  storage->Dispose();
  EXPECT_TRUE(fs::exists(Batch(0)));
  EXPECT_FALSE(fs::exists(Batch(1)));

  // This storage reads batch 0 back and then ends the batch it is writing, so nothing is left in
  // the folder when it is disposed and the folder goes too.
  auto empty = Make();
  empty->Init();
  empty->EndBatch(0);
  Settle();
  empty->Dispose();
  EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(FileJobStorageTest, AFullDiskDropsTheBatchAndWritingResumesInTheNext) {
  auto memory = std::make_shared<Core::Util::FileSystemInMemory>();
  auto storage = Make(BatcherSettings(), memory);
  // Asks the in-memory file system, since nothing of this test is on the real disk.
  const auto exists = [&](int id) { return memory->File().Exists(Batch(id).string()); };
  storage->Init();
  storage->Store("kept,0");
  Settle();
  // Switched only after Settle, so "kept,0" is surely written and the next job is the first to
  // meet the full disk.
  memory->StorageIsFull(true);
  storage->Store("refused,0");
  storage->Store("skipped,0");
  Settle();
  EXPECT_THAT(refused_, ElementsAre("refused,0")) << "a failed write names its job";
  EXPECT_FALSE(exists(0)) << "the batch's file is deleted with what it held";

  memory->StorageIsFull(false);
  EXPECT_EQ(storage->BeginBatch(), 0);
  storage->Store("one,1");
  Settle();
  memory->StorageIsFull(true);
  EXPECT_EQ(storage->BeginBatch(), 1);
  Settle();
  // The failure comes from closing batch 1's stream, where no single job is to blame, so the event
  // carries an empty job. "skipped,0" raised nothing, as its batch had already been given up.
  EXPECT_THAT(refused_, ElementsAre("refused,0", "")) << "switching flushes to the device and fails too";
  EXPECT_FALSE(exists(1));

  memory->StorageIsFull(false);
  storage->Store("resumed,2");
  storage->Dispose();
  EXPECT_EQ(memory->File().ReadAllText(Batch(2).string()), "resumed,2\n");
  EXPECT_TRUE(Logged("Disk is full. Error closing current stream while switching to new batch: 2"));
}

TEST_F(FileJobStorageTest, TheDevicesFullDiskReachesTheStorageAsAFullDisk) {
  auto storage = Make();
  storage->Init();
  Settle();
  // Batch 1's file leads to /dev/full, where every write fails as on a full disk (made after the
  // start-up read, which would read the device's endless zeros).
  fs::create_symlink("/dev/full", Batch(1));
  storage->BeginBatch();
  storage->Store("refused,1");
  storage->Store("skipped,1");
  storage->BeginBatch();
  storage->Store("resumed,2");
  Settle();
  // Only the first failed job is named; the next one finds its batch's writes turned off. The
  // switch to batch 2 turns them on again.
  EXPECT_THAT(refused_, ElementsAre("refused,1"));
  EXPECT_TRUE(Logged("Disk is full. Could not write job to a file for backup"));
  EXPECT_EQ(ReadFile(Batch(2)), "resumed,2\n");
}

// Under ThreadSanitizer this is the race of the caller's batch switches with the I/O thread's writes.
TEST_F(FileJobStorageTest, BatchesSwitchedWhileTheIoThreadWritesKeepEachJobInItsBatch) {
  auto storage = Make();
  storage->Init();
  std::map<int, std::string> kept;
  std::string current;
  for (int i = 1; i <= 1500; ++i) {
    const std::string job = "job" + std::to_string(i) + ",x";
    storage->Store(job);
    current += job + "\n";
    // 1500 jobs make fifteen batches of a hundred, ids 0 to 14, so no id comes round twice. Even
    // ones are ended and their files must go, odd ones are kept for comparison. The last switch
    // leaves batch 15 open and empty, and disposal must remove its file.
    if (i % 100 != 0) continue;
    const int batch = storage->BeginBatch();
    if (batch % 2 == 0) {
      storage->EndBatch(batch);
    } else {
      kept[batch] = current;
    }
    current.clear();
  }
  storage->Dispose();
  EXPECT_EQ(storage->QueuedCount(), 0) << "disposal writes every accepted job";
  for (int id = 0; id <= 16; ++id) {
    if (kept.count(id) > 0) {
      EXPECT_EQ(ReadFile(Batch(id)), kept[id]) << id;
    } else {
      EXPECT_FALSE(fs::exists(Batch(id))) << id;
    }
  }
}

// The I/O thread held on its first action, so that what the caller queues meanwhile fills the queue.
class HeldIoThread {
 public:
  explicit HeldIoThread(SingleThreadDispatcher& io) {
    // The action holds a future on the promise's shared state and blocks until the value is set,
    // so whatever is queued behind it stays queued.
    io.Invoke([released = released_.get_future().share()] { released.wait(); });
  }
  HeldIoThread(const HeldIoThread&) = delete;
  HeldIoThread& operator=(const HeldIoThread&) = delete;
  ~HeldIoThread() { Release(); }
  void Release() {
    // Setting a promise twice throws, and the destructor calls Release again after a test has
    // released by hand, hence the flag.
    if (!releasedOnce_) released_.set_value();
    releasedOnce_ = true;
  }

 private:
  std::promise<void> released_;
  bool releasedOnce_ = false;
};

TEST_F(FileJobStorageTest, AFullQueueMakesStoreWaitWhileSwitchesAndDeletionsPassTheCap) {
  auto storage = Make(BatcherSettings(4));
  storage->Init();
  Settle();
  HeldIoThread held(*io_);
  for (const char* job : {"a,0", "b,0", "c,0"}) storage->Store(job);
  EXPECT_EQ(storage->BeginBatch(), 0) << "the queue is full: the switch passes the cap";
  // These calls need a thread of their own: Store blocks on a full queue, and the test thread has
  // to stay free to release the I/O thread. For the same reason Release comes before join below.
  std::thread caller([&] {
    for (const char* job : {"d,1", "e,1", "f,1", "g,1", "h,1"}) storage->Store(job);
    storage->EndBatch(0);
  });
  // Four jobs fill the queue; the caller's next one waits for room.
  while (storage->QueuedCount() < 4) std::this_thread::yield();
  held.Release();
  caller.join();
  storage->Dispose();
  EXPECT_EQ(storage->QueuedCount(), 0);
  EXPECT_FALSE(fs::exists(Batch(0))) << "the confirmed batch is deleted";
  EXPECT_EQ(ReadFile(Batch(1)), "d,1\ne,1\nf,1\ng,1\nh,1\n") << "every job written, each in its batch";
}

// Jobs whose writes wait back to back are written together; a job the I/O thread holds here makes them
// wait, and a serializer that cannot write "throws,x" breaks such a run of writes.
class FileJobStorageHeldWritesTest : public FileJobStorageTest {
 protected:
  class ThrowingSerializer final : public IJobSerializer<std::string> {
   public:
    std::string Serialize(const std::string& job) override {
      // Other jobs are returned unchanged as their own line, so "bad" does not throw here and is
      // refused later for its missing comma.
      if (job == "throws,x") throw sys::FormatException("cannot write it");
      return job;
    }
    std::string Deserialize(const std::string& data, const std::string& additional) override {
      return data + "," + additional;
    }
  };
  std::shared_ptr<IJobSerializer<std::string>> Serializer() const override {
    return std::make_shared<ThrowingSerializer>();
  }
  static std::string JobOf(int number) { return "job" + std::to_string(number) + ",x"; }
  // The range is half open: Lines(0, 2) gives job0 and job1.
  static std::string Lines(int from, int to) {
    std::string lines;
    for (int i = from; i < to; ++i) lines += JobOf(i) + "\n";
    return lines;
  }
};

TEST_F(FileJobStorageHeldWritesTest, JobsWrittenTogetherKeepTheirOrderAroundRefusedLinesAndSwitches) {
  struct BreakCase {
    std::string job;
    std::string logged;
    // Whether the rest of its batch is written.
    bool batchGoesOn;
  };
  // One way each for a job to fail inside a run: by the line rules, by the storage limit, and by
  // an exception. The long job has 200003 bytes with its newline, over the storage limit of 100000
  // but well under the line limit, so it is the storage limit that refuses it. The ordinary jobs
  // add up to 48900 bytes and fit.
  const std::vector<BreakCase> cases = {
      {"bad", "Validation error while serialize job call from line: bad for batch 0", true},
      {std::string(200000, 'y') + ",z", "Storage size limit is reached", true},
      {"throws,x", "Could not write job to a file for backup", false},
  };
  for (const BreakCase& c : cases) {
    LogCapture log;
    // Well over the bytes written at once, so that the batch is written in several runs, and over the
    // rooms a queue keeps for later jobs.
    constexpr int kJobs = 5000;
    auto storage = Make(BatcherSettings(64000, 16, 2000, 5.0f, 3, false, 100000));
    storage->Init();
    Settle();
    {
      // All jobs are queued while the thread is held, so that their writes wait back to back. The
      // cap of 64000 is far above their number; with a smaller one Store would block this thread
      // inside the hold.
      HeldIoThread held(*io_);
      for (int i = 0; i < kJobs; ++i) {
        // The odd job lies between job999 and job1000, the switch just before job2000. Batch 0
        // thus holds jobs 0 to 1999 around it, and batch 1 the rest.
        if (i == 1000) storage->Store(c.job);
        if (i == 2000) {
          EXPECT_EQ(storage->BeginBatch(), 0);
        }
        storage->Store(JobOf(i));
      }
    }
    Settle();
    // Taken alone, into the rooms the burst left.
    storage->Store(JobOf(kJobs));
    Settle();
    EXPECT_EQ(storage->QueuedCount(), 0) << c.logged;
    EXPECT_EQ(log.Containing(c.logged).size(), 1u) << c.logged;
    // After a refused line the batch goes on with job1000. After the exception it ends at job999,
    // and the jobs up to job1999 are skipped without another message, while batch 1 is complete in
    // each case.
    EXPECT_EQ(ReadFile(Batch(0)), Lines(0, 1000) + (c.batchGoesOn ? Lines(1000, 2000) : "")) << c.logged;
    EXPECT_EQ(ReadFile(Batch(1)), Lines(2000, kJobs + 1)) << c.logged;
    storage->Dispose();
    fs::remove_all(folder());
  }
}

TEST_F(FileJobStorageHeldWritesTest, AFullDiskUnderJobsWrittenTogetherNamesTheirFirstJobOnce) {
  auto storage = Make();
  storage->Init();
  // The start-up read has to be over before the link is made, or it would follow the link and read
  // the device without end.
  Settle();
  fs::create_symlink("/dev/full", Batch(1));
  storage->BeginBatch();
  {
    HeldIoThread held(*io_);
    for (int i = 0; i < 3000; ++i) storage->Store(JobOf(i));
    storage->BeginBatch();
    storage->Store("resumed,2");
  }
  Settle();
  EXPECT_THAT(refused_, ElementsAre(JobOf(0))) << "the jobs after it are skipped as the batch's writes are off";
  EXPECT_EQ(log_.Containing("Disk is full. Could not write job to a file for backup").size(), 1u);
  EXPECT_EQ(ReadFile(Batch(2)), "resumed,2\n");
  EXPECT_EQ(storage->QueuedCount(), 0);
}

TEST_F(FileJobStorageTest, AJobStoredFromTheIoThreadItselfPassesAFullQueue) {
  auto storage = Make(BatcherSettings(1));
  storage->Init();
  Settle();
  {
    HeldIoThread held(*io_);
    // Runs once the hold ends, when "first,0" already takes the only place. Were Store to wait for
    // room here, it would block the one thread that makes room. "first,0" was stored earlier, so
    // it is also written first.
    io_->Invoke([&] { storage->Store("second,0"); }, SingleThreadDispatcher::WhenFull::Exceed);
    storage->Store("first,0");
  }
  Settle();
  EXPECT_EQ(storage->QueuedCount(), 0);
  EXPECT_EQ(ReadFile(Batch(0)), "first,0\nsecond,0\n") << "written in the order stored";
}

TEST_F(FileJobStorageTest, JobsStoredAfterTheOwnerDisposedTheIoThreadAreDropped) {
  auto storage = Make();
  storage->Init();
  storage->Store("kept,0");
  // "kept,0" has to be on disk before the dispatcher is disposed, so that only the later jobs are
  // affected.
  Settle();
  io_->Dispose();
  storage->Store("dropped,0");
  storage->BeginBatch();
  storage->Store("dropped,1");
  EXPECT_EQ(storage->QueuedCount(), 0) << "a refused job no longer waits";
  storage->Dispose();
  EXPECT_EQ(ReadFile(Batch(0)), "kept,0\n");
  EXPECT_FALSE(fs::exists(Batch(1)));
}

TEST_F(FileJobStorageTest, ADestroyedStorageRaisesNoMoreEvents) {
  WriteFile(Batch(3), "a,1\nb,2\n");
  auto storage = Make();
  storage->Init();
  // Waits for the I/O thread but does not pump main_, unlike Settle, so the events for both jobs
  // are still queued when the storage is destroyed.
  io_->WaitToFinish();
  storage.reset();
  main_->ProcessQueue();
  EXPECT_THAT(loaded_, IsEmpty()) << "the raises queued before the storage went do nothing";
}

TEST_F(FileJobStorageTest, LinesBeyondTheLineLimitAreRefusedWhenWrittenAndSkippedWhenRead) {
  // MaxLineBytes characters and ",y" are two bytes over the limit.
  const std::string tooLong = std::string(SerializedJobLine::MaxLineBytes, 'x') + ",y";
  // One long line lies between good ones and one ends the file without a newline, so both
  // positions are covered. Unlike a corrupt line, a long one does not end the reading of its file.
  WriteFile(Batch(3), "a,1\n" + tooLong + "\nb,2\n" + tooLong);
  auto storage = Make();
  storage->Init();
  storage->Store(tooLong);
  storage->Store("c,3");
  Settle();
  EXPECT_THAT(loaded_, ElementsAre("a,1", "b,2")) << "a longer line is skipped and the file read on";
  EXPECT_TRUE(Logged("Skipped line #2 of " + Batch(3).string() + ": it is longer than 1048576 bytes."));
  EXPECT_TRUE(Logged("Skipped line #4 of"));
  EXPECT_TRUE(Logged("for batch 0. Reason: Serialized string is longer than 1048576 bytes"));
  storage->Dispose();
  EXPECT_EQ(ReadFile(Batch(0)), "c,3\n");
}

constexpr const char* kKilledWriterFolder = "JOB_STORAGE_KILLED_WRITER_FOLDER";

// The child stores jobs, waits until the first hundred are written, then dies while more are in flight.
void StoreThenDie(const fs::path& base) {
  auto main = std::make_shared<ManualThreadDispatcher>(false);
  auto storage = std::make_unique<Storage>(main, "jobs", base.string(), "batch",
                                           std::make_shared<const BatcherSettings>(),
                                           std::make_shared<LineSerializer>());
  storage->Init();
  for (int i = 0; i < 100; ++i) storage->Store("written" + std::to_string(i) + ",x");
  while (storage->QueuedCount() > 0) std::this_thread::yield();
  // The wait above has seen the count reach 0, so the first hundred are written; these are stored
  // so that the kill falls among unfinished writes.
  for (int i = 0; i < 1000; ++i) storage->Store("in flight" + std::to_string(i) + ",x");
  // This signal cannot be caught, so no destructor and no final flush runs. What the next storage
  // finds is what the writes had already handed to the system.
  std::raise(SIGKILL);
}

TEST_F(FileJobStorageTest, AKilledWriterLosesNoCompletedWrite) {
  // The child re-runs this test from the start in a fresh process; it must write into this folder.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ::setenv(kKilledWriterFolder, base_.c_str(), 0);
  // The setenv above does not overwrite: the re-run child inherits the variable and keeps this
  // process's folder when it passes the same line, instead of putting its own base_ there.
  EXPECT_EXIT(StoreThenDie(std::getenv(kKilledWriterFolder)), ::testing::KilledBySignal(SIGKILL), "");
  ::unsetenv(kKilledWriterFolder);
  auto storage = Make();
  storage->Init();
  Settle();
  // More than a hundred may arrive, since some of the later jobs can be complete as well. An
  // ASSERT, because the loop below indexes the first hundred.
  ASSERT_GE(loaded_.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(loaded_[static_cast<std::size_t>(i)], "written" + std::to_string(i) + ",x");
  EXPECT_FALSE(Logged("Corrupted data")) << "a line cut by the kill ends the file without harm";
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common
