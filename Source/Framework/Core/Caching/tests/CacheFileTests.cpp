/*
 * Checks the cache files and the state behind them on a real disk: how names become paths, which
 * names are refused, plain, atomic and JSON access, and what happens to the folder. The fixture
 * points a CacheState of its own at a folder that does not exist yet, so the first file a test
 * asks for creates it. Because that folder is chosen explicitly, the engine's default path is not
 * needed and no engine is started. Log captures show what the files alone cannot, such as whether
 * a write was atomic.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::Caching {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

// A small type for the JSON tests. The two functions below are found by argument-dependent lookup,
// so they must stay in the same namespace as the type.
struct Profile {
  std::string id;
  int level = 0;
};

// ordered_json keeps the keys in the order given here, which the round-trip test relies on when it
// compares the exact text.
void to_json(nlohmann::ordered_json& json, const Profile& profile) { json = {{"id", profile.id}, {"level", profile.level}}; }
void from_json(const nlohmann::ordered_json& json, Profile& profile) {
  // at() throws when the key is missing or the value is not an object, so incomplete JSON becomes
  // a failed conversion and not a half-filled Profile.
  json.at("id").get_to(profile.id);
  json.at("level").get_to(profile.level);
}

class CacheFileTest : public ::testing::Test {
 protected:
  CacheFileTest() { cache_.SetCacheDirectoryPath((folder_ / "cache").string()); }
  std::filesystem::path CacheFolder() const { return folder_ / "cache"; }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder folder_;
  CacheState cache_;
};

TEST_F(CacheFileTest, NamesAreSanitisedIntoThePrefixedFileName) {
  struct Case {
    std::string name;
    CacheOptions options;
    std::string fileName;
  };
  // In the last case the two bytes of the accented letter, the space, the four bytes of the emoji
  // and the "!" form one run of eight and give a single "_". The second underscore in "caf__prmnt"
  // belongs to the suffix.
  const Case cases[] = {
      {"user/id?", CacheOptions::Default, "_tcache_user_id_"},
      {"a  b", CacheOptions::Permanent, "_tcache_a_b_prmnt"},
      {"keep.these_chars-09AZ", CacheOptions::AtomicSave, "_tcache_keep.these_chars-09AZ"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80!", CacheOptions::AtomicSave | CacheOptions::Permanent, "_tcache_caf__prmnt"},
  };
  for (const Case& c : cases) {
    const CacheFile file = cache_.File(c.name, c.options);
    // The name is kept as given; only the path uses the cleaned form.
    EXPECT_EQ(file.Name(), c.name);
    EXPECT_EQ(file.CachePath(), (CacheFolder() / c.fileName).string());
  }
}

TEST_F(CacheFileTest, BlankNamesAndTheReservedSuffixAreRefused) {
  for (const std::string name : {"", "   ", "\t", "x_prmnt"}) {
    // The suffix is refused with Permanent as well: the option adds it, the caller may not.
    for (const CacheOptions options : {CacheOptions::Default, CacheOptions::Permanent}) {
      EXPECT_THROW(cache_.File(name, options), sys::ArgumentException) << "'" << name << "'";
    }
  }
  try {
    // The loop above has already shown that this throws, so only the message is checked here.
    cache_.File("x_prmnt");
  } catch (const sys::ArgumentException& error) {
    EXPECT_EQ(error.Message(), "File name cannot have reserved keyword at the end of the name");
  }
  EXPECT_FALSE(std::filesystem::exists(CacheFolder())) << "refused before the cache starts";
}

TEST_F(CacheFileTest, TheFirstFileMakesTheFolderAndWritesAndReadsGoThroughIt) {
  CacheFile file = cache_.File("notes");
  EXPECT_TRUE(std::filesystem::is_directory(CacheFolder()));
  EXPECT_FALSE(file.Exists());
  // A missing file reads as no value, which is different from an empty string.
  EXPECT_EQ(file.ReadAllText(), std::nullopt);

  EXPECT_TRUE(file.WriteAllLines({"one", "two"}));
  EXPECT_TRUE(file.Exists());
  // The last line ends with a newline too, and reading it back gives two lines, not an empty
  // third.
  EXPECT_EQ(ReadFile(file.CachePath()), "one\ntwo\n");
  EXPECT_EQ(file.ReadAllLines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(file.WriteAllTextAsync("async").Result());
  EXPECT_EQ(file.ReadAllTextAsync().Result(), "async");
  EXPECT_TRUE(file.WriteAllBytes(std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(file.ReadAllBytes(), (Core::File::Bytes{1, 2}));

  file.Delete();
  EXPECT_FALSE(file.Exists());
  EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(CacheFileTest, OnlyAtomicFilesWriteThroughATemporaryFile) {
  // Captures the file system's logger only. It writes a line when it copies a temporary file, so
  // an empty log means a direct write.
  LogCapture log({&Logging::Logger::Factory::Create<Core::File::FileSystem>()});
  cache_.File("plain").WriteAllText("x");
  EXPECT_THAT(log.Plain(), IsEmpty());
  cache_.File("atomic", CacheOptions::AtomicSave).WriteAllText("x");
  ASSERT_THAT(log.Plain(), SizeIs(1));
  EXPECT_THAT(log.Plain()[0], StartsWith("Copying tmp file to actual path for atomic save."));
  // Also shows that no temporary file is left in the cache folder.
  EXPECT_THAT(FileNames(), ElementsAre("_tcache_atomic", "_tcache_plain"));
}

TEST_F(CacheFileTest, JsonRoundTripsInBothForms) {
  CacheFile file = cache_.File("profile", CacheOptions::AtomicSave);
  EXPECT_TRUE(file.WriteJson(Profile{"p-1", 7}));
  // Compares the whole text, so both the key order and the compact form are fixed by this test.
  EXPECT_EQ(ReadFile(file.CachePath()), R"({"id":"p-1","level":7})");
  const auto read = file.ReadJson<Profile>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id, "p-1");
  EXPECT_EQ(read->level, 7);

  EXPECT_TRUE(file.WriteJsonAsync(Profile{"p-2", 8}).Result());
  const auto readAsync = file.ReadJsonAsync<Profile>().Result();
  ASSERT_TRUE(readAsync);
  EXPECT_EQ(readAsync->id, "p-2");
}

TEST_F(CacheFileTest, JsonOfAMissingOrEmptyFileIsNoneWithoutAnError) {
  LogCapture log;
  CacheFile file = cache_.File("profile");
  EXPECT_EQ(file.ReadJson<Profile>(), std::nullopt);
  // The file now exists but holds no text. ParseJson returns early for this as it does for a
  // missing file, so the parser never sees it and nothing is logged.
  file.WriteAllText("");
  EXPECT_EQ(file.ReadJson<Profile>(), std::nullopt);
  EXPECT_EQ(file.ReadJsonAsync<Profile>().Result(), std::nullopt);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CacheFileTest, InvalidJsonIsNoneWithOneErrorThatDoesNotQuoteTheFile) {
  CacheFile file = cache_.File("profile");
  // Three different failures: text that breaks off, a valid object without "level", and an array
  // where an object is expected. The first fails in the parser, the others in from_json, and each
  // must end as one logged error.
  for (const std::string text : {R"({"id": "SECRET)", R"({"id": "SECRET"})", "[1, 2]"}) {
    file.WriteAllText(text);
    // A new capture for each text, so the count of one belongs to this text alone.
    LogCapture log;
    EXPECT_EQ(file.ReadJson<Profile>(), std::nullopt) << text;
    ASSERT_THAT(log.Errors(), SizeIs(1)) << text;
    EXPECT_THAT(log.Errors()[0], StartsWith("Deserialization of Json has failed for cache: 'profile', Message: "));
    EXPECT_THAT(log.Errors()[0], Not(HasSubstr("SECRET")));
  }
}

TEST_F(CacheFileTest, AValueThatCannotBeSerialisedWritesNothing) {
  CacheFile file = cache_.File("profile");
  file.WriteAllText("kept");
  LogCapture log;
  // The byte FF cannot occur in UTF-8, so the JSON library refuses to write the string. Without
  // text, WriteJson stops before it touches the file.
  EXPECT_FALSE(file.WriteJson(Profile{"\xFF", 1}));
  // Returns a finished task holding false; no write is started.
  EXPECT_FALSE(file.WriteJsonAsync(Profile{"\xFF", 1}).Result());
  EXPECT_EQ(file.ReadAllText(), "kept");
  ASSERT_THAT(log.Errors(), SizeIs(2));
  EXPECT_THAT(log.Errors()[0], StartsWith("Serialization of Object has failed for cache: 'profile', Message: "));
}

TEST_F(CacheFileTest, DeleteAllEmptiesTheFolderPermanentFilesIncludedAndKeepsItUsable) {
  CacheFile ordinary = cache_.File("ordinary");
  CacheFile permanent = cache_.File("user", CacheOptions::Permanent);
  ordinary.WriteAllText("x");
  permanent.WriteAllText("id");
  // Neither the folder nor the file has the cache prefix, so this shows that DeleteAll goes by
  // place and not by name.
  WriteFile(CacheFolder() / "sub" / "nested", "x");

  cache_.DeleteAll();

  EXPECT_TRUE(std::filesystem::is_directory(CacheFolder()));
  EXPECT_THAT(FileNames(), IsEmpty());
  // An existing object does not initialise the cache again, so this write depends on the folder
  // having been kept.
  EXPECT_TRUE(permanent.WriteAllText("again"));
  EXPECT_EQ(permanent.ReadAllText(), "again");
}

TEST_F(CacheFileTest, AFolderThatCannotBeMadeFailsEveryNewFile) {
  // A file standing where a parent folder is needed makes the creation fail, whatever the
  // permissions are.
  WriteFile(folder_ / "blocker", "a file where a folder should be");
  cache_.SetCacheDirectoryPath((folder_ / "blocker" / "cache").string());
  try {
    cache_.File("x");
    ADD_FAILURE() << "no error";
  } catch (const sys::InvalidOperationException& error) {
    EXPECT_EQ(error.Message(), "Could not initialize the cache directory: " + (folder_ / "blocker" / "cache").string());
  }
  // Choosing the path is accepted, since it does not touch the disk; the error comes with the next
  // new file.
  cache_.SetCacheDirectoryPath((folder_ / "blocker").string());
  EXPECT_THROW(cache_.File("x"), sys::InvalidOperationException);  // a file occupies the folder's path
}

TEST_F(CacheFileTest, TheChosenFolderIsKeptInItsFullForm) {
  // Joining an empty part adds a trailing separator. The folder "a" does not have to exist,
  // because ".." is resolved in the text of the path.
  cache_.SetCacheDirectoryPath((folder_ / "a" / ".." / "cache" / "").string());
  EXPECT_EQ(cache_.GetCacheDirectoryPath(), CacheFolder().string());
}

TEST(Cache, TheStaticFacadeWorksOnTheProcessState) {
  TemporaryFolder folder;
  // Comes before the first file, since the default folder would have to be asked of the engine,
  // which this test does not start.
  Cache::SetCacheDirectoryPath((folder / "cache").string());
  CacheFile file = Cache::File("facade", CacheOptions::Permanent);
  EXPECT_TRUE(file.WriteAllText("x"));
  // The list holds full paths, with the prefix and the permanent suffix included.
  EXPECT_EQ(Cache::GetAllCacheFiles(), std::vector<std::string>{(folder / "cache" / "_tcache_facade_prmnt").string()});
  EXPECT_TRUE(Cache::IsCachePermanent(file.CachePath()));
  EXPECT_EQ(Cache::GetDefaultFileSystem(), Cache::State().GetDefaultFileSystem());
  Cache::DeleteAll();
  EXPECT_TRUE(Cache::GetAllCacheFiles().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Caching
