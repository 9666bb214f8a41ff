/*
 * Exercises the signed and encrypted key-value store through real files in a temporary folder. A
 * store loads its map when opened, setters change the map in memory, and a flush writes a data
 * file and a signature file by way of ".tmp" copies that are renamed into place. Most cases write
 * with one store, alter or inspect the files, then open a second store to see what a restart would
 * find. The last test covers the MD5 helper that the signature is built on.
 */
#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/MD5Tool.h"
#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File {
namespace {

namespace fs = std::filesystem;
using stavo::testing::ReadFile;
using stavo::testing::WriteFile;

// Counts line feeds, so a last line without one would not be counted.
std::size_t LineCount(const fs::path& file) {
  const std::string content = ReadFile(file);
  return static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n'));
}

class DictionaryFileTest : public ::testing::Test {
 protected:
  fs::path Data() const { return folder_ / "tovel_analytics_store"; }
  fs::path Signature() const { return folder_ / "tovel_analytics_store.signature"; }
  // Each call builds a new store over the same folder, which stands in for a restart of the
  // program.
  std::unique_ptr<DictionaryFile> Open() const { return Testing::OpenStore(folder_); }

  stavo::testing::TemporaryFolder folder_;
};

TEST_F(DictionaryFileTest, AFreshInstallStartsEmptyAndTheFirstWriteLeavesOneEncryptedLineInEachFile) {
  // The capture must exist before the store is opened, because the messages come from the load.
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create<DictionaryFile>()});
  const auto store = Open();
  EXPECT_FALSE(store->HasKey("installSent"));
  EXPECT_EQ(logs.Of(stavo::LogType::Warning),
            (std::vector<std::string>{"[Analytics] Dictionary file cannot be opened: " + Data().string()}));
  EXPECT_EQ(logs.Plain(), (std::vector<std::string>{"[Analytics] Loading file " + Data().string() + " failed."}));

  store->SetBool("installSent", true, true);
  // The renames may still be outstanding when the setter returns, so the files can be inspected
  // only after this wait.
  store->WaitUntilWritten();
  EXPECT_EQ(LineCount(Data()), 1U);
  EXPECT_EQ(LineCount(Signature()), 1U);
  EXPECT_EQ(ReadFile(Data()).find("installSent"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ / "tovel_analytics_store.tmp"));
  EXPECT_EQ(Open()->GetString("installSent", ""), "True");
}

