/*
 * Writes the earlier version's encrypted data and signature files, runs the migration over them
 * and reads the result from the persistence service. With a matching signature the JSON values are
 * copied with their types; without one, only the values listed in the Valstash backup are taken.
 * Finishing either way sets a flag in the persistence service that turns later runs into no-ops.
 * The same secrets serve the writing helper and the migration, so a test decides through the lines
 * and the signature which path is taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/FileContents.h"
#include "Game/Shell/Migration/BeforeOxetDataMigration.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

LegacySaveSecrets TestSecrets() {
  LegacySaveSecrets secrets;
  secrets.keyHex = "009e604a6e419cd6a010ed980eea3d8a";
  // Gives the bytes 0xA0 to 0xAF. The sum is an int, hence the cast back to a byte.
  for (std::uint8_t i = 0; i < 16; ++i) secrets.iv[i] = static_cast<std::uint8_t>(0xA0 + i);
  secrets.salt = "salt-of-the-earlier-version";
  return secrets;
}

// The earlier version's files in the engine's persistent-data folder, the persistence service started.
class LegacySaveMigrationTest : public stavo::testing::EngineTest {
 protected:
  LegacySaveMigrationTest() {
    // The default member initializers below have run before this body, so persistence_ already
    // holds the service that the locator is given.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(persistence_));
  }
  // The locator outlives the fixture, so it has to let go of this test's service before the next
  // test loads its own.
  ~LegacySaveMigrationTest() override { ServiceLocator::Instance().Destroy(); }

  // Signed as the earlier version signed them, unless a signature is given.
  void WriteLegacyFiles(const std::vector<std::string>& lines, std::optional<std::string> signature = std::nullopt) {
    const std::string folder = stavo::Application::persistentDataPath();
    {
      // The block ends the data writer's life before the signature is worked out and written.
      TovelGames::Framework::Core::File::EncryptedLocalWriter data(folder + "/persist", secrets_.keyHex, secrets_.iv);
      for (const std::string& line : lines) data.WriteLine(line);
    }
    if (!signature) {
      // The signature is the MD5 of salt, lines and salt, in upper-case hex. The lines are joined
      // without their line breaks: for the lines `a` and `b` the hashed text is salt + "ab" +
      // salt.
      std::string text = secrets_.salt;
      for (const std::string& line : lines) text += line;
      signature = TovelGames::Framework::Core::Crypto::CryptoExtensions::ToMD5(text + secrets_.salt);
      // The lambda takes an unsigned char because toupper is undefined for negative values other
      // than EOF.
      std::transform(signature->begin(), signature->end(), signature->begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    TovelGames::Framework::Core::File::EncryptedLocalWriter sign(folder + "/persign", secrets_.keyHex, secrets_.iv);
    sign.WriteLine(*signature);
  }
  // Constructing the temporary is what runs the migration; no further call is needed.
  void Migrate() { BeforeOxetDataMigration(persistence_, secrets_); }
  // A missing flag reads as false, the state before the first completed run.
  bool Migrated() { return persistence_->GetBool("beforeOxetDataMigrated", false); }

  LegacySaveSecrets secrets_ = TestSecrets();
  std::shared_ptr<IPersistencyService> persistence_ =
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
};

TEST_F(LegacySaveMigrationTest, ASignedFileIsCopiedWithItsTypesRestoredOnce) {
  // Each line is a whole JSON object in which every value is a string. `NetCfg_KeyData` names
  // further settings without their prefix, separated by `||`; the empty name between
  // `booster_price` and `url` does no harm. Keys that are not known or listed there, such as
  // `unknown_key`, are dropped.
  WriteLegacyFiles({R"({"highscore":"1"})",
                    R"({"gameState":"{\"score\":5}","level_key":"12","key_sndEnabled":"false",)"
                    R"("ads_enabled":"TRUE","highscore":"9876543210","NetCfg_interstitialDelay":"2.5",)"
                    R"("NetCfg_KeyData":"booster_price||||url","NetCfg_booster_price":"300","NetCfg_url":"x",)"
                    R"("unknown_key":"dropped"})"});
  Migrate();
  EXPECT_TRUE(Migrated());
  EXPECT_EQ(persistence_->GetString("gameState", std::nullopt), "{\"score\":5}");
  EXPECT_EQ(persistence_->GetInt("level_key", 0), 12);
  EXPECT_FALSE(persistence_->GetBool("key_sndEnabled", true));
  EXPECT_TRUE(persistence_->GetBool("ads_enabled", false));
  // This value is beyond the range of a 32-bit int, so it also shows that the score is read as a
  // long.
  EXPECT_EQ(persistence_->GetLong("highscore", 0), 9876543210);  // the last line replaces the earlier ones
  EXPECT_FLOAT_EQ(persistence_->GetFloat("NetCfg_interstitialDelay", 0), 2.5f);
  EXPECT_EQ(persistence_->GetInt("NetCfg_booster_price", 0), 300);
  EXPECT_EQ(persistence_->GetString("NetCfg_url", std::nullopt), "x");
  EXPECT_TRUE(persistence_->GetBool("is_old_data_migrated", false));
  EXPECT_FALSE(persistence_->HasKey("unknown_key"));

  // Once migrated, a later run copies nothing.
  WriteLegacyFiles({R"({"level_key":"40"})"});
  // The new files are correctly signed, so only the flag can keep 12 from becoming 40.
  Migrate();
  EXPECT_EQ(persistence_->GetInt("level_key", 0), 12);
}

TEST_F(LegacySaveMigrationTest, WithoutAValidSignatureOnlyTheBackupCopyIsTaken) {
  // The data file itself is readable; the wrong signature alone discards its values, which is why
  // `level_key` stays absent below.
  WriteLegacyFiles({R"({"level_key":"12","experience_key":"3"})"}, "NOT-THE-SIGNATURE");
  stavo::Valstash::SetInt("usingBackup-Persistence", 1);
  // The backup lists its keys in one string, separated by `||`. `missing` has no stored value and
  // is passed over, while the strings "7" and "2" arrive as ints.
  stavo::Valstash::SetString("keys-Persistence", std::string("experience_key||key_language||missing"));
  stavo::Valstash::SetString("experience_key", std::string("7"));
  stavo::Valstash::SetString("key_language", std::string("2"));
  Migrate();
  EXPECT_TRUE(Migrated());
  EXPECT_FALSE(persistence_->HasKey("level_key"));
  EXPECT_EQ(persistence_->GetInt("experience_key", 0), 7);
  EXPECT_EQ(persistence_->GetInt("key_language", 0), 2);
  EXPECT_EQ(persistence_->GetString("keys-Persistence", std::nullopt), "experience_key||key_language||missing");

  BeforeOxetDataMigration(persistence_, secrets_).clearBackup();  // already migrated: the map is empty
  // The default of -1 tells a stored 0 from an entry that is gone.
  EXPECT_EQ(stavo::Valstash::GetInt("usingBackup-Persistence", -1), 0);
  EXPECT_FALSE(stavo::Valstash::HasKey("keys-Persistence"));
}

TEST_F(LegacySaveMigrationTest, ADamagedOrWrongKeyedFileCountsAsUnsigned) {
  WriteLegacyFiles({R"({"level_key":"12"})"});
  // Only the data is overwritten, after the signing; the signature file stays intact. The
  // migration neither throws nor leaves the flag unset, so the damaged file is not read again at a
  // later start.
  stavo::testing::WriteFile(stavo::Application::persistentDataPath() + "/persist", "not base64 at all\n");
  Migrate();
  EXPECT_TRUE(Migrated());
  EXPECT_FALSE(persistence_->HasKey("level_key"));
}

TEST_F(LegacySaveMigrationTest, AnEvenOlderVersionsValuesStopTheMigration) {
  WriteLegacyFiles({R"({"level_key":"12"})"});
  // The presence of this key ends the run before anything is copied. The flag stays unset too, so
  // it does not block a later run.
  stavo::Valstash::SetString("saved.game", std::string("old"));
  Migrate();
  EXPECT_FALSE(Migrated());
  EXPECT_FALSE(persistence_->HasKey("level_key"));
  EXPECT_FALSE(persistence_->HasKey("is_old_data_migrated"));
}

// Each bad value is left out with a warning naming its key only; the rest is copied and the flag
// is set, so the next start does not meet the bad value again.
TEST_F(LegacySaveMigrationTest, AnUnparsableValueIsLeftOutAndTheRestIsMigrated) {
  struct Case {
    const char* key;
    const char* type;
  };
  for (const Case& c : {Case{"level_key", "an int"}, Case{"key_sndEnabled", "a bool"}, Case{"highscore", "a long"},
                        Case{"NetCfg_interstitialDelay", "a float"}}) {
    SCOPED_TRACE(c.key);
    // Also removes the flag set by the previous case, without which Migrate would copy nothing.
    persistence_->DeleteAll();
    // Good values stand on both sides of the bad one, so stopping at it would show.
    WriteLegacyFiles({std::string(R"({"gameState":"kept",")") + c.key + R"(":"secret-bad-value","game_id":"3"})"});
    stavo::ConsoleCapture console;
    Migrate();
    EXPECT_TRUE(Migrated());
    EXPECT_FALSE(persistence_->HasKey(c.key));
    EXPECT_EQ(persistence_->GetString("gameState", std::nullopt), "kept");
    EXPECT_EQ(persistence_->GetInt("game_id", 0), 3);
    EXPECT_THAT(console.Texts(), Contains(std::string("[BeforeOxetDataMigration] The saved value of \"") + c.key +
                                          "\" is not " + c.type + "; it is left out."));
    // Saved values must not reach the console, neither the bad one nor one that was copied.
    EXPECT_THAT(console.Texts(), Each(AllOf(Not(HasSubstr("secret-bad-value")), Not(HasSubstr("kept")))));
  }
}

}  // namespace
}  // namespace Plovix::Shell
