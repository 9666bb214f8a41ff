/*
 * Writes and reads files of encrypted lines through two reader and writer pairs, the framework's
 * and the game's. Both share one stored format, so most tests write with one class and check the
 * stored bytes, the records read back, or both. The later tests cover damaged lines, bad keys and
 * the points where the game's reader behaves differently: it creates a missing file, and its
 * ReadToEnd does not decrypt.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Crypto/Game/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/Game/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Crypto/tests/CipherVectors.h"

namespace TovelGames::Framework::Core::File {
namespace {

namespace Game = Assets::Scripts::Framework::Util::File;
using ::testing::ElementsAre;
using Crypto::Testing::kIv;
using Crypto::Testing::kKey;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;

// The helpers take the reader or writer class as a template argument, so the same steps run
// against either pair. Each test has its own folder.
class EncryptedLineFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  template <class Writer>
  void WriteRecords(const std::string& name, const std::vector<std::string>& records) {
    Writer writer(PathOf(name), kKey, kIv);
    for (const auto& record : records) writer.WriteLine(record);
    // Closed before returning, so that a test can read the whole file at once.
    writer.Close();
  }

  template <class Reader>
  std::vector<std::string> ReadRecords(const std::string& name) {
    Reader reader(PathOf(name), kKey, kIv);
    std::vector<std::string> records;
    while (auto record = reader.ReadLine()) records.push_back(*record);
    reader.Close();
    return records;
  }

  TemporaryFolder folder_;
};

TEST_F(EncryptedLineFileTest, BlankRecordsAreEmptyLinesAndReadBackEmpty) {
  WriteRecords<EncryptedLocalWriter>("file", {"a", "", "  ", "b"});

  const std::string stored = ReadFile(folder_ / "file");
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 4);
  // The first newline ends the line for "a" and the next two are the blank records. The record of
  // two spaces is stored as an empty line too, which is why it reads back as "".
  EXPECT_NE(stored.find("\n\n\n"), std::string::npos);
  EXPECT_THAT(ReadRecords<EncryptedLocalReader>("file"), ElementsAre("a", "", "", "b"));
  // Four records joined by three newlines; the two empty ones in the middle are kept.
  EXPECT_EQ(EncryptedLocalReader(PathOf("file"), kKey, kIv).ReadToEnd(), "a\n\n\nb");
}

TEST_F(EncryptedLineFileTest, ReadToEndDropsTrailingEmptyRecordsAndGivesNoneForNothing) {
  WriteRecords<EncryptedLocalWriter>("trailing", {"x", "y", "", ""});
  WriteRecords<EncryptedLocalWriter>("empty", {});
  WriteRecords<EncryptedLocalWriter>("blanks", {"", ""});

  EXPECT_EQ(EncryptedLocalReader(PathOf("trailing"), kKey, kIv).ReadToEnd(), "x\ny");
  // Only ReadToEnd drops the trailing empty records; ReadLine still returns each of them.
  EXPECT_THAT(ReadRecords<EncryptedLocalReader>("trailing"), ElementsAre("x", "y", "", ""));
  EXPECT_EQ(EncryptedLocalReader(PathOf("empty"), kKey, kIv).ReadToEnd(), std::nullopt);
  EXPECT_EQ(EncryptedLocalReader(PathOf("missing"), kKey, kIv).ReadToEnd(), std::nullopt);
  // A file of blank records gives empty text, which callers can tell from the nullopt of an empty
  // or missing file.
  EXPECT_EQ(EncryptedLocalReader(PathOf("blanks"), kKey, kIv).ReadToEnd(), "");
}

TEST_F(EncryptedLineFileTest, ReadsTheFixedVectorsWithAnyLineEnd) {
  std::string stored;
  // One line end per vector, the last vector having none. The loop uses the same index for both
  // arrays, so a new vector needs an entry here as well.
  const char* ends[] = {"\n", "\r\n", "\r", ""};
  for (std::size_t i = 0; i < std::size(Crypto::Testing::kVectors); ++i) {
    stored += std::string(Crypto::Testing::kVectors[i].line) + ends[i];
  }
  WriteFile(folder_ / "vectors", stored);
  std::vector<std::string> expected;
  for (const auto& vector : Crypto::Testing::kVectors) expected.emplace_back(vector.plain);

  EXPECT_EQ(ReadRecords<EncryptedLocalReader>("vectors"), expected);
  EXPECT_EQ(ReadRecords<Game::EncryptedLocalReader>("vectors"), expected);
}

TEST_F(EncryptedLineFileTest, FilesOfEitherCopyReadWithTheOther) {
  // The 1000-byte record pads to 1008 bytes, or 1344 Base64 characters. These must stay on one
  // line, since a break inside them would split the record.
  const std::vector<std::string> records = {"coins=120", "", "caf\xC3\xA9 \xF0\x9F\x98\x80", std::string(1000, 'z')};
  WriteRecords<EncryptedLocalWriter>("framework", records);
  WriteRecords<Game::EncryptedLocalWriter>("game", records);

  EXPECT_EQ(ReadRecords<Game::EncryptedLocalReader>("framework"), records);
  EXPECT_EQ(ReadRecords<EncryptedLocalReader>("game"), records);
}

TEST_F(EncryptedLineFileTest, TheTaskFormsEncryptAndDecryptToo) {
  {
    EncryptedLocalWriter writer(PathOf("file"), kKey, kIv);
    // There is no Close here: after Wait, the writer's destructor at the end of the scope must
    // leave the line in the file.
    writer.WriteLineAsync("secret").Wait();
  }
  EXPECT_EQ(ReadFile(folder_ / "file").find("secret"), std::string::npos);
  EncryptedLocalReader reader(PathOf("file"), kKey, kIv);
  EXPECT_EQ(reader.ReadLineAsync().Result(), "secret");
  // The only line has been read already, so nothing is left and the result is none, not empty
  // text.
  EXPECT_EQ(reader.ReadToEndAsync().Result(), std::nullopt);
}

TEST_F(EncryptedLineFileTest, ADamagedLineRaisesFromTheReadThatMeetsIt) {
  WriteRecords<EncryptedLocalWriter>("file", {"good"});
  // "-" is not in the Base64 alphabet used here, so the second line fails while the first stays
  // readable.
  WriteFile(folder_ / "file", ReadFile(folder_ / "file") + "not-base64\n");

  EncryptedLocalReader reader(PathOf("file"), kKey, kIv);
  EXPECT_EQ(reader.ReadLine(), "good");
  EXPECT_THROW(reader.ReadLine(), sys::FormatException);
  // ReadToEnd throws as a whole; it does not return the good line that comes before the damage.
  EXPECT_THROW(EncryptedLocalReader(PathOf("file"), kKey, kIv).ReadToEnd(), sys::FormatException);
  Game::EncryptedLocalReader gameReader(PathOf("file"), kKey, kIv);
  EXPECT_EQ(gameReader.ReadLine(), "good");
  EXPECT_THROW(gameReader.ReadLine(), sys::FormatException);
}

TEST_F(EncryptedLineFileTest, AWriterWithABadKeyLeavesTheFileAsItWas) {
  WriteFile(folder_ / "file", "precious\n");
  // The key has to be checked before the file is opened for writing, or the old contents would
  // already be cut off. "not a key" fails as hexadecimal, while "00" is valid hexadecimal but only
  // one byte long, hence the two exception types.
  EXPECT_THROW(EncryptedLocalWriter(PathOf("file"), "not a key", kIv), sys::FormatException);
  EXPECT_THROW(Game::EncryptedLocalWriter(PathOf("file"), "00", kIv), Crypto::CryptographicException);
  EXPECT_EQ(ReadFile(folder_ / "file"), "precious\n");
}

TEST_F(EncryptedLineFileTest, TheGamesReaderCreatesAMissingFileAndGivesStoredTextFromReadToEnd) {
  {
    Game::EncryptedLocalReader reader(PathOf("missing"), kKey, kIv);
    EXPECT_TRUE(reader.IsAvailable());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "missing"));
  EXPECT_EQ(ReadFile(folder_ / "missing"), "");

  WriteRecords<Game::EncryptedLocalWriter>("file", {"one", "two"});
  Game::EncryptedLocalReader reader(PathOf("file"), kKey, kIv);
  EXPECT_EQ(reader.ReadLine(), "one");
  const auto rest = reader.ReadToEnd();
  ASSERT_TRUE(rest);
  // The expected text is everything after the first newline exactly as stored: still encrypted and
  // with its last line end.
  EXPECT_EQ(*rest, ReadFile(folder_ / "file").substr(ReadFile(folder_ / "file").find('\n') + 1));
}

TEST_F(EncryptedLineFileTest, TheGamesReaderRaisesWhenItCannotCreateTheFile) {
  // The reader creates the file but not the folder above it.
  EXPECT_THROW(Game::EncryptedLocalReader(PathOf("missing/file"), kKey, kIv), std::system_error);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File
