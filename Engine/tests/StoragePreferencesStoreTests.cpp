/*
 * Exercises PreferencesStore through real files in a folder made for each test. The usual pattern
 * is to change a store, call Save, then load a second store from the same path, so that an
 * expectation on the second one proves what reached the file and not what the first still holds in
 * memory. Later tests break something on purpose: damaged contents, a blocked folder, exhausted
 * descriptors, or a process killed in the middle of a save. ConsoleCapture must be created before
 * the load whose warnings a test wants to count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sys/stat.h>

#include "Engine/Core/Console.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/KilledWriter.h"
#include "Engine/Testing/NoFreeDescriptors.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing::ReadFile;
using testing::TemporaryFolder;
using testing::WriteFile;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "stavo_prefs.json"; }

  // A new store on the same file, as after a restart.
  std::unique_ptr<PreferencesStore> Reopened() const {
    auto store = std::make_unique<PreferencesStore>(File());
    store->Load();
    return store;
  }

  // "a" the int 1, "b" the float 2, "c" the text "3".
  static void SaveOneOfEachKind(PreferencesStore& store) {
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    store.Save();
  }

  // The iteration order of a directory is unspecified, so the result suits comparisons with a
  // single expected name; more names would need sorting first.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TemporaryFolder folder_;
};

// Bit-exact: distinguishes -0 from 0 and keeps NaN payloads.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The comparison goes through Bits because float equality would accept 0 for -0 and would reject a
// NaN that came back intact.
TEST_F(PreferencesStoreTest, FloatsSurviveARestartBitForBit) {
  // Values that a decimal round trip easily damages: a NaN with payload bits, both infinities, the
  // smallest subnormal and 1e-38, which is subnormal too. 16777217 is 2^24 + 1, which a float
  // cannot hold, so the literal is already rounded to 16777216 before it is stored.
  const std::vector<float> values = {0.1f,
                                     1.0f / 3.0f,
                                     -0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(std::uint32_t{0x7fc01234}),
                                     16777217.0f,
                                     1e-38f};
  PreferencesStore store(File());
  store.Load();
  for (std::size_t i = 0; i < values.size(); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
  store.Save();

  const auto reopened = Reopened();
  // The default 42 is none of the values, so a lost key cannot pass for a stored one.
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(Bits(reopened->GetFloat("f" + std::to_string(i), 42.0f)), Bits(values[i])) << "value #" << i;
  }
}

TEST_F(PreferencesStoreTest, IntsTextsAndOddKeysSurviveARestart) {
  // The split literal after \x9F is needed: a hex escape takes as many hex digits as follow, so
  // the letter e would otherwise become part of it. The list also covers the empty key, control
  // characters and a text of over 10000 bytes.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"empty", ""},
      {"quotes", R"(say "hi" \ back\slash /)"},
      {"controls", "line\nbreak\r\ttab\x01\x1f\x7f"},
      {"unicode", "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80"},
      {"", "the empty key"},
      {"key \"with\" quotes\n", "odd key"},
      {"big", std::string(10000, 'x') + "\"end\""},
  };
  const std::vector<std::int32_t> ints = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
  PreferencesStore store(File());
  store.Load();
  for (const auto& [key, text] : texts) store.SetString(key, text);
  for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
  store.Save();

  const auto reopened = Reopened();
  // With no text as the default, a stored empty text can be told from a missing key. The default 7
  // does the same for the ints below.
  for (const auto& [key, text] : texts) EXPECT_EQ(reopened->GetString(key, std::nullopt), text) << "key " << key;
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened->GetInt("i" + std::to_string(i), 7), ints[i]);
}

// A key has one type, and a get of another type answers the caller's default instead of
// converting, even where a conversion would be easy, as from the int 5 to a float.
TEST_F(PreferencesStoreTest, TypedGetsOfAnotherTypeAnswerTheDefault) {
  PreferencesStore store(File());
  store.SetInt("int", 5);
  store.SetFloat("float", 2.5f);
  store.SetString("text", "x");

  EXPECT_TRUE(store.HasKey("int"));
  EXPECT_EQ(store.GetFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("int", "d"), "d");
  EXPECT_EQ(store.GetString("int", std::nullopt), std::nullopt);
  EXPECT_EQ(store.GetInt("float", 9), 9);
  EXPECT_EQ(store.GetInt("text", 9), 9);
  EXPECT_EQ(store.GetFloat("text", 3.0f), 3.0f);
  // Without a default argument, a missing text reads as "" and a missing int as 0.
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_EQ(store.GetInt("missing"), 0);
}

TEST_F(PreferencesStoreTest, ASetOfAnotherTypeReplacesTheEntry) {
  PreferencesStore store(File());
  store.SetInt("k", 5);
  // The key is shared by all types, so the int 5 is gone after this and GetInt answers its default
  // -1.
  store.SetString("k", "five");
  store.Save();

  const auto reopened = Reopened();
  EXPECT_EQ(reopened->GetInt("k", -1), -1);
  EXPECT_EQ(reopened->GetString("k", std::nullopt), "five");
}

TEST_F(PreferencesStoreTest, SettingNoTextDeletesTheKey) {
  PreferencesStore store(File());
  store.SetString("k", "value");
  store.Save();
  // The earlier Save put the key into the file, so its absence after reopening shows that the
  // deletion itself was written.
  store.SetString("k", std::nullopt);
  EXPECT_FALSE(store.HasKey("k"));
  store.Save();

  const auto reopened = Reopened();
  EXPECT_FALSE(reopened->HasKey("k"));
  EXPECT_EQ(reopened->GetString("k", "default"), "default");
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllAreDurableAfterSave) {
  PreferencesStore store(File());
  SaveOneOfEachKind(store);

  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  store.Save();
  EXPECT_FALSE(Reopened()->HasKey("a"));
  EXPECT_TRUE(Reopened()->HasKey("b"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  store.Save();
  const auto reopened = Reopened();
  EXPECT_FALSE(reopened->HasKey("b"));
  EXPECT_FALSE(reopened->HasKey("c"));
}

TEST_F(PreferencesStoreTest, ChangesAreDurableOnlyAfterSave) {
  PreferencesStore store(File());
  store.Load();
  EXPECT_FALSE(store.IsDirty());
  store.SetInt("saved", 1);
  EXPECT_TRUE(store.IsDirty());
  store.Save();
  EXPECT_FALSE(store.IsDirty());
  store.SetInt("unsaved", 2);

  // The second store sees the file as the last Save left it. Loading it does not touch the first
  // store, which stays dirty because of "unsaved".
  const auto reopened = Reopened();
  EXPECT_TRUE(reopened->HasKey("saved"));
  EXPECT_FALSE(reopened->HasKey("unsaved"));
  EXPECT_TRUE(store.IsDirty());
}

TEST_F(PreferencesStoreTest, SettingTheStoredValueAgainLeavesNothingUnsaved) {
  PreferencesStore store(File());
  SaveOneOfEachKind(store);
  struct Case {
    const char* label;
    std::function<void()> set;
    bool changes;
  };
  // The cases share one store and run in this order, each starting from what the previous one
  // saved. The -0 case saves 0 first, so that the sign alone decides whether the store is dirty;
  // an ordinary float comparison would call the two equal and lose the change.
  const Case cases[] = {
      {"the same int", [&] { store.SetInt("a", 1); }, false},
      {"the same float", [&] { store.SetFloat("b", 2); }, false},
      {"the same text", [&] { store.SetString("c", "3"); }, false},
      {"no text for an absent key", [&] { store.SetString("absent", std::nullopt); }, false},
      {"the float's sign", [&] { store.SetFloat("b", -2); }, true},
      {"-0 over 0", [&] { store.SetFloat("b", 0.0f); store.Save(); store.SetFloat("b", -0.0f); }, true},
      {"the int as text", [&] { store.SetString("a", "1"); }, true},
      {"another text", [&] { store.SetString("c", "4"); }, true},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(store.IsDirty(), c.changes) << c.label;
    // Clears the dirty flag, so that a change made by one case is not counted for the next.
    store.Save();
  }
  // The -0 case is the last to set "b", so its sign must also have reached the file.
  EXPECT_EQ(Bits(Reopened()->GetFloat("b")), Bits(-0.0f));
}

TEST_F(PreferencesStoreTest, SaveReplacesTheFileWithAPrivateOneAndLeavesNoTemporaryFiles) {
  PreferencesStore store(File());
  for (int round = 0; round < 3; ++round) {
    store.SetInt("round", round);
    store.Save();
  }
  store.Sync();

  struct stat facts {};
  ASSERT_EQ(::stat(File().c_str(), &facts), 0);
  // The mask drops the file type bits of st_mode; 0600 leaves reading and writing to the owner
  // alone.
  EXPECT_EQ(facts.st_mode & 0777, 0600u);
  EXPECT_THAT(FileNames(), ElementsAre("stavo_prefs.json"));
}

// A flush of a removed file fails, which shows whether Sync went to the device at all.
TEST_F(PreferencesStoreTest, SyncFlushesOnlyWhenASaveIsNotYetOnTheDevice) {
  PreferencesStore store(File());
  store.SetInt("k", 1);
  store.Save();
  store.Sync();
  std::filesystem::remove(File());
  // The save was already flushed, so Sync has nothing to do and does not notice that the file is
  // gone.
  EXPECT_NO_THROW(store.Sync());

  // Nothing was set since the last save, yet Save has to write the file again and count as
  // unflushed. If it skipped clean stores, the Sync after the second removal would have nothing to
  // flush and would not throw.
  store.Save();
  store.Sync();
  store.Save();
  std::filesystem::remove(File());
  EXPECT_THROW(store.Sync(), PreferencesException);
  EXPECT_THROW(store.Sync(), PreferencesException) << "a failed flush leaves the save unsynced";
}

TEST_F(PreferencesStoreTest, AMissingFileGivesAnEmptyStoreWithoutWarnings) {
  ConsoleCapture console;
  const auto store = Reopened();
  EXPECT_FALSE(store->HasKey(""));
  EXPECT_FALSE(store->IsDirty());
  EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(PreferencesStoreTest, ReadsAHandWrittenFile) {
  WriteFile(File(), R"({"a": {"t": "i", "v": -7}, "b": {"t": "f", "v": 0.5}, "c": {"t": "s", "v": "x\u00e9"}})");
  const auto store = Reopened();
  EXPECT_EQ(store->GetInt("a"), -7);
  EXPECT_EQ(store->GetFloat("b"), 0.5f);
  EXPECT_EQ(store->GetString("c"), "x\xC3\xA9");
}

class CorruptPreferencesFileTest : public PreferencesStoreTest, public ::testing::WithParamInterface<std::string> {};

// Damaged contents must not stop the load. The file is moved to a .corrupt name with its bytes
// unchanged, one warning names the copy, and the store goes on empty and usable.
TEST_P(CorruptPreferencesFileTest, IsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
  const std::string content = GetParam();
  WriteFile(File(), content);
  ConsoleCapture console;

  const auto store = Reopened();

  EXPECT_FALSE(store->HasKey("k"));
  ASSERT_THAT(console.Lines(), SizeIs(1));
  EXPECT_EQ(console.Lines()[0].type, LogType::Warning);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("stavo_prefs.json.corrupt"));
  // The original name has to be free again, or the next load would find the same damage.
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(ReadFile(folder_ / "stavo_prefs.json.corrupt"), content);

  store->SetInt("k", 1);
  store->Save();
  EXPECT_EQ(Reopened()->GetInt("k"), 1);
}

// Each value fails at a different depth: an empty file, no JSON at all, a missing closing brace, a
// root that is an array, an entry that is no object, and an unknown type tag. Then come
// 10000000000, beyond the int32 maximum of 2147483647, a text where an int belongs, unreadable
// bits, a missing value, and the byte FF, which never occurs in UTF-8.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptPreferencesFileTest,
                         ::testing::Values("", "not json", R"({"k": {"t": "i", "v": 1})", "[1, 2]",
                                           R"({"k": 5})", R"({"k": {"t": "x", "v": 1}})",
                                           R"({"k": {"t": "i", "v": 10000000000}})", R"({"k": {"t": "i", "v": "5"}})",
                                           R"({"k": {"t": "f", "v": 1, "bits": "zz"}})", R"({"k": {"t": "s"}})",
                                           "{\"k\": {\"t\": \"s\", \"v\": \"\xff\"}}"));

// The first copy is named .corrupt and the next .corrupt.1, so neither damaged file is lost.
TEST_F(PreferencesStoreTest, ASecondCorruptFileDoesNotOverwriteTheFirstOne) {
  WriteFile(File(), "first");
  ConsoleCapture console;
  Reopened();
  WriteFile(File(), "second");
  Reopened();

  EXPECT_EQ(ReadFile(folder_ / "stavo_prefs.json.corrupt"), "first");
  EXPECT_EQ(ReadFile(folder_ / "stavo_prefs.json.corrupt.1"), "second");
}

TEST_F(PreferencesStoreTest, DeleteAllAlsoDeletesTheDamagedFilesKeptAside) {
  WriteFile(File(), "first");
  ConsoleCapture console;
  Reopened();
  WriteFile(File(), "second");
  const auto store = Reopened();
  // This name begins like the store's own copies, so a deletion that matched by prefix alone would
  // take it too.
  WriteFile(folder_ / "stavo_prefs.json.corrupted-by-hand", "kept");

  // The copies go at once; no Save is needed for that.
  store->DeleteAll();

  EXPECT_FALSE(std::filesystem::exists(folder_ / "stavo_prefs.json.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "stavo_prefs.json.corrupt.1"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "stavo_prefs.json.corrupted-by-hand")) << "not a copy the store made";
}

TEST_F(PreferencesStoreTest, RejectsTextThatIsNotUtf8) {
  PreferencesStore store(File());
  // C3 announces a two-byte character whose second byte is absent. The next line puts bad bytes
  // into the key, which is checked as strictly as the text.
  EXPECT_THROW(store.SetString("k", std::string("\xC3")), sys::ArgumentException);
  EXPECT_THROW(store.SetInt(std::string("\xED\xA0\x80"), 1), sys::ArgumentException);  // a surrogate
  EXPECT_FALSE(store.HasKey("k"));
  // The check comes before any change, so a refused set leaves the store clean.
  EXPECT_FALSE(store.IsDirty());
}

TEST_F(PreferencesStoreTest, InjectedFaultsMakeSetsAndSavesThrowWithoutChangingAnything) {
  PreferencesStore store(File());
  store.SetInt("k", 1);
  store.Save();
  store.SetFaultInjection(true);

  // Every kind of set has to fail, including the one without text that would delete the key. The
  // old value and the clean state prove that each threw before changing the entry.
  EXPECT_THROW(store.SetInt("k", 2), PreferencesException);
  EXPECT_THROW(store.SetFloat("k", 2), PreferencesException);
  EXPECT_THROW(store.SetString("k", "2"), PreferencesException);
  EXPECT_THROW(store.SetString("k", std::nullopt), PreferencesException);
  EXPECT_THROW(store.Save(), PreferencesException);
  EXPECT_EQ(store.GetInt("k"), 1);
  EXPECT_FALSE(store.IsDirty());

  store.SetFaultInjection(false);
  store.SetInt("k", 3);
  store.Save();
  EXPECT_EQ(Reopened()->GetInt("k"), 3);
}

TEST_F(PreferencesStoreTest, SavingIntoAFolderThatCannotExistThrowsAndKeepsTheChanges) {
  // With a file in place of the parent folder, the save can neither create the folder nor write
  // into it.
  WriteFile(folder_ / "blocker", "a file where the folder should be");
  PreferencesStore store(folder_ / "blocker" / "stavo_prefs.json");
  store.SetInt("k", 1);

  EXPECT_THROW(store.Save(), PreferencesException);
  // A failed save keeps the store dirty, so a later Save still has the change to write.
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("k"), 1);
}

TEST_F(PreferencesStoreTest, ASaveThatCannotCreateItsTemporaryFileThrowsAndKeepsTheSavedStore) {
  if (!testing::NoFreeDescriptors::Usable()) GTEST_SKIP() << "every descriptor taken trips the sanitizer's own checks";
  PreferencesStore store(File());
  store.SetInt("k", 1);
  store.Save();

  store.SetInt("k", 2);
  {
    // The block gives the descriptors back before Reopened below, which needs one to read the
    // file.
    const testing::NoFreeDescriptors noFile;
    EXPECT_THROW(store.Save(), PreferencesException);
  }
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("k"), 2);
  // The file still holds 1, so the failed save did not truncate or replace it before its new
  // contents were ready.
  EXPECT_EQ(Reopened()->GetInt("k"), 1);
}

// Snapshots the child writes: "version" n always comes with the text built from n.
std::string PayloadOf(std::int32_t version) { return std::to_string(version) + std::string(20000, 'p'); }

// Never returns by itself; the process running it has to be killed. Numbering goes on from the
// version in the file, so versions keep rising over the rounds, and both keys go into the same
// Save so that a mixture of two saves would show.
void SaveForever(const std::filesystem::path& file, const std::function<void()>& saved) {
  PreferencesStore store(file);
  store.Load();
  for (std::int32_t version = store.GetInt("version") + 1;; ++version) {
    store.SetInt("version", version);
    store.SetString("payload", PayloadOf(version));
    store.Save();
    saved();
  }
}

TEST_F(PreferencesStoreTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewStore) {
  // The fixed seed repeats the same delays in each run, though the point a save has reached after
  // 0 to 3 milliseconds still varies.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  ConsoleCapture console;
  std::int32_t lastVersion = 0;
  for (int round = 0; round < 25; ++round) {
    ASSERT_TRUE(testing::KillWriterMidway([&](const std::function<void()>& saved) { SaveForever(File(), saved); },
                                          std::chrono::microseconds(delayMicroseconds(random))));

    const auto store = Reopened();
    const std::int32_t version = store->GetInt("version");
    // Equal is allowed, because a kill may come before the round's first save has replaced the
    // file.
    EXPECT_GE(version, lastVersion);
    // Version 0 means that no save has completed yet, so there is no payload to compare.
    if (version > 0) {
      EXPECT_EQ(store->GetString("payload"), PayloadOf(version)) << "round " << round;
    }
    lastVersion = version;
  }
  // A half-written file would have been set aside with a warning, so silence means that each load
  // found a complete one.
  EXPECT_THAT(console.Lines(), IsEmpty());
  EXPECT_GT(lastVersion, 0) << "no save ever completed";
  EXPECT_THAT(FileNames(), ElementsAre("stavo_prefs.json")) << "temporary files of killed saves are cleaned up at load";
}

}  // namespace
}  // namespace stavo
