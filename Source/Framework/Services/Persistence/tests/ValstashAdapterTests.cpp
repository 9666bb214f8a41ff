/*
 * Checks ValstashAdapter against the static Valstash store: values go in through the adapter and
 * are read back both through it and straight from the store, so the stored form is pinned as well
 * as the answer. The fixtures share one pattern: a fresh engine, a console capture, then an
 * adapter in native or text-only mode. The adapter remembers which kind each key was first used
 * with, and much of what is checked follows from that record living in the adapter while the
 * values live in the store. Log lines are part of the expected behavior, so console contents are
 * compared too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/Valstash.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/tests/PersistenceTestSupport.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using stavo::Valstash;
using Testing::EngineInFolder;
using Testing::LinesContaining;

// The closing space belongs to the prefix, because message texts are appended to it directly.
constexpr std::string_view kCategory = "[TovelGames.Framework.Services.Persistence.Adapters.ValstashAdapter] ";

// Builds the expected stored form of a long: the decimal digits, the type name and the library
// name, joined by "#T#". For 42 that gives "42#T#System.Int64#T#mscorlib, ...".
std::string LongText(std::int64_t value) {
  return std::to_string(value) +
         "#T#System.Int64#T#mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

// The key is fixed as 'k', so a test that compares with this message has to cause its clash on a
// key of that name.
std::string ClashMessage(std::string_view registered, std::string_view attempted) {
  return std::string(kCategory) + "[Database] Key 'k' has used as '" + std::string(registered) +
         "'. But now tried to as '" + std::string(attempted) + "'. Please re-check your implementation.";
}

// Member order matters: the engine is up and the console is recording before the adapter is
// constructed, and they are torn down in reverse. The false passed to the adapter selects native
// storage; ValstashTextOnlyTest passes true.
class ValstashAdapterTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines(const std::string& part) const { return LinesContaining(console_, part); }

  EngineInFolder engine_;
  stavo::ConsoleCapture console_;
  ValstashAdapter adapter_{false};
};

TEST_F(ValstashAdapterTest, NativeKindsRoundTripInTheStoresOwnForms) {
  // The last argument asks for an immediate save. With false the value can be read at once but is
  // lost on a restart unless PersistData follows.
  adapter_.SetInt("int", -7, false);
  adapter_.SetFloat("float", 0.1f, false);
  adapter_.SetString("text", "héllo", false);
  adapter_.SetString("empty", "", false);
  adapter_.SetBool("yes", true, false);
  adapter_.SetBool("no", false, false);

  EXPECT_EQ(adapter_.GetInt("int", 0), -7);
  // Compared exactly, not within a tolerance: 0.1f has to come back as the same float.
  EXPECT_EQ(adapter_.GetFloat("float", 0), 0.1f);
  EXPECT_EQ(adapter_.GetString("text", "d"), "héllo");
  // An empty text is a stored value, not a missing key, so the default "d" must not appear.
  EXPECT_EQ(adapter_.GetString("empty", "d"), "");
  // Each default is the opposite of the stored bool, so an answer that fell back to the default
  // would fail.
  EXPECT_TRUE(adapter_.GetBool("yes", false));
  EXPECT_FALSE(adapter_.GetBool("no", true));

  EXPECT_EQ(Valstash::GetInt("int", 0), -7);
  EXPECT_EQ(Valstash::GetFloat("float", 0), 0.1f);
  EXPECT_EQ(Valstash::GetString("text"), "héllo");
  // Bools are kept as the integers 1 and 0. The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Valstash::GetInt("yes", -1), 1);
  EXPECT_EQ(Valstash::GetInt("no", -1), 0);
  EXPECT_THAT(console_.Texts(), IsEmpty());
}

TEST_F(ValstashAdapterTest, MissingKeysAnswerTheDefault) {
  EXPECT_EQ(adapter_.GetInt("i", 3), 3);
  EXPECT_EQ(adapter_.GetFloat("f", 2.5f), 2.5f);
  // An absent default comes back as absent and is not turned into an empty text.
  EXPECT_EQ(adapter_.GetString("s", std::nullopt), std::nullopt);
  EXPECT_TRUE(adapter_.GetBool("b", true));
  EXPECT_EQ(adapter_.GetLong("l", -9), -9);
  EXPECT_FALSE(adapter_.HasKey("i"));
}

TEST_F(ValstashAdapterTest, LongsAreStoredAsTextWithTheirTypeAndLibrary) {
  // The two limits cover the whole 64-bit range, including the minimum, whose magnitude has no
  // positive counterpart.
  for (const std::int64_t value : {std::int64_t{0}, std::int64_t{42}, std::int64_t{-5},
                                   std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(value);
    // Reusing one key is allowed here because every pass writes the same kind; each write replaces
    // the text before it.
    adapter_.SetLong("k", value, true);
    EXPECT_EQ(Valstash::GetString("k"), LongText(value));
    EXPECT_EQ(adapter_.GetString("k", ""), LongText(value));
    EXPECT_EQ(adapter_.GetLong("k", 0), value);
  }
  // The key still holds the last value of the loop, the maximum. The text is spelled out in full
  // so that the format is also checked without the help of LongText.
  EXPECT_EQ(Valstash::GetString("k"),
            "9223372036854775807#T#System.Int64#T#mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089");
}

TEST_F(ValstashAdapterTest, ANoneTextDeletesTheKey) {
  adapter_.SetString("k", "x", false);
  // Writing nullopt acts as a removal, unlike writing "", which stores an empty text.
  adapter_.SetString("k", std::nullopt, false);
  EXPECT_FALSE(adapter_.HasKey("k"));
  EXPECT_EQ(adapter_.GetString("k", "d"), "d");
}

TEST_F(ValstashAdapterTest, UsingAKeyWithAnotherKindIsAnErrorNamingBothKinds) {
  struct Case {
    const char* name;
    std::function<void(ValstashAdapter&)> first;
    std::function<void(ValstashAdapter&)> second;
    const char* registered;
    const char* attempted;
  };
  // The names are those the adapter reports: Int32, Single, Boolean and String. A long counts as
  // String because it is stored as text. The last two rows show that reads take part as well:
  // GetLong on a missing key already fixes the kind, so the GetFloat after it clashes.
  const std::vector<Case> cases = {
      {"int then text", [](auto& a) { a.SetInt("k", 1, false); }, [](auto& a) { a.SetString("k", "x", false); },
       "Int32", "String"},
      {"float then int", [](auto& a) { a.SetFloat("k", 1, false); }, [](auto& a) { a.SetInt("k", 1, false); },
       "Single", "Int32"},
      {"bool then float", [](auto& a) { a.SetBool("k", true, false); }, [](auto& a) { a.SetFloat("k", 1, false); },
       "Boolean", "Single"},
      {"long then bool", [](auto& a) { a.SetLong("k", 1, false); }, [](auto& a) { a.SetBool("k", true, false); },
       "String", "Boolean"},
      {"text then an int read", [](auto& a) { a.SetString("k", "x", false); }, [](auto& a) { a.GetInt("k", 0); },
       "String", "Int32"},
      {"long read then a float read", [](auto& a) { a.GetLong("k", 0); }, [](auto& a) { a.GetFloat("k", 0); },
       "String", "Single"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new adapter starts without registered kinds. With a shared one, the Int32 from the first
    // row would still hold 'k' when the second row expects Single.
    ValstashAdapter adapter(false);
    console_.Clear();
    c.first(adapter);
    c.second(adapter);
    const auto lines = console_.Lines();
    // Has to be an assertion that stops the test, since the next lines index the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, stavo::LogType::Error);
    EXPECT_THAT(lines[0].text, HasSubstr(ClashMessage(c.registered, c.attempted)));
    // The store outlives the adapter of each row, so its value is cleared before the next row uses
    // the same key.
    Valstash::DeleteAll();
  }
}

TEST_F(ValstashAdapterTest, AClashingWriteIsDroppedAndAClashingReadAnswersTheDefault) {
  adapter_.SetInt("k", 1, false);
  // Asks for an immediate save, yet the clash drops the write before it can replace the stored 1.
  adapter_.SetString("k", "x", true);

  EXPECT_EQ(Valstash::GetInt("k", 0), 1);
  EXPECT_EQ(adapter_.GetString("k", "d"), "d");
  // A clash does not change the registered kind: 'k' is still Int32 and still reads as such.
  EXPECT_EQ(adapter_.GetInt("k", 0), 1);
}

TEST_F(ValstashAdapterTest, LongsAndTextsShareTheirKind) {
  adapter_.SetString("k", "x", false);
  // Both kinds register as String, so the long simply replaces the "x" and no error is logged.
  adapter_.SetLong("k", 5, false);
  EXPECT_EQ(adapter_.GetLong("k", 0), 5);
  EXPECT_THAT(Lines("[E]"), IsEmpty());
}

TEST_F(ValstashAdapterTest, AKeyKeepsItsKindAfterRemoveButNotAfterDeleteAll) {
  adapter_.SetInt("k", 1, false);
  // Remove takes away the value but leaves the kind registered as Int32, which is why the text
  // written next is dropped and the key stays absent.
  adapter_.Remove("k");
  EXPECT_FALSE(adapter_.HasKey("k"));
  adapter_.SetString("k", "x", false);
  EXPECT_FALSE(adapter_.HasKey("k"));
  EXPECT_THAT(Lines("[Database]"), ElementsAre(HasSubstr(ClashMessage("Int32", "String"))));

  // DeleteAll forgets the kinds along with the values, so the same text write now succeeds.
  adapter_.DeleteAll();
  adapter_.SetString("k", "x", false);
  EXPECT_EQ(adapter_.GetString("k", ""), "x");
  // The console was not cleared, so the single line is the earlier clash; the second write added
  // none.
  EXPECT_EQ(Lines("[Database]").size(), 1u);
}

TEST_F(ValstashAdapterTest, DeleteAllAlsoWipesKeysWrittenByOthers) {
  // Written past the adapter, which therefore has no record of this key; DeleteAll has to empty
  // the whole store and not just the keys it knows.
  Valstash::SetInt("foreign", 1);
  adapter_.SetInt("own", 2, false);
  adapter_.DeleteAll();
  EXPECT_FALSE(Valstash::HasKey("foreign"));
  EXPECT_FALSE(adapter_.HasKey("own"));
}

TEST_F(ValstashAdapterTest, KindsAreFixedByTheFirstUseInTheRunNotByTheStore) {
  adapter_.SetInt("k", 7, true);
  engine_.Restart();
  // The store still holds the integer 7, but the new adapter knows no kinds. Its first use of 'k'
  // is a text read, so 'k' becomes String, and the integer write that follows is the one refused.
  ValstashAdapter restarted(false);
  console_.Clear();

  EXPECT_EQ(restarted.GetString("k", "d"), "d");
  restarted.SetInt("k", 3, true);

  EXPECT_THAT(console_.Texts(), ElementsAre(HasSubstr(ClashMessage("String", "Int32"))));
  // Still 7, since the write of 3 was dropped.
  EXPECT_EQ(Valstash::GetInt("k", 0), 7);
}

TEST_F(ValstashAdapterTest, FlushedAndPersistedWritesSurviveARestartOthersDoNot) {
  adapter_.SetInt("flushed", 1, true);
  adapter_.SetInt("persisted", 2, false);
  // Saves what has been written so far, so the order counts: "persisted" is covered, while
  // "unsaved" is set afterwards and is lost in the restart.
  adapter_.PersistData();
  adapter_.SetInt("unsaved", 3, false);
  engine_.Restart();

  EXPECT_EQ(Valstash::GetInt("flushed", 0), 1);
  EXPECT_EQ(Valstash::GetInt("persisted", 0), 2);
  EXPECT_FALSE(Valstash::HasKey("unsaved"));
}

// The file is removed behind the store's back, which shows whether a save wrote it again.
TEST_F(ValstashAdapterTest, AFlushedWriteOfTheStoredValueWritesNoFile) {
  const std::filesystem::path file = stavo::Engine::Current().Preferences().File();
  adapter_.SetInt("k", 1, true);
  // Doubles as proof that the first flushed write created the file, since remove returns false
  // when there is nothing to delete.
  ASSERT_TRUE(std::filesystem::remove(file));

  // The value is already 1, so neither the flush nor PersistData finds a change to save. Writing 2
  // below is a change and brings the file back.
  adapter_.SetInt("k", 1, true);
  adapter_.PersistData();
  EXPECT_FALSE(std::filesystem::exists(file));

  adapter_.SetInt("k", 2, true);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ValstashAdapterTest, ALongTextThatCannotBeRebuiltAnswersTheDefault) {
  struct Case {
    const char* stored;
    bool logged;
  };
  // A text without "#T#" is not taken for a stored long and yields the default silently. The
  // others have the separator but fail, each with one error: digits that do not parse, a type
  // other than System.Int64, a missing library piece, and a 20-digit number beyond the 64-bit
  // range.
  const Case cases[] = {
      {"plain text", false},
      {"abc#T#System.Int64#T#mscorlib", true},
      {"5#T#System.Int32#T#mscorlib", true},
      {"5#T#System.Int64", true},
      {"99999999999999999999#T#System.Int64#T#mscorlib", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    console_.Clear();
    adapter_.SetString("k", c.stored, false);
    EXPECT_EQ(adapter_.GetLong("k", -1), -1);
    const auto errors = Lines(std::string(kCategory) + "Something went wrong rebuilding our object!");
    EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
  }
}

TEST_F(ValstashAdapterTest, EmptyPiecesOfALongTextAreSkipped) {
  // Splitting at "#T#" gives "", "12", "", "System.Int64" and "mscorlib". With the empty pieces
  // dropped, the three expected ones remain and the value is 12.
  adapter_.SetString("k", "#T#12#T##T#System.Int64#T#mscorlib", false);
  EXPECT_EQ(adapter_.GetLong("k", 0), 12);
}

TEST_F(ValstashAdapterTest, OnlyTheIntegerOneReadsAsTrue) {
  // A stored 2 reads as false even though the default is true: the key exists, so the default does
  // not apply.
  Valstash::SetInt("b", 2);
  EXPECT_FALSE(adapter_.GetBool("b", true));
  Valstash::SetInt("b", 1);
  EXPECT_TRUE(adapter_.GetBool("b", false));
}

// Has no adapter member, because construction is the step under test and the store must be filled
// first. The level is raised to Debug so that the deletion lines reach the console, and the
// destructor takes the setting back so it does not carry over to other tests.
class ValstashLegacyKeysTest : public ::testing::Test {
 protected:
  ValstashLegacyKeysTest() { logger_.SetLevel(Core::Logging::LogLevel::Debug); }
  ~ValstashLegacyKeysTest() override { logger_.SetLevel(std::nullopt); }

  EngineInFolder engine_;
  stavo::ConsoleCapture console_;
  Core::Logging::Logger& logger_ = Core::Logging::Logger::Factory::Create<ValstashAdapter>();
};

TEST_F(ValstashLegacyKeysTest, ConstructionDeletesTheLegacyKeysWithOneDebugLineEach) {
  // Written with the long key first, while the lines are expected with the int key first:
  // ElementsAre checks order, and the log does not follow the order of writing.
  Valstash::SetString("database_long_Keys", "a");
  Valstash::SetInt("database_int_Keys", 1);
  Valstash::SetInt("kept", 1);

  ValstashAdapter adapter(false);

  EXPECT_FALSE(Valstash::HasKey("database_int_Keys"));
  EXPECT_FALSE(Valstash::HasKey("database_long_Keys"));
  EXPECT_TRUE(Valstash::HasKey("kept"));
  EXPECT_THAT(console_.Texts(),
              ElementsAre(HasSubstr(std::string(kCategory) + "Key 'database_int_Keys' has been deleted from Valstash."),
                          HasSubstr(std::string(kCategory) + "Key 'database_long_Keys' has been deleted from Valstash.")));
}

TEST_F(ValstashLegacyKeysTest, AStoreWithoutLegacyKeysLogsNothing) {
  Valstash::SetInt("kept", 1);
  ValstashAdapter adapter(false);
  // The level is Debug here too, so an empty console means that no deletion was reported, not that
  // the line was filtered out.
  EXPECT_THAT(console_.Texts(), IsEmpty());
}

// Inherits the native adapter_ as well; both adapters work on the same store, but the tests below
// go through textOnly_.
class ValstashTextOnlyTest : public ValstashAdapterTest {
 protected:
  ValstashAdapter textOnly_{true};
};

TEST_F(ValstashTextOnlyTest, EveryValueIsStoredAsText) {
  textOnly_.SetInt("int", -5, false);
  textOnly_.SetFloat("float", 1.5f, false);
  textOnly_.SetBool("yes", true, false);
  textOnly_.SetBool("no", false, false);
  textOnly_.SetLong("long", 8, false);

  EXPECT_EQ(Valstash::GetString("int"), "-5");
  EXPECT_EQ(Valstash::GetString("float"), "1.5");
  // Bools take the words True and False here, not the 1 and 0 of native mode. A long keeps the
  // same typed text in both modes.
  EXPECT_EQ(Valstash::GetString("yes"), "True");
  EXPECT_EQ(Valstash::GetString("no"), "False");
  EXPECT_EQ(Valstash::GetString("long"), LongText(8));

  EXPECT_EQ(textOnly_.GetInt("int", 0), -5);
  EXPECT_EQ(textOnly_.GetFloat("float", 0), 1.5f);
  EXPECT_TRUE(textOnly_.GetBool("yes", false));
  EXPECT_FALSE(textOnly_.GetBool("no", true));
  EXPECT_EQ(textOnly_.GetLong("long", 0), 8);
}

TEST_F(ValstashTextOnlyTest, BoolsReadInTheBooleanAndTheIntegerForm) {
  struct Case {
    const char* stored;
    bool expected;
  };
  // The words are accepted whatever their case, as "false" shows, and integers follow the native
  // rule that 1 is true and others, such as 2, are false.
  const Case cases[] = {{"True", true}, {"false", false}, {"1", true}, {"0", false}, {"2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Valstash::SetString("b", c.stored);
    // The default is the opposite of the expected value, so a text that failed to parse would be
    // noticed.
    EXPECT_EQ(textOnly_.GetBool("b", !c.expected), c.expected);
  }
}

TEST_F(ValstashTextOnlyTest, TextsThatDoNotParseAnswerTheDefault) {
  Valstash::SetString("k", "not a number");
  EXPECT_EQ(textOnly_.GetInt("k", 4), 4);
  EXPECT_EQ(textOnly_.GetFloat("k", 4.5f), 4.5f);
  // Asked with both defaults to show that the answer is the default itself. A text such as "2"
  // differs: it parses as an integer and reads as false.
  EXPECT_TRUE(textOnly_.GetBool("k", true));
  EXPECT_FALSE(textOnly_.GetBool("k", false));
}

TEST_F(ValstashTextOnlyTest, EveryKindCountsAsTextForTheKindCheck) {
  textOnly_.SetInt("k", 1, false);
  // In native mode this pair is an Int32 and String clash; here both register as text, so the
  // second write goes through without a log line.
  textOnly_.SetString("k", "x", false);
  EXPECT_EQ(textOnly_.GetString("k", ""), "x");
  EXPECT_THAT(console_.Texts(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Persistence::Adapters
