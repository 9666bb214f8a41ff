#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Core/Dictionary/tests/DictionaryFileTestSupport.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using stavo::Valstash;

class DictionaryBackupTest : public Testing::DictionaryFileTest {
 protected:
  // Long and with spaces, so no ciphered text can hold it by chance.
  static constexpr const char* kPlainText = "a plain text that must not be seen";

  // "v1" in the files, then "v2" kept only in the backup by a write that failed.
  void WriteV1ThenFailToWriteV2() {
    Open()->SetString("a", "v1", true);
    const auto file = Open(FailingBefore(WriteStep::WriteTemporaryData));
    file->SetString("a", "v2", false);
    file->SetString("plain", kPlainText, false);
    file->SetString("b", "", true);
    ASSERT_TRUE(file->UsingBackup());
  }

  static void FlipOneByte(const std::filesystem::path& path) {
    std::string content = stavo::testing::ReadFile(path);
    ASSERT_GT(content.size(), 5U);
    content[4] = content[4] == 'A' ? 'B' : 'A';
    stavo::testing::WriteFile(path, content);
  }
};

TEST_F(DictionaryBackupTest, AFailedWriteKeepsTheMapCipheredInThePreferences) {
  stavo::ConsoleCapture console;
  WriteV1ThenFailToWriteV2();
  EXPECT_EQ(Valstash::GetInt("usingBackup-gameConfig"), 1);
  EXPECT_EQ(Valstash::GetString("keys_gameConfig"), "a||b||plain");
  EXPECT_THAT(Valstash::GetString("plain").value_or(""), Not(HasSubstr(kPlainText)));
  EXPECT_THAT(console.Texts(), Contains("Exception detected for gameConfig, writing to backup..."));
  EXPECT_THAT(console.Texts(), Contains("[Persistence: " + DataFile().string() + "] Error writing."));
  EXPECT_THAT(console.Texts(), Each(Not(HasSubstr(DictionaryFileSettings::Default().encryptionKey))));
}

class DamagedFileTest : public DictionaryBackupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DamagedFileTest, AOneByteChangeRecoversFromTheBackup) {
  WriteV1ThenFailToWriteV2();
  FlipOneByte(GetParam() ? DataFile() : SignatureFile());

  stavo::ConsoleCapture console;
  const auto file = Open();
  EXPECT_EQ(Contents(*file, {"a", "b"}), (TextMap{{"a", "v2"}, {"b", ""}}));
  EXPECT_TRUE(file->UsingBackup());
  EXPECT_THAT(console.Texts(), Not(Contains(HasSubstr("Successfully restored."))));
  EXPECT_THAT(console.Texts(), Contains("[Persistence: " + DataFile().string() + "] Failed."));
  EXPECT_THAT(console.Texts(), Contains("Loaded backup data for gameConfig!"));
}

INSTANTIATE_TEST_SUITE_P(EitherFile, DamagedFileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DataFile" : "SignatureFile"; });

TEST_F(DictionaryBackupTest, WithoutABackupADamagedFileStartsEmpty) {
  Open()->SetString("a", "v1", true);
  FlipOneByte(DataFile());
  EXPECT_FALSE(Open()->HasKey("a"));
}

TEST_F(DictionaryBackupTest, ThePlainBackupOfEarlierVersionsIsReadAndClearedByTheNextGoodWrite) {
  Open()->SetString("a", "from file", true);
  Valstash::SetInt("usingBackup-gameConfig", 1);
  Valstash::SetString("keys_gameConfig", "a||b||");
  Valstash::SetString("a", "1");

  stavo::ConsoleCapture console;
  const auto file = Open();
  EXPECT_EQ(Contents(*file, {"a", "b"}), (TextMap{{"a", "1"}}));
  EXPECT_TRUE(file->UsingBackup());
  EXPECT_THAT(console.Texts(), Contains("Previous backup detected for gameConfig, loading..."));

  file->Write();
  EXPECT_FALSE(file->UsingBackup());
  EXPECT_FALSE(Valstash::HasKey("a"));
  EXPECT_FALSE(Valstash::HasKey("keys_gameConfig"));
  EXPECT_EQ(Valstash::GetInt("usingBackup-gameConfig", -1), 0);
  EXPECT_THAT(console.Texts(), Contains("All went well for gameConfig, clearing backup!"));
  EXPECT_THAT(console.Texts(), Contains("Backup cleared for gameConfig!"));
  EXPECT_EQ(Open()->GetString("a", ""), "1");
}

TEST_F(DictionaryBackupTest, TheBackupSurvivesARestartOfTheEngine) {
  WriteV1ThenFailToWriteV2();
  StartHost(Config());
  const auto file = Open();
  EXPECT_EQ(file->GetString("a", ""), "v2");
  file->Write();
  StartHost(Config());
  EXPECT_FALSE(Valstash::HasKey("usingBackup-gameConfig") && Valstash::GetInt("usingBackup-gameConfig") == 1);
  EXPECT_EQ(Open()->GetString("a", ""), "v2");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary
