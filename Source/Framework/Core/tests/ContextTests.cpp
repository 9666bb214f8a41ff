/*
 * Checks the process-wide store of named contexts, each holding values by key, together with the
 * builder that fills it. Data can be put only into a context that exists, and a key that is
 * already present keeps its value unless an update is asked for. Reads come in two kinds: GetData
 * answers with a null object for anything missing, while TryGet demands the exact stored type and
 * can give the reason for a failure. The fixture destroys the store around each test, and
 * KeyValueContainer is tested on its own without it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Errors/TVException.h"

namespace TovelGames::Framework::Core::Testing {
// Has the same underlying type as a stored int, so a read can show that the enum and its integer
// are still different types. It sits in a named namespace because the expected error text spells
// out its full name.
enum class Mode : std::int32_t { First = 1 };
}  // namespace TovelGames::Framework::Core::Testing

namespace TovelGames::Framework::Core {
namespace {

using Testing::Mode;

// The builders write the process-wide store, so each test starts and ends with it empty.
class ContextTest : public ::testing::Test {
 protected:
  ContextTest() { Context::Destroy(); }
  ~ContextTest() override { Context::Destroy(); }
  Context& Store() { return Context::GetInstance(); }
};

TEST_F(ContextTest, PutDataNeedsAnExistingContextAndNames) {
  // PutData does not create the context; it answers false and stores nothing. Callers have to go
  // through BeginContext or CreateContext first.
  EXPECT_FALSE(Store().PutData("ctx/a", "k", 1));
  EXPECT_FALSE(Store().ContainsData("ctx/a", "k"));

  ContextBuilder::Create().BeginContext("ctx/a");
  EXPECT_TRUE(Store().PutData("ctx/a", "k", 1));
  // An empty key or context name is refused even though "ctx/a" now exists, and the refusal is a
  // false result, not an exception.
  EXPECT_FALSE(Store().PutData("ctx/a", "", 1));
  EXPECT_FALSE(Store().PutData("", "k", 1));
  EXPECT_EQ(*Store().GetData("ctx/a", "k").As<int>(), 1);
}

TEST_F(ContextTest, ExistingKeyChangesOnlyWithUpdateIfExists) {
  Store().CreateContext("ctx/a");
  EXPECT_TRUE(Store().PutData("ctx/a", "k", std::string("first"), false));
  // Answers true although the old value stays, so the result does not tell whether the value was
  // written: "first" is still there afterwards.
  EXPECT_TRUE(Store().PutData("ctx/a", "k", std::string("second"), false));
  EXPECT_EQ(Store().GetData("ctx/a", "k").ToString(), "first");
  EXPECT_TRUE(Store().PutData("ctx/a", "k", std::string("third"), true));
  EXPECT_EQ(Store().GetData("ctx/a", "k").ToString(), "third");
}

TEST_F(ContextTest, BeginContextKeepsDataAndForcedCreationEmptiesIt) {
  // EndContext leads back to the builder, so one chain can fill several contexts.
  ContextBuilder::Create().BeginContext("ctx/a").PutData("k", 1).EndContext().BeginContext("ctx/b").PutData("j", 2);
  // BeginContext finds "ctx/a" and keeps what it holds. The builder does not update existing keys
  // here, so k stays 1 and not 5, while the new key m is added.
  ContextBuilder::Create().BeginContext("ctx/a").PutData("k", 5).PutData("m", 3);
  EXPECT_EQ(*Store().GetData("ctx/a", "k").As<int>(), 1);
  EXPECT_EQ(*Store().GetData("ctx/a", "m").As<int>(), 3);
  EXPECT_TRUE(Store().ContainsData("ctx/b", "j"));

  // The second argument forces creation: the name stays known, but its old data is gone.
  Store().CreateContext("ctx/a", true);
  EXPECT_TRUE(Store().HasContext("ctx/a"));
  EXPECT_FALSE(Store().ContainsData("ctx/a", "k"));

  ContextBuilder::Create().BeginContext("ctx/b").RemoveData("j");
  EXPECT_FALSE(Store().ContainsData("ctx/b", "j"));
}

TEST_F(ContextTest, EmptyContextNameIsRefused) {
  // Caught by hand instead of with EXPECT_THROW so that the code and the full message can be
  // compared; the message repeats the code in brackets.
  try {
    Store().CreateContext("");
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400007);
    EXPECT_EQ(e.Message(),
              "[60400007] Cannot validate parameters passed. Details: contextKey is null or empty "
              "[source:TovelGames.Framework.Core.Context]");
  }
  EXPECT_THROW(ContextBuilder::Create().BeginContext(""), TVException);
}

TEST_F(ContextTest, UntypedReadsAnswerNoneForWhatIsMissing) {
  Store().CreateContext("ctx/a");
  Store().PutData("ctx/a", "k", 1);
  EXPECT_TRUE(Store().GetData("ctx/b", "k").IsNull());
  EXPECT_TRUE(Store().GetData("ctx/a", "missing").IsNull());
  EXPECT_TRUE(Store().GetData("", "k").IsNull());
  Store().RemoveData("ctx/a", "k");
  EXPECT_TRUE(Store().GetData("ctx/a", "k").IsNull());
  Store().RemoveData("ctx/missing", "k");  // nothing to do, no failure
}

// Packs the result and the reason of one typed read into a pair, so that reads of different types
// fit into one table. The value itself is dropped.
template <class T>
std::pair<bool, std::optional<std::string>> Read(const Context& store, std::string_view context, std::string_view key) {
  T data{};
  std::optional<std::string> error;
  const bool found = store.TryGet(context, key, data, error);
  return {found, error};
}

TEST_F(ContextTest, TypedReadReportsWhyItFailed) {
  ContextBuilder::Create()
      .BeginContext("ctx/a")
      .PutData("text", std::string("true"))
      .PutData("int", 5)
      .PutData("none", sys::Object())
      .PutData("mode", Mode::First)
      .EndContext()
      .BeginContext("ctx/other")
      .PutData("int", 5);

  struct Case {
    std::pair<bool, std::optional<std::string>> actual;
    std::optional<std::string> error;
  };
  // The reads run while the table is built, all against the same store. Types must match exactly:
  // the text "true" is not parsed as a bool, a 32-bit int is not widened to 64 bits, and an int is
  // not taken for a Mode. A null object has no type, so its actual type is reported as empty.
  const Case cases[] = {
      {Read<bool>(Store(), "ctx/a", "text"),
       "Data type is not matched with given template. Requested Type='System.Boolean', Actual='System.String'."},
      {Read<bool>(Store(), "ctx/a", "none"),
       "Data type is not matched with given template. Requested Type='System.Boolean', Actual=''."},
      {Read<std::int64_t>(Store(), "ctx/a", "int"),
       "Data type is not matched with given template. Requested Type='System.Int64', Actual='System.Int32'."},
      {Read<Mode>(Store(), "ctx/a", "int"),
       "Data type is not matched with given template. Requested Type='TovelGames.Framework.Core.Testing.Mode', "
       "Actual='System.Int32'."},
      {Read<int>(Store(), "ctx/missing", "int"), "Context 'ctx/missing' is not found."},
      {Read<int>(Store(), "ctx/a", "nothing"), "Context 'ctx/a' does NOT have any data 'nothing'."},
      {Read<int>(Store(), "ctx/a", ""), "Context 'ctx/a' does NOT have any data ''."},
      {Read<int>(Store(), "ctx/a", "int"), std::nullopt},
      {Read<std::string>(Store(), "ctx/a", "text"), std::nullopt},
      {Read<Mode>(Store(), "ctx/a", "mode"), std::nullopt},
  };
  for (const Case& c : cases) {
    // A reason is present exactly when the read failed; a successful read must leave it unset.
    EXPECT_EQ(c.actual.first, !c.error.has_value());
    EXPECT_EQ(c.actual.second, c.error);
  }
}

TEST_F(ContextTest, TypedReadGivesTheValueOrTheEmptyValue) {
  Store().CreateContext("ctx/a");
  // Put as a string literal but read back as std::string, so the store keeps it as a string
  // object.
  Store().PutData("ctx/a", "text", "hello");
  std::string text = "stale";
  EXPECT_TRUE(Store().TryGet("ctx/a", "text", text));
  EXPECT_EQ(text, "hello");
  int number = 9;
  // A failed read overwrites the output with the empty value: 9 becomes 0, so a caller cannot go
  // on with a leftover.
  EXPECT_FALSE(Store().TryGet("ctx/a", "text", number));
  EXPECT_EQ(number, 0);
}

TEST_F(ContextTest, DestroyEmptiesTheProcessStore) {
  // Kept across Destroy to show that the store's address does not change, so references taken
  // earlier still refer to the current store.
  Context& before = Store();
  before.CreateContext("ctx/a");
  Context::Destroy();
  EXPECT_FALSE(Store().HasContext("ctx/a"));
  EXPECT_EQ(&before, &Store());
}

TEST(KeyValueContainer, PutGetRemove) {
  KeyValueContainer<std::string, int> container("name");
  EXPECT_EQ(container.ContainerKey(), "name");
  container.Put("a", 1, false);
  container.Put("a", 2, false);
  EXPECT_EQ(container.Get("a"), 1);
  container.Put("a", 3, true);
  EXPECT_EQ(container.Get("a"), 3);
  // A missing key reads as the default value, here 0, which looks the same as a stored 0; Contains
  // tells the two apart.
  EXPECT_EQ(container.Get("b"), 0);
  EXPECT_EQ(container.Count(), 1u);
  container.Remove("a");
  EXPECT_FALSE(container.Contains("a"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core