TEST_F(DictionaryFileTest, TypedValuesReadBackAndABadTextFailsTheTypedRead) {
  {
    // The inner scope destroys the writing store before the next one opens. Only the last setter
    // asks for a flush, and that flush carries the three earlier values too.
    const auto store = Open();
    store->SetLong("long", -9'000'000'000LL, false);
    store->SetInt("int", 42, false);
    store->SetFloat("float", 0.1F, false);
    store->SetString("text", "caf\xC3\xA9 \"quoted\"", true);
  }
  const auto store = Open();
  EXPECT_EQ(store->GetLong("long", 0), -9'000'000'000LL);
  EXPECT_EQ(store->GetInt("int", 0), 42);
  EXPECT_EQ(store->GetFloat("float", 0), 0.1F);
  EXPECT_EQ(store->GetString("text", ""), "caf\xC3\xA9 \"quoted\"");
  EXPECT_EQ(store->GetLong("absent", 7), 7);
  // A key that exists but does not parse throws instead of giving the default; the default is for
  // absent keys, as with "absent" and 7 above.
  EXPECT_THROW(store->GetLong("text", 0), sys::FormatException);
  EXPECT_THROW(store->GetBool("int", false), sys::FormatException);
}

TEST_F(DictionaryFileTest, AValueNotFlushedIsLostUntilTheNextWrite) {
  {
    const auto store = Open();
    store->SetString("first", "1", false);
  }
  // The store was destroyed without a flush, which does not save pending values.
  EXPECT_FALSE(Open()->HasKey("first"));
  {
    const auto store = Open();
    store->SetString("first", "1", false);
    store->SetString("second", "2", true);
  }
  // The flush of "second" writes the whole map, so "first" goes to disk with it although its own
  // setter asked for no flush.
  EXPECT_TRUE(Open()->HasKey("first"));
}

// Each damage breaks the pair in another way: one changed character, a missing signature, a
// signature file holding the data text, data that is not base64, and empty data.
TEST_F(DictionaryFileTest, DamagedOrUnsignedFilesStartAnEmptyStoreWithoutThrowing) {
  const std::vector<std::function<void()>> damages = {
      [this] {
        std::string data = ReadFile(Data());
        // An 'A' becomes 'B' and anything else becomes 'A', so the text is certain to change while
        // its length stays the same.
        data[data.size() / 2] = data[data.size() / 2] == 'A' ? 'B' : 'A';
        WriteFile(Data(), data);
      },
      [this] { fs::remove(Signature()); },
      [this] { WriteFile(Signature(), ReadFile(Data())); },
      [this] { WriteFile(Data(), "not base64 at all\n"); },
      [this] { WriteFile(Data(), ""); },
  };
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // Every round first writes a good pair again, which also shows that a store that started empty
    // can still save. The temporary store is gone by the end of this statement, before the damage
    // is done.
    Open()->SetBool("installSent", true, true);
    damages[i]();
    EXPECT_FALSE(Open()->HasKey("installSent")) << "damage " << i;
  }
}

TEST_F(DictionaryFileTest, OfSeveralSignedDataLinesTheLastMapCounts) {
  const AnalyticsCipher& cipher = AnalyticsCipher::Default();
  Core::Crypto::RecordCipher record(cipher.HexKey, cipher.IV);
  const std::string salt = MD5Tool::CalculateMD5Hash("tovel_analytics_store");
  const std::string first = R"({"installSent":"True"})";
  const std::string second = R"({"lastSessionIndex":"4"})";
  WriteFile(Data(), record.Encrypt(first) + "\n" + record.Encrypt(second) + "\n");
  // The signature is the encrypted MD5 of salt, all plain lines joined without line breaks, and
  // salt again, where the salt is the MD5 of the file name. Both lines must be in it, even though
  // only the second one supplies values.
  WriteFile(Signature(), record.Encrypt(MD5Tool::CalculateMD5Hash(salt + first + second + salt)) + "\n");

  const auto store = Open();
  // The maps are not merged: a key found only in the first line is gone.
  EXPECT_FALSE(store->HasKey("installSent"));
  EXPECT_EQ(store->GetLong("lastSessionIndex", 0), 4);
}

TEST_F(DictionaryFileTest, RemovingAnAbsentKeyStillRewritesBothFiles) {
  Open()->SetString("kept", "1", true);
  fs::remove(Data());
  fs::remove(Signature());
  const auto store = Testing::OpenStore(folder_);
  // This value is not flushed, so it can reach the disk only if Remove writes the whole map
  // although its key is absent.
  store->SetString("kept", "1", false);
  store->Remove("absent");
  store->WaitUntilWritten();
  EXPECT_TRUE(fs::exists(Data()));
  EXPECT_TRUE(fs::exists(Signature()));
  EXPECT_EQ(Open()->GetString("kept", ""), "1");
}

TEST_F(DictionaryFileTest, AWriteThatKeptOnlyOneOfItsTwoRenamesIsCompletedAtTheNextLoad) {
  struct Case {
    const char* story;
    const char* renamed;  // the file whose new version is in place
    const char* copied;   // the file whose new version is still its ".tmp" copy
  };
  // Killed between the renames, the data file's comes first; both wait for one flush of the folder, so a
  // power loss may keep the signature's alone.
  for (const Case& c : {Case{"killed between the renames", "tovel_analytics_store", "tovel_analytics_store.signature"},
                        Case{"the signature's rename alone outlasted a power loss", "tovel_analytics_store.signature",
                             "tovel_analytics_store"}}) {
    SCOPED_TRACE(c.story);
    const stavo::testing::TemporaryFolder older;
    const stavo::testing::TemporaryFolder newer;
    Testing::OpenStore(older)->SetString("lastSessionIndex", "1", true);
    Testing::OpenStore(newer)->SetString("lastSessionIndex", "2", true);
    // The older folder now mixes versions: in the first case it holds data "2" beside the
    // signature for "1", with the signature for "2" waiting as ".tmp". Only the renamed file
    // together with that copy makes a matching pair.
    fs::copy_file(newer / c.renamed, older / c.renamed, fs::copy_options::overwrite_existing);
    fs::copy_file(newer / c.copied, older / (std::string(c.copied) + ".tmp"));

    EXPECT_EQ(Testing::OpenStore(older)->GetLong("lastSessionIndex", 0), 2);
    EXPECT_FALSE(fs::exists(older / (std::string(c.copied) + ".tmp")));
    // The copy is gone by now, so this second load proves that the repair reached the final files
    // and not just the memory of the first store.
    EXPECT_EQ(Testing::OpenStore(older)->GetLong("lastSessionIndex", 0), 2);
  }
}

// A write returns once both copies are written; a process killed before they are renamed keeps it.
TEST_F(DictionaryFileTest, AWriteWhoseCopiesWereNotRenamedYetIsTheOneTheNextLoadTakes) {
  const stavo::testing::TemporaryFolder older;
  const stavo::testing::TemporaryFolder newer;
  Testing::OpenStore(older)->SetString("lastSessionIndex", "1", true);
  Testing::OpenStore(newer)->SetString("lastSessionIndex", "2", true);
  for (const char* name : {"tovel_analytics_store", "tovel_analytics_store.signature"}) {
    // The final names still hold a valid pair for "1", so the load has to prefer the complete pair
    // of copies over files that are sound themselves.
    fs::copy_file(newer / name, older / (std::string(name) + ".tmp"));
  }

  EXPECT_EQ(Testing::OpenStore(older)->GetLong("lastSessionIndex", 0), 2);
  EXPECT_FALSE(fs::exists(older / "tovel_analytics_store.tmp"));
  EXPECT_FALSE(fs::exists(older / "tovel_analytics_store.signature.tmp"));
  EXPECT_EQ(Testing::OpenStore(older)->GetLong("lastSessionIndex", 0), 2);
}

TEST_F(DictionaryFileTest, AFailedWriteKeepsThePreviousFilesAndTheMapInMemory) {
  const auto store = Open();
  store->SetString("a", "1", true);
  store->WaitUntilWritten();
  // A directory under the copy's name makes creating that file fail, whatever the user's
  // permissions are.
  fs::create_directory(folder_ / "tovel_analytics_store.tmp");  // the data copy cannot be created
  Core::Testing::LogCapture logs;
  store->SetString("a", "2", true);
  // The failure is logged, not thrown, and memory keeps the new value while the disk keeps the old
  // one.
  EXPECT_EQ(store->GetString("a", ""), "2");
  EXPECT_FALSE(logs.Errors().empty());
  fs::remove(folder_ / "tovel_analytics_store.tmp");
  EXPECT_EQ(Open()->GetString("a", ""), "1");
}

TEST(MD5ToolTest, DigestsAsciiBytesInUpperCaseWithNonAsciiCharactersAsQuestionMarks) {
  EXPECT_EQ(MD5Tool::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MD5Tool::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The accented letter takes two bytes in UTF-8 but becomes a single question mark; the four-byte
  // character below does too. Replacement goes by character, not by byte.
  EXPECT_EQ(MD5Tool::CalculateMD5Hash("caf\xC3\xA9!"), MD5Tool::CalculateMD5Hash("caf?!"));
  EXPECT_EQ(MD5Tool::CalculateMD5Hash("\xF0\x9F\x98\x80"), MD5Tool::CalculateMD5Hash("?"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK::Libraries::File
