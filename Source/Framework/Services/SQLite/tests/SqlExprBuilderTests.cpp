/*
 * Checks conditions built through the scopes of WHERE, HAVING and JOIN, mostly in two ways: the
 * command text must match character by character, and SQLite must then pick the expected rows from
 * the seeded tables. The condition cases are tables of data run by one parameterized test. A scope
 * passes its text to its parent when it is ended, so a nested scope needs its own End before the
 * outer one. Tests of scope behaviour alone compare text without a database.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Source/Framework/Services/SQLite/Builders/SqliteQueryBuilder.h"
#include "Source/Framework/Services/SQLite/tests/SqlBuilderTestDatabase.h"

namespace TovelGames::Framework::Services::SQLite {
namespace {

using Testing::SqlBuilderDatabase;
using Where = IConditionalExprScope<ISelect>;

// The frame around a condition includes the builder's exact white space: "id > 1" becomes "SELECT
// id\nFROM user\nWHERE \n\tid > 1 \n\n", with a space after WHERE and another after the condition.
std::string UserIdsWhere(const std::string& condition) {
  return "SELECT id\nFROM user\nWHERE \n\t" + condition + " \n\n";
}

// The name becomes part of the googletest name, so it must be unique within its suite and hold
// only letters, digits and underscores. The ids must be listed in ascending text order, because
// the test sorts what it reads before comparing.
struct ConditionCase {
  const char* name;
  std::function<void(Where&)> write;
  std::string condition;
  std::vector<std::string> ids;
};

class SqlExprBuilderTest : public SqlBuilderDatabase, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(SqlExprBuilderTest, WritesTheConditionAndSqliteSelectsTheRows) {
  const ConditionCase& c = GetParam();
  SqliteQueryBuilder query;
  query.Select("user").Fields({"id"});
  Where& where = query.Where();
  // A case closes the nested scopes it opens but leaves this outer one open. The End that follows
  // delivers the condition, and must run once, before the command text is read.
  c.write(where);
  where.End();

  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, UserIdsWhere(c.condition));
  std::vector<std::string> ids = Column(text);
  // Without ORDER BY, SQLite promises no row order. Sorting as text is enough here because the ids
  // are single digits.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, c.ids);
}

// These equal the born values of users 1 and 4. SQLite compares them as text, which matches time
// order only because the parts run from year to second and are padded with zeros.
const sys::DateTime kMarch5(2024, 3, 5, 7, 8, 9);
const sys::DateTime kDecember31(2024, 12, 31, 12, 0, 0);

// Not changes the operator instead of putting NOT in front of a comparison: Not with
// GreaterThan(10) gives "<= 10", which keeps play counts 3, 10 and 0, while adding EqualsOr gives
// "< 10" and drops the 10. IN, BETWEEN, LIKE and GLOB take the word NOT. User 2 is missing from
// both the LIKE and NOT LIKE results because a comparison with a NULL email is not true. An empty
// list is written as "IN ()", which SQLite accepts and which matches no row.
INSTANTIATE_TEST_SUITE_P(
    Terms, SqlExprBuilderTest,
    ::testing::Values(
        ConditionCase{"GreaterThan", [](Where& w) { w.Expr("id").GreaterThan(1); }, "id > 1", {"2", "3", "4"}},
        ConditionCase{"AliasedColumn", [](Where& w) { w.Expr("user", "id").GreaterThan(3); }, "user.id > 3", {"4"}},
        ConditionCase{"NotEqualsQuotedText", [](Where& w) { w.Expr("email").Not().Equals("ann@x"); }, "email != 'ann@x'",
                      {"3", "4"}},
        ConditionCase{"QuotesDoubled", [](Where& w) { w.Expr("email").Equals("O'Brien"); }, "email = 'O''Brien'", {"3"}},
        ConditionCase{"EqualsOrLowerThan", [](Where& w) { w.Expr("play_count").EqualsOr().LowerThan(10); },
                      "play_count <= 10", {"1", "3", "4"}},
        ConditionCase{"NotGreaterThan", [](Where& w) { w.Expr("play_count").Not().GreaterThan(10); }, "play_count <= 10",
                      {"1", "3", "4"}},
        ConditionCase{"NotEqualsOrGreaterThan", [](Where& w) { w.Expr("play_count").Not().EqualsOr().GreaterThan(10); },
                      "play_count < 10", {"1", "4"}},
        ConditionCase{"NotLowerThan", [](Where& w) { w.Expr("play_count").Not().LowerThan(10); }, "play_count >= 10",
                      {"2", "3"}},
        ConditionCase{"NotEqualsOrLowerThan", [](Where& w) { w.Expr("play_count").Not().EqualsOr().LowerThan(10); },
                      "play_count > 10", {"2"}},
        ConditionCase{"EqualsOrKeepsEquality", [](Where& w) { w.Expr("id").EqualsOr().Equals(2); }, "id = 2", {"2"}},
        ConditionCase{"TruthValues", [](Where& w) { w.Expr("id").Equals(true); }, "id = 1", {"1"}},
        ConditionCase{"FalseIsZero", [](Where& w) { w.Expr("play_count").Equals(false); }, "play_count = 0", {"4"}},
        ConditionCase{"PointInTime", [&](Where& w) { w.Expr("born").Equals(kMarch5); }, "born = '2024-03-05 07:08:09'",
                      {"1"}},
        ConditionCase{"InNumbers", [](Where& w) { w.Expr("id").In(std::vector<std::int32_t>{1, 2, 3}); }, "id IN (1, 2, 3)",
                      {"1", "2", "3"}},
        ConditionCase{"InTexts", [](Where& w) { w.Expr("email").In(std::vector<std::string>{"bob@x", "O'Brien"}); },
                      "email IN ('bob@x', 'O''Brien')", {"3", "4"}},
        ConditionCase{"InEmpty", [](Where& w) { w.Expr("id").In(std::vector<std::int32_t>{}); }, "id IN ()", {}},
        ConditionCase{"NotIn", [](Where& w) { w.Expr("id").Not().In(std::vector<std::int32_t>{1, 2}); },
                      "id NOT IN (1, 2)", {"3", "4"}},
        ConditionCase{"Between", [](Where& w) { w.Expr("id").Between(2, 3); }, "id BETWEEN 2 AND 3", {"2", "3"}},
        ConditionCase{"NotBetween", [](Where& w) { w.Expr("id").Not().Between(2, 3); }, "id NOT BETWEEN 2 AND 3",
                      {"1", "4"}},
        ConditionCase{"BetweenTimes", [&](Where& w) { w.Expr("born").Between(kMarch5, kDecember31); },
                      "born BETWEEN '2024-03-05 07:08:09' AND '2024-12-31 12:00:00'", {"1", "4"}},
        ConditionCase{"Like", [](Where& w) { w.Expr("email").Like("%@x"); }, "email LIKE '%@x'", {"1", "4"}},
        ConditionCase{"NotLike", [](Where& w) { w.Expr("email").Not().Like("%@x"); }, "email NOT LIKE '%@x'", {"3"}},
        ConditionCase{"Glob", [](Where& w) { w.Expr("email").Glob("O*"); }, "email GLOB 'O*'", {"3"}},
        ConditionCase{"NotGlob", [](Where& w) { w.Expr("email").Not().Glob("O*"); }, "email NOT GLOB 'O*'", {"1", "4"}},
        ConditionCase{"IsNull", [](Where& w) { w.Expr("email").EqualsToNull(); }, "email IS NULL", {"2"}},
        ConditionCase{"IsNotNull", [](Where& w) { w.Expr("email").Not().EqualsToNull(); }, "email IS NOT NULL",
                      {"1", "3", "4"}},
        ConditionCase{"OtherColumn", [](Where& w) { w.Expr("user", "kind").Equals("user", "id"); }, "user.kind = user.id",
                      {"1", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first term of a scope gets no operator; later ones get AND, or OR inside an Or group. An Or
// group adds no brackets, and since AND binds tighter than OR in SQL, mixing the two needs a
// Batch. In "kind = 1 AND (id = 2 OR id = 3)" users 1 and 3 pass the first part and only 3 passes
// both.
INSTANTIATE_TEST_SUITE_P(
    Scopes, SqlExprBuilderTest,
    ::testing::Values(
        ConditionCase{"SecondTermGetsAnd",
                      [](Where& w) { w.Expr("id").GreaterThan(1).Expr("email").Like("%@x"); },
                      "id > 1 AND email LIKE '%@x'", {"4"}},
        ConditionCase{"OrGroupIsFlat",
                      [](Where& w) { w.Expr("id").Equals(1).Or().Expr("id").Equals(2).Expr("id").Equals(3).End(); },
                      "id = 1 OR id = 2 OR id = 3", {"1", "2", "3"}},
        ConditionCase{"BatchIsBracketed",
                      [](Where& w) { w.Expr("kind").Equals(1).Batch().Expr("id").Equals(2).Or({"id = 3"}).End(); },
                      "kind = 1 AND (id = 2 OR id = 3)", {"3"}},
        ConditionCase{"NestedBatches",
                      [](Where& w) { w.Expr("kind").Equals(1).Batch().Batch().Expr("id").Equals(3).End().End(); },
                      "kind = 1 AND ((id = 3))", {"3"}},
        ConditionCase{"AndTextsFirstLoseTheirOperator", [](Where& w) { w.And({"id > 1", "kind = 1"}); },
                      "id > 1 AND kind = 1", {"3"}},
        ConditionCase{"InSubQuery",
                      [](Where& w) { w.Expr("id").In().Select("stats").Fields({"user_id"}).End(); },
                      "id IN (SELECT user_id\nFROM stats\n\n)", {"1", "3"}},
        ConditionCase{"NotInSubQuery",
                      [](Where& w) { w.Expr("id").Not().In().Select("stats").Fields({"user_id"}).End(); },
                      "id NOT IN (SELECT user_id\nFROM stats\n\n)", {"2", "4"}},
        ConditionCase{"ExistsAfterTerm",
                      [](Where& w) {
                        // The sub-query refers to the outer user row. Users 1 and 3 have kind 1,
                        // but only user 3 has a score above 10 (20; the best of user 1 is 7). The
                        // first End closes the inner WHERE, the second the sub-query.
                        w.Expr("kind").Equals(1).Exists().Select("stats", "s").Fields({"1"}).Where().Expr("s", "user_id")
                            .Equals("user", "id").Expr("s", "score").GreaterThan(10).End().End();
                      },
                      "kind = 1 AND EXISTS (SELECT 1\nFROM stats s\nWHERE \n\ts.user_id = user.id AND s.score > 10 \n\n)",
                      {"3"}},
        ConditionCase{"InSubQueryInsideOrGroup",
                      [](Where& w) {
                        // The first End closes the sub-query, whose text becomes a term of the Or
                        // group; the second closes the group. User 4 comes from the equality,
                        // users 1 and 3 from stats.
                        w.Or().Expr("id").Equals(4).Expr("id").In().Select("stats").Fields({"user_id"}).End().End();
                      },
                      "id = 4 OR id IN (SELECT user_id\nFROM stats\n\n)", {"1", "3", "4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// End does not empty the scope, so a second call adds the same condition again, and without an AND
// between the two. The result is not valid SQL, so a scope kept by reference must be ended once.
TEST(SqlExprScopeTest, ScopeEndedTwiceDeliversTwice) {
  SqliteQueryBuilder query;
  Where& where = query.Select("user").Where();
  where.Expr("id").Equals(1);
  where.End();
  where.End();
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM user\nWHERE \n\tid = 1\n\tid = 1 \n\n");
}

// EXISTS as the first term gets no AND, just like a plain comparison. The scope form leaves two
// spaces after the closing bracket, unlike the three-argument joins, which leave one.
TEST(SqlExprScopeTest, JoinScopeWritesTheOnClauseWithoutLeadingOperator) {
  SqliteQueryBuilder query;
  query.Select("user", "u").LeftJoin("stats", "s").Exists().Select("x").End().End();
  query.InnerJoin("stats", "t").Expr("t", "user_id").Equals("u", "id").End();
  EXPECT_EQ(query.GetCommandText(),
            "SELECT * \nFROM user u\nLEFT JOIN stats s ON (EXISTS (SELECT * \nFROM x\n\n))  "
            "\nINNER JOIN stats t ON (t.user_id = u.id)  \n\n");
}

// The plain scope keeps only the last text it received and hands it on as it is.
TEST(SqlExprScopeTest, PlainScopeKeepsTheLastText) {
  struct Receiver : IExprDelegate {
    void ApplyExpr(SqlSender, const std::string& token) override { texts.push_back(token); }
    std::vector<std::string> texts;
  } receiver;
  // The scope writes to this receiver itself, so the texts can be read from it afterwards.
  ExprScope<Receiver> scope(receiver);
  scope.Expr("id").Equals(1).Expr("u", "id").Not().Equals(2).End();
  // The first End completes the sub-query and hands it to the scope; the second sends the finished
  // term to the receiver.
  scope.Expr("id").In().Select("t").End().End();
  EXPECT_THAT(receiver.texts, ::testing::ElementsAre("u.id != 2", "id IN (SELECT * \nFROM t\n\n) "));
}

class SqlHavingBuilderTest : public SqlBuilderDatabase {};

TEST_F(SqlHavingBuilderTest, AggregatesOverTheGroup) {
  SqliteQueryBuilder query;
  query.Select("stats", "s").Fields({"user_id"}).GroupBy("user_id");
  // Group 1 has two rows with 5 + 7 = 12, so it passes only because EqualsOr makes the bound
  // inclusive. Group 3 has three rows and a sum of 23. Group 9 has a single row and fails the
  // count.
  query.Having().Count("user_id").GreaterThan(1).Sum("s", "score").EqualsOr().GreaterThan(12).End();
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text,
            "SELECT user_id\nFROM stats s\nGROUP BY \n\tuser_id\n \nHAVING \n\tCOUNT(user_id) > 1 AND SUM(s.score) >= 12 "
            "\n\n");
  EXPECT_THAT(Column(text), ::testing::ElementsAre("1", "3"));
}

TEST_F(SqlHavingBuilderTest, NullTestAndSubQueryWriteTheBareColumn) {
  SqliteQueryBuilder query;
  query.Select("stats").Fields({"user_id"}).GroupBy("user_id");
  // A null test or a sub-query drops the aggregate: Count("user_id") leaves just user_id in the
  // text. Group 9 is then removed because no user has that id.
  query.Having().Count("user_id").Not().EqualsToNull().Count("user_id").In().Select("user").Fields({"id"}).End().End();
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text,
            "SELECT user_id\nFROM stats\nGROUP BY \n\tuser_id\n \nHAVING \n\tuser_id IS NOT NULL AND user_id IN "
            "(SELECT id\nFROM user\n\n) \n\n");
  EXPECT_THAT(Column(text), ::testing::ElementsAre("1", "3"));
}

TEST_F(SqlHavingBuilderTest, GroupsAndBatches) {
  SqliteQueryBuilder query;
  query.Select("stats").Fields({"user_id"}).GroupBy("user_id");
  // Two HAVING scopes on one query are joined by AND on a new line. Since AND binds tighter than
  // OR, SQLite reads this as MAX > 10, or else user 9 together with the batch. Group 3 passes with
  // its 20, group 9 by its id, and group 1 fails both with a maximum of 7.
  query.Having().Max("score").GreaterThan(10).Or().Expr("user_id").Equals(9).End().End();
  query.Having().Batch().Min("score").LowerThan(2).Or({"user_id = 9"}).End().End();
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text,
            "SELECT user_id\nFROM stats\nGROUP BY \n\tuser_id\n \nHAVING \n\tMAX(score) > 10 OR user_id = 9\n\t"
            "AND (MIN(score) < 2 OR user_id = 9) \n\n");
  EXPECT_THAT(Column(text), ::testing::ElementsAre("3", "9"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::SQLite
