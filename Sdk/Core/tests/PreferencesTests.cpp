/*
 * Pins down the contract of three preference stores: the in-memory one, the base class's fallbacks
 * for doubles and booleans, and the engine-backed StavoPreferences. The in-memory and base tests
 * need no engine, while the StavoPreferences ones run on a fixture that can restart the host,
 * which shows what was really saved. Several of them also read or write Valstash directly, past
 * the preferences object, to fix the stored form of a value and the reach of a deletion. Log text
 * counts as part of the contract, so a capture has to be alive before the calls whose messages are
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "PreconditionFailures.h"
#include "QLogCapture.h"
#include "Sdk/Core/Preferences/InMemoryPreferences.h"
#include "Sdk/Core/Preferences/StavoPreferences.h"

namespace Qalvi::Core::PreferencesTests {

// Implements only what the base leaves abstract, over an in-memory store's integers and singles.
class IntsAndFloatsOnly : public Util::PreferencesBase {
 public:
  using PreferencesBase::GetDouble;
  using PreferencesBase::GetInt;

  // Doubles and booleans get no override here, so those calls run the base's own versions, which
  // come back to this class through the single and integer methods below.
  bool IsChanged() const override { return store_.IsChanged(); }
  std::int32_t GetInt(std::string_view key, std::int32_t defaultVal) override { return store_.GetInt(key, defaultVal); }
  float GetFloat(std::string_view key, float defaultVal) override { return store_.GetFloat(key, defaultVal); }
  std::string GetString(std::string_view key, const std::string& defaultVal) override {
    return store_.GetString(key, defaultVal);
  }
  std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override {
    return store_.GetLong(key, defaultVal);
  }
  void SetInt(std::string_view key, std::int32_t val) override { store_.SetInt(key, val); }
  void SetFloat(std::string_view key, float val) override { store_.SetFloat(key, val); }
  void SetString(std::string_view key, const std::string& val) override { store_.SetString(key, val); }
  void SetLong(std::string_view key, std::int64_t val) override { store_.SetLong(key, val); }
  bool HasKey(std::string_view key) override { return store_.HasKey(key); }
  void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
  void DeleteAll() override { store_.DeleteAll(); }
  void Save() override { store_.Save(); }

  // Holds what the base's fallbacks finally write, so a double ends up here as a single and a
  // boolean as an integer.
  Util::InMemoryPreferences store_;
};

namespace {

using StavoUtil::StavoPreferences;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PreconditionFailures;
using testing::QLogCapture;
using ::testing::SizeIs;
using Util::InMemoryPreferences;

// Keeps the order of logging and matches the level exactly, so a check on warnings doesn't see
// errors.
std::vector<std::string> Messages(const QLogCapture& capture, QLogger::LogLevel level) {
  std::vector<std::string> messages;
  for (const auto& record : capture.Records()) {
    if (record.level == level) messages.push_back(record.message);
  }
  return messages;
}

TEST(InMemoryPreferences, AKeyHoldsOneValueOfOneKind) {
  InMemoryPreferences preferences;
  preferences.SetInt("a", 5);
  // The second set replaces the kind along with the value: "a" is now text, and the 5 can no
  // longer be read.
  preferences.SetString("a", "x");
  EXPECT_EQ(preferences.GetInt("a"), 0);
  // A key of another kind answers with the caller's default, just as an absent key does, although
  // HasKey still says true.
  EXPECT_EQ(preferences.GetInt("a", 9), 9);
  EXPECT_EQ(preferences.GetString("a"), "x");
  EXPECT_TRUE(preferences.HasKey("a"));

  preferences.SetLong("big", 1ll << 60);
  preferences.SetDouble("d", 0.1);
  preferences.SetBool("b", true);
  preferences.SetFloat("f", 1.5f);
  EXPECT_EQ(preferences.GetLong("big"), 1ll << 60);
  // Exact equality holds only if the store keeps full double precision; a trip through a single
  // would give about 0.1000000015.
  EXPECT_EQ(preferences.GetDouble("d"), 0.1);
  EXPECT_TRUE(preferences.GetBool("b"));
  EXPECT_EQ(preferences.GetFloat("f"), 1.5f);
  // The base's fallback differs: there a boolean is stored as an integer and GetInt would give 1.
  EXPECT_EQ(preferences.GetInt("b"), 0) << "a boolean is not an integer here";

  EXPECT_EQ(preferences.GetString("absent"), "");
  EXPECT_EQ(preferences.GetString("absent", "fallback"), "fallback");
  EXPECT_FALSE(preferences.HasKey("absent"));
}

TEST(InMemoryPreferences, EverySetAndDeleteMarksChangedUntilSave) {
  InMemoryPreferences preferences;
  EXPECT_FALSE(preferences.IsChanged());
  // The key doesn't exist, so nothing is removed, yet the store still counts as changed.
  preferences.DeleteKey("absent");
  EXPECT_TRUE(preferences.IsChanged());
  preferences.Save();
  EXPECT_FALSE(preferences.IsChanged());

  preferences.SetInt("a", 1);
  preferences.SetBool("b", true);
  EXPECT_TRUE(preferences.IsChanged());
  // Clears the flag first, so that the change seen below can come only from DeleteAll.
  preferences.Save();
  preferences.DeleteAll();
  EXPECT_TRUE(preferences.IsChanged());
  EXPECT_FALSE(preferences.HasKey("a"));
  EXPECT_FALSE(preferences.HasKey("b"));
}

TEST(PreferencesBase, DoublesGoThroughSinglesAndBooleansThroughIntegersWithAWarningEachCall) {
  // Must be alive before the first fallback call, since the check at the end expects the setters'
  // warnings too.
  QLogCapture capture;
  IntsAndFloatsOnly preferences;
  preferences.SetDouble("d", 0.1);
  preferences.SetBool("b", true);
  // 0.1 becomes the nearest single on the way in and is widened on the way out, so the expected
  // value is about 0.1000000015 and not 0.1.
  EXPECT_EQ(preferences.GetDouble("d"), static_cast<double>(0.1f)) << "narrowed to single";
  // 2.5 is exact in single precision, so the default comes back unchanged even if it is narrowed
  // on the way.
  EXPECT_EQ(preferences.GetDouble("absent", 2.5), 2.5);
  EXPECT_TRUE(preferences.GetBool("b"));
  EXPECT_EQ(preferences.GetInt("b"), 1);
  EXPECT_TRUE(preferences.GetBool("absent", true));

  const std::string type = "Qalvi.Core.PreferencesTests.IntsAndFloatsOnly";
  // Six fallback calls give six warnings in call order, with repeats kept: two setters, two
  // GetDouble, two GetBool. The GetInt call between them adds none because the class implements
  // it.
  EXPECT_THAT(Messages(capture, QLogger::LogLevel::Warn),
              ElementsAre(type + ": please implement SetDouble(string key, double val) method.",
                          type + ": please implement SetBool(string key, bool val) method.",
                          type + ": please implement GetDouble(string key, double defaultVal) method.",
                          type + ": please implement GetDouble(string key, double defaultVal) method.",
                          type + ": please implement GetBool(string key, bool defaultVal = false) method.",
                          type + ": please implement GetBool(string key, bool defaultVal = false) method."));
}

class StavoPreferencesTest : public stavo::testing::EngineTest {};

TEST_F(StavoPreferencesTest, EveryKindSurvivesARestartInItsBindingStoredForm) {
  // 2^53 + 1 is the smallest positive integer that a double can't hold. If longs were stored as
  // doubles, 9007199254740993 would come back as 9007199254740992.
  const std::int64_t beyondSingles = (1ll << 53) + 1;
  {
    // The inner scope ends this object before the host restarts, so nothing it holds in memory can
    // answer the reads further down.
    StavoPreferences preferences;
    preferences.SetInt("int", -7);
    preferences.SetFloat("float", 0.25f);
    preferences.SetString("text", "héllo");
    preferences.SetLong("long", beyondSingles);
    preferences.SetLong("negative", -42);
    preferences.SetDouble("double", 0.1);
    preferences.SetDouble("huge", 1e300);
    preferences.SetBool("flag", true);
    EXPECT_TRUE(preferences.IsChanged());
    preferences.Save();
    EXPECT_FALSE(preferences.IsChanged());
  }
  StartHost(Config());  // a new engine reads the saved store

  // Reads the store directly to fix the saved form: longs and doubles are text and a boolean is
  // the integer 1. Changing any of these forms would make values that are already saved
  // unreadable.
  EXPECT_EQ(stavo::Valstash::GetString("long"), "9007199254740993");
  EXPECT_EQ(stavo::Valstash::GetString("negative"), "-42");
  EXPECT_EQ(stavo::Valstash::GetString("double"), "0.1");
  EXPECT_EQ(stavo::Valstash::GetString("huge"), "1E+300");
  EXPECT_EQ(stavo::Valstash::GetInt("flag"), 1);

  StavoPreferences preferences;
  // The changed flag belongs to unsaved work, so a new object over a filled store starts out
  // unchanged.
  EXPECT_FALSE(preferences.IsChanged());
  EXPECT_EQ(preferences.GetInt("int"), -7);
  EXPECT_EQ(preferences.GetFloat("float"), 0.25f);
  EXPECT_EQ(preferences.GetString("text"), "héllo");
  EXPECT_EQ(preferences.GetLong("long"), beyondSingles);
  EXPECT_EQ(preferences.GetLong("negative"), -42);
  EXPECT_EQ(preferences.GetDouble("double"), 0.1);
  EXPECT_EQ(preferences.GetDouble("huge"), 1e300);
  EXPECT_TRUE(preferences.GetBool("flag"));
  EXPECT_TRUE(preferences.HasKey("long"));

  // Deletion takes effect for reads at once, without a Save, and leaves the flag set.
  preferences.DeleteKey("long");
  EXPECT_FALSE(preferences.HasKey("long"));
  EXPECT_EQ(preferences.GetLong("long", 3), 3);
  EXPECT_TRUE(preferences.IsChanged());
}

TEST_F(StavoPreferencesTest, UnreadableNumberTextAnswersTheDefault) {
  QLogCapture capture;
  StavoPreferences preferences;
  // Not a number, and also shaped like a format placeholder, which would garble the log line if
  // the text were used as a format string.
  preferences.SetString("word", "{0}abc");
  // Twenty digits, well above the largest 64-bit value 9223372036854775807, so it is a valid
  // number that overflows.
  preferences.SetString("tooBig", "99999999999999999999");

  EXPECT_EQ(preferences.GetLong("word", 7), 7);
  EXPECT_EQ(preferences.GetDouble("word", 7), 7.0);
  EXPECT_EQ(preferences.GetLong("tooBig", 8), 8);
  // An absent key gives the default without an error; only text that is present and can't be read
  // as a long is logged.
  EXPECT_EQ(preferences.GetLong("absent", 9), 9);
  EXPECT_EQ(preferences.GetDouble("absent", 0.3), 0.3);

  // Only two of the five reads log: "word" read as a long comes first, then "tooBig".
  const auto errors = Messages(capture, QLogger::LogLevel::Error);
  ASSERT_THAT(errors, SizeIs(2)) << "the double's failure is silent";
  EXPECT_THAT(errors[0], ::testing::StartsWith("FormatException: "));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("'{0}abc'")) << "the stored text is not read as a format";
  EXPECT_THAT(errors[0], ::testing::HasSubstr(". Stack trace: "));
  EXPECT_THAT(errors[1], ::testing::StartsWith("OverflowException: "));
}

TEST_F(StavoPreferencesTest, AnEmptyKeyFailsItsPreconditionAndTouchesNothing) {
  PreconditionFailures failures;
  StavoPreferences preferences;
  preferences.SetInt("", 1);
  preferences.SetString("", "x");
  preferences.SetLong("", 2);
  preferences.SetDouble("", 3);
  preferences.SetBool("", true);
  preferences.DeleteKey("");
  // The setters and DeleteKey gave up before marking a change, so a rejected call never asks for a
  // Save.
  EXPECT_FALSE(preferences.IsChanged());
  EXPECT_FALSE(stavo::Valstash::HasKey(""));

  EXPECT_EQ(preferences.GetInt("", 4), 4);
  EXPECT_EQ(preferences.GetFloat("", 5), 5.0f);
  EXPECT_EQ(preferences.GetString("", "six"), "six");
  EXPECT_EQ(preferences.GetLong("", 7), 7);
  EXPECT_EQ(preferences.GetDouble("", 8), 8.0);
  // The default is true here because a plain false couldn't be told from a failed lookup that
  // ignored the default.
  EXPECT_TRUE(preferences.GetBool("", true));
  EXPECT_FALSE(preferences.HasKey(""));
  // Six writing calls and seven reading ones, each reporting exactly once. A method that checked
  // the key and then passed it to another checking method would raise the count.
  EXPECT_THAT(failures.Texts(), SizeIs(13));
  EXPECT_EQ(failures.Texts()[0],
            "Precondition Failed! String is null or empty when it's supposed to be not null or empty.");
}

TEST_F(StavoPreferencesTest, DeleteAllWipesTheWholeStore) {
  // Written past the preferences object, to stand for a key that other code keeps in the same
  // store.
  stavo::Valstash::SetInt("someone else's", 1);
  StavoPreferences preferences;
  preferences.SetInt("mine", 2);
  // Saving clears the flag, so the change seen after DeleteAll is its own.
  preferences.Save();
  preferences.DeleteAll();
  EXPECT_TRUE(preferences.IsChanged());
  // DeleteAll isn't limited to keys set through preferences: whatever shares the Valstash is lost
  // with them.
  EXPECT_FALSE(stavo::Valstash::HasKey("someone else's"));
  EXPECT_FALSE(preferences.HasKey("mine"));
}

}  // namespace
}  // namespace Qalvi::Core::PreferencesTests
