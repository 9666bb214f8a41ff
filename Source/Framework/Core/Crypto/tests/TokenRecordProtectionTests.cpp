#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

namespace fs = std::filesystem;

// Restores the process's file-creation mask at the end of the test.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

// A file planted where a fixed temporary name would be written through, linked to one its planter
// reads, and a permissive file-creation mask: the key must reach neither, and the key file is the
// owner's alone.
TEST(TokenRecordProtectionTest, KeyFileIsPrivateFromItsCreationAndNeverWrittenThroughAPlantedFile) {
  const stavo::testing::TemporaryFolder folder;
  const fs::path planted = folder / "readable";
  stavo::testing::WriteFile(planted, "");
  fs::permissions(planted, fs::perms::all);
  fs::create_hard_link(planted, folder / "pavix_token.key.tmp");
  const ScopedUmask permissive(0);

  TokenRecordProtection protection(folder.Path());
  const std::string stored = protection.Protect("record");

  EXPECT_EQ(stavo::testing::ReadFile(planted), "");
  EXPECT_EQ(fs::status(folder / "pavix_token.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(stavo::testing::ReadFile(folder / "pavix_token.key").size(), 65U);
  EXPECT_EQ(TokenRecordProtection(folder.Path()).Unprotect(stored), "record");
}

// The tag binds the record to this install's key: another instance over the same key file accepts it,
// an edited record or a key of another install does not.
TEST(TokenRecordProtectionTest, TagsVerifyOnlyTheRecordUnderTheSameKey) {
  const stavo::testing::TemporaryFolder folder;
  const stavo::testing::TemporaryFolder otherInstall;
  const std::string tag = TokenRecordProtection(folder.Path()).Tag(R"({"allowed":false})");

  EXPECT_EQ(tag.size(), 64U);
  EXPECT_TRUE(TokenRecordProtection(folder.Path()).Verify(R"({"allowed":false})", tag));
  EXPECT_FALSE(TokenRecordProtection(folder.Path()).Verify(R"({"allowed":true})", tag));
  EXPECT_FALSE(TokenRecordProtection(folder.Path()).Verify(R"({"allowed":false})", ""));
  EXPECT_FALSE(TokenRecordProtection(otherInstall.Path()).Verify(R"({"allowed":false})", tag));
}

// A folder where the key file belongs cannot be replaced by the key (root included): the calls that need
// the key throw, and no record is protected under a key that no file holds.
TEST(TokenRecordProtectionTest, AKeyThatCannotBeSavedIsNeverUsed) {
  const stavo::testing::TemporaryFolder folder;
  fs::create_directory(folder / "pavix_token.key");
  TokenRecordProtection protection(folder.Path());
  EXPECT_ANY_THROW(protection.Tag("record"));
  EXPECT_ANY_THROW(protection.Protect("record"));

  fs::remove(folder / "pavix_token.key");
  const std::string tag = protection.Tag("record");
  EXPECT_TRUE(TokenRecordProtection(folder.Path()).Verify("record", tag)) << "the key in use is the saved one";
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Crypto
