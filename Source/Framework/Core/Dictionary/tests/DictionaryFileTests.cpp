#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/Dictionary/tests/DictionaryFileTestSupport.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using stavo::Valstash;
using stavo::testing::WriteFile;

class DictionaryFileBasicsTest : public Testing::DictionaryFileTest {};

std::string Line(std::string_view text) {
  const DictionaryFileSettings settings = DictionaryFileSettings::Default();
  return Crypto::RecordCipher(settings.encryptionKey, settings.encryptionIv).Encrypt(text) + "\n";
}

TEST_F(DictionaryFileBasicsTest, AFreshInstallStartsEmptyAndTheFirstWriteLeavesOnlyThePair) {
  stavo::ConsoleCapture console;
  const auto file = Open();
  EXPECT_FALSE(file->HasKey("a"));
  EXPECT_EQ(file->GetInt("a", 7), 7);
  EXPECT_THAT(console.Texts(), ElementsAre("[Persistence: " + DataFile().string() + "] Failed."));
  EXPECT_THAT(FileNames(), IsEmpty()) << "reads never touch the files";

  file->Write();
  EXPECT_THAT(FileNames(), ElementsAre("gameConfig", "gameConfig.signature"));
}

TEST_F(DictionaryFileBasicsTest, WrittenValuesLoadBackWithTheirTextForms) {
  {
    const auto file = Open();
    file->SetString("name", "Zoë \"quoted\"", false);
    file->SetInt("int", -42, false);
    file->SetLong("long", 9'000'000'000, false);
    file->SetFloat("float", 0.1F, false);
    file->SetBool("bool", true, false);
    file->SetString("blank", " ", true);
  }
  stavo::ConsoleCapture console;
  const auto file = Open();
  EXPECT_THAT(console.Texts(), ElementsAre("[Persistence: " + DataFile().string() + "] Successfully restored."));
  EXPECT_EQ(file->GetString("name", ""), "Zoë \"quoted\"");
  EXPECT_EQ(file->GetInt("int", 0), -42);
  EXPECT_EQ(file->GetLong("long", 0), 9'000'000'000);
  EXPECT_EQ(file->GetFloat("float", 0), 0.1F);
  EXPECT_EQ(file->GetString("bool", ""), "True");
  EXPECT_TRUE(file->GetBool("bool", false));
  EXPECT_EQ(file->GetString("blank", ""), " ");
}

TEST_F(DictionaryFileBasicsTest, RemoveWritesAtOnce) {
  Open()->SetString("a", "1", true);
  Open()->Remove("a");
  EXPECT_FALSE(Open()->HasKey("a"));
}

TEST_F(DictionaryFileBasicsTest, AWriteOfTheMapTheSettledFilesHoldLeavesThemAlone) {
  Open()->SetString("a", "1", true);
  std::vector<WriteStep> steps;
  DictionaryFileSettings settings = DictionaryFileSettings::Default();
  settings.beforeWriteStep = [&steps](WriteStep step) { steps.push_back(step); };
  const auto file = Open(settings);
  file->Write();
  file->SetString("a", "1", true);
  EXPECT_THAT(steps, IsEmpty()) << "the files were read with this map";
  file->SetString("a", "2", true);
  EXPECT_THAT(steps, Contains(WriteStep::ReplaceSignature));
  steps.clear();
  file->Write();
  EXPECT_THAT(steps, IsEmpty()) << "the files were written with this map";

  struct Case {
    const char* what;
    std::function<void()> disturb;
  };
  for (const Case& test : {Case{"a write cut short", [] { WriteFile(DataFile().string() + ".tmp", "cut short"); }},
                           Case{"a file gone", [] { std::filesystem::remove(SignatureFile()); }}}) {
    test.disturb();
    steps.clear();
    file->Write();
    EXPECT_THAT(steps, Contains(WriteStep::ReplaceSignature)) << test.what;
    EXPECT_THAT(FileNames(), ElementsAre("gameConfig", "gameConfig.signature")) << test.what;
  }
  EXPECT_EQ(Open()->GetString("a", ""), "2");
}

TEST_F(DictionaryFileBasicsTest, ATypedGetOfAnotherFormIsAFormatError) {
  const auto file = Open();
  file->SetString("text", "abc", false);
  EXPECT_THROW(file->GetInt("text", 0), sys::FormatException);
  EXPECT_THROW(file->GetLong("text", 0), sys::FormatException);
  EXPECT_THROW(file->GetFloat("text", 0), sys::FormatException);
  EXPECT_THROW(file->GetBool("text", false), sys::FormatException);
}

TEST_F(DictionaryFileBasicsTest, TextThatIsNotUtf8IsRefusedBeforeItReachesTheMap) {
  const auto file = Open();
  EXPECT_THROW(file->SetString("a", "\xff", true), sys::ArgumentException);
  EXPECT_THROW(file->SetString("\xc3", "1", true), sys::ArgumentException);
  EXPECT_FALSE(file->HasKey("a"));
  EXPECT_FALSE(file->UsingBackup());
}

TEST_F(DictionaryFileBasicsTest, TheLastDataLineWinsWhenTheSignatureCoversEveryLine) {
  const std::string salt = Crypto::CryptoExtensions::ToMD5("gameConfig");
  const std::string first = R"({"a":"1","b":"2"})";
  const std::string second = R"({"a":"3"})";
  WriteFile(DataFile(), Line(first) + Line(second));
  WriteFile(SignatureFile(), Line(Crypto::CryptoExtensions::ToMD5(salt + first + second + salt)));
  const auto file = Open();
  EXPECT_EQ(Contents(*file, {"a", "b"}), (TextMap{{"a", "3"}}));
}

TEST_F(DictionaryFileBasicsTest, SignatureAndSaltNamesAreHonoured) {
  {
    DictionaryFile file("custom", "custom.sig", "pepper");
    file.SetString("a", "1", true);
  }
  EXPECT_TRUE(std::filesystem::exists(Folder() / "custom.sig"));
  EXPECT_TRUE(DictionaryFile("custom", "custom.sig", "pepper").HasKey("a"));
  EXPECT_FALSE(DictionaryFile("custom", "custom.sig", "salt").HasKey("a")) << "another salt does not verify";
}

TEST_F(DictionaryFileBasicsTest, DataThatIsNotAnObjectOfTextsIsRejected) {
  const std::string salt = Crypto::CryptoExtensions::ToMD5("gameConfig");
  for (const std::string data : {R"([["a","1"]])", R"({"a":1})", "not json"}) {
    WriteFile(DataFile(), Line(data));
    WriteFile(SignatureFile(), Line(Crypto::CryptoExtensions::ToMD5(salt + data + salt)));
    stavo::ConsoleCapture console;
    EXPECT_FALSE(Open()->HasKey("a")) << data;
    EXPECT_THAT(console.Texts(), Contains(HasSubstr("Error reading."))) << data;
    EXPECT_THAT(console.Texts(), Each(Not(HasSubstr("\"a\"")))) << "the map is never logged";
  }
}

TEST_F(DictionaryFileBasicsTest, ReadsAndWritesFromSeveralThreadsStayConsistent) {
  const auto file = Open();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&file, t] {
      for (int i = 0; i < 20; ++i) {
        file->SetInt("k" + std::to_string(t), i, i % 5 == 0);
        static_cast<void>(file->GetString("k0", ""));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  file->Write();
  EXPECT_EQ(Open()->GetInt("k3", 0), 19);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary
