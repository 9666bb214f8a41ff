/*
 * Checks how a whole SELECT is assembled from its clauses, comparing the exact text and, for most
 * statements that can run, the rows SQLite returns. The clauses come out in SQL order even where
 * ORDER BY was asked for before GROUP BY, and a combined query follows at the end. Clauses can be
 * given as ready texts or through scopes that must be ended. Reading the command text does not use
 * up the builder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Services/SQLite/Builders/SqliteQueryBuilder.h"
#include "Source/Framework/Services/SQLite/tests/SqlBuilderTestDatabase.h"

namespace TovelGames::Framework::Services::SQLite {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Rows;
using Testing::SqlBuilderDatabase;

class SqlQueryBuilderTest : public SqlBuilderDatabase {};

TEST_F(SqlQueryBuilderTest, TableOnly) {
  SqliteQueryBuilder query;
  query.Select("user");
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM user\n\n");
  EXPECT_EQ(Run(query.GetCommandText()).size(), 4u);
}

// A missing table raises no error in the builder; the statement is just incomplete, so only its
// text is compared.
TEST(SqlQueryBuilderTextTest, WithoutTableTheFromPartStaysEmpty) {
  EXPECT_EQ(SqliteQueryBuilder().GetCommandText(), "SELECT * \nFROM \n\n");
}

TEST_F(SqlQueryBuilderTest, ColumnsWhereOrderAndLimit) {
  SqliteQueryBuilder query;
  query.Select("user", "u").Fields({"u.id", "u.email"}).Where({"u.id > 1"}).OrderBy("u.email", OrderType::DESC).Limit(10);
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT u.id, u.email\nFROM user u\nWHERE \n\tu.id > 1 \nORDER BY \n\tu.email DESC \nLIMIT 10\n\n");
  // SQLite compares text by bytes, so lower-case "bob@x" sorts above "O'Brien". NULL counts as
  // smallest and therefore comes last in descending order.
  EXPECT_EQ(Run(text), (Rows{{"4", "bob@x"}, {"3", "O'Brien"}, {"2", "NULL"}}));
}

TEST_F(SqlQueryBuilderTest, WhereTextsAreJoinedWithAnd) {
  SqliteQueryBuilder query;
  // The builder puts AND between the texts. Users 1 and 3 have kind 1, with play counts 3 and 10,
  // so only user 3 remains.
  query.Select("user").Fields({"id"}).Where({"kind = 1", "play_count > 5"});
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT id\nFROM user\nWHERE \n\tkind = 1\n\tAND play_count > 5 \n\n");
  EXPECT_THAT(Column(text), ElementsAre("3"));
}

TEST_F(SqlQueryBuilderTest, HavingTextsGetNoOperator) {
  SqliteQueryBuilder query;
  // HAVING texts are only placed on separate lines, so the caller must write the operator into
  // each one after the first. Groups 1 and 3 pass by their row count, group 9 by the second text.
  query.Select("stats").Fields({"user_id"}).GroupBy("user_id").Having({"COUNT(*) > 1", "OR user_id = 9"});
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT user_id\nFROM stats\nGROUP BY \n\tuser_id\n \nHAVING \n\tCOUNT(*) > 1\n\tOR user_id = 9 \n\n");
  EXPECT_THAT(Column(text), ElementsAre("1", "3", "9"));
}

// SQLite reads "LIMIT a, b" as skip a then take b; the builder writes OFFSET so that `first` rows are taken.
TEST_F(SqlQueryBuilderTest, LimitTakesFirstRowsAfterSkip) {
  struct Case {
    std::int32_t skip;
    const char* limit;
    std::vector<std::string> ids;
  };
  // A skip of zero or less writes no OFFSET. A skip of 3 over the four users leaves only user 4,
  // although two rows are asked for.
  for (const Case& c : {Case{0, "LIMIT 2", {"1", "2"}}, Case{-1, "LIMIT 2", {"1", "2"}}, Case{1, "LIMIT 2 OFFSET 1", {"2", "3"}},
                        Case{3, "LIMIT 2 OFFSET 3", {"4"}}}) {
    SqliteQueryBuilder query;
    query.Select("user").Fields({"id"}).OrderBy("id", OrderType::ASC).Limit(2, c.skip);
    const std::string text = query.GetCommandText();
    EXPECT_EQ(text, "SELECT id\nFROM user\nORDER BY \n\tid ASC \n" + std::string(c.limit) + "\n\n");
    EXPECT_EQ(Column(text), c.ids) << c.skip;
  }
}

TEST_F(SqlQueryBuilderTest, LaterLimitAndSelectReplaceEarlierOnes) {
  SqliteQueryBuilder query;
  // The later Limit also clears the earlier skip: no OFFSET 3 is left over from the first call.
  query.Select("stats").Select("user").Fields({"id"}).Limit(1, 3).Limit(3);
  EXPECT_EQ(query.GetCommandText(), "SELECT id\nFROM user\nLIMIT 3\n\n");
}

TEST_F(SqlQueryBuilderTest, ColumnScope) {
  SqliteQueryBuilder query;
  // Else closes its CASE and returns to the column scope, while a CASE without Else needs its own
  // End; the last End here closes the column scope. An empty separator given directly to
  // GroupConcat is dropped, whereas the function scope of the same name keeps it as ''.
  query.Select("user", "u")
      .Fields()
      .Field("id")
      .Field("u", "email", "mail")
      .Batch("u", {"kind", "play_count"})
      .Count("id", "n")
      .Max("u", "play_count", "top")
      .GroupConcat("email", std::string(""))
      .GroupConcat("u", "email", std::string("|"), "mails")
      .Case<std::int32_t>("kind", "k")
      .When(1, 10)
      .When(2, 20)
      .Else(0)
      .Case<std::string>("u", "email", "name")
      .When("O'Brien", "irish")
      .End()
      .End()
      .GroupBy("u", "kind")
      .OrderBy("u", "kind", OrderType::ASC);
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text,
            "SELECT id, u.email AS mail, u.kind, u.play_count, COUNT(id) AS n, MAX(u.play_count) AS top, "
            "GROUP_CONCAT(email), GROUP_CONCAT(u.email, '|') AS mails, CASE kind WHEN 1 THEN 10 WHEN 2 THEN 20 ELSE 0 "
            "END AS k, CASE u.email WHEN 'O''Brien' THEN 'irish' END AS name\nFROM user u\nGROUP BY \n\tu.kind\n "
            "\nORDER BY \n\tu.kind ASC \n\n");
  const Rows rows = Run(text);
  ASSERT_EQ(rows.size(), 3u);
  // Rows are ordered by kind. Two users have kind 1, so the fifth column, the count, is 2. The
  // ninth is the CASE on kind: 1 gives 10, and kind 3 matches no WHEN and falls to the ELSE value
  // 0.
  EXPECT_EQ(rows[0][4], "2");
  EXPECT_EQ(rows[0][8], "10");
  EXPECT_EQ(rows[2][8], "0");
}

TEST_F(SqlQueryBuilderTest, EmptyScopesAddNothingOrAnEmptyEntry) {
  SqliteQueryBuilder query;
  // Ending an empty column scope leaves "*", but an empty ORDER BY or GROUP BY scope still writes
  // its keyword with nothing after it, which SQLite would refuse. Open those scopes only when
  // there is something to add.
  query.Select("user").Fields().End().OrderBy().End().GroupBy().End();
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM user\nGROUP BY \n\t\n \nORDER BY \n\t \n\n");
}

TEST_F(SqlQueryBuilderTest, GroupByAndOrderByScopes) {
  SqliteQueryBuilder query;
  query.Select("user", "u").Fields({"kind", "COUNT(*)"});
  query.GroupBy().SetField("u", "kind").End();
  query.OrderBy().Desc("u", "kind").Asc("kind").End();
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT kind, COUNT(*)\nFROM user u\nGROUP BY \n\tu.kind\n \nORDER BY \n\tu.kind DESC, kind ASC \n\n");
  EXPECT_EQ(Run(text), (Rows{{"3", "1"}, {"2", "1"}, {"1", "2"}}));
}

TEST_F(SqlQueryBuilderTest, ThreeArgumentJoins) {
  SqliteQueryBuilder query;
  query.Select("user", "u").Fields({"u.id", "s.score"}).InnerJoin("stats", "s", "s.user_id = u.id").Where({"s.score > 6"});
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT u.id, s.score\nFROM user u\nINNER JOIN stats s ON (s.user_id = u.id) \nWHERE \n\ts.score > 6 \n\n");
  // Users without stats and the stats row of user 9 find no partner in an inner join. Of the
  // scores left, only 7 and 20 are above 6.
  EXPECT_EQ(Run(text), (Rows{{"1", "7"}, {"3", "20"}}));

  // An empty alias leaves no extra space before ON. These tables do not exist, so the statement is
  // compared as text and not run.
  SqliteQueryBuilder keywords;
  keywords.LeftJoin("a", "", "x").RightJoin("b", "", "x").CrossJoin("c", "", "x").FullOuterJoin("d", "e", "x");
  EXPECT_THAT(keywords.GetCommandText(), HasSubstr("\nLEFT JOIN a ON (x) \nRIGHT JOIN b ON (x) \nCROSS JOIN c ON (x) "
                                                   "\nFULL OUTER JOIN d e ON (x) "));
}

TEST_F(SqlQueryBuilderTest, JoinScopeThenWhereScope) {
  SqliteQueryBuilder query;
  query.Select("user", "u").Fields({"u.id", "s.score"});
  query.LeftJoin("stats", "s").Expr("s", "user_id").Equals("u", "id").End();
  query.Where().Expr("u", "kind").Equals(1).End();
  query.OrderBy("s", "score", OrderType::DESC);
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text,
            "SELECT u.id, s.score\nFROM user u\nLEFT JOIN stats s ON (s.user_id = u.id)  \nWHERE \n\tu.kind = 1 "
            "\nORDER BY \n\ts.score DESC \n\n");
  // The left join keeps users 2 and 4 with a NULL score, but the WHERE on kind 1 then drops both.
  // Users 1 and 3 appear once for each of their scores.
  EXPECT_EQ(Run(text), (Rows{{"3", "20"}, {"1", "7"}, {"1", "5"}, {"3", "2"}, {"3", "1"}}));
}

TEST_F(SqlQueryBuilderTest, CombinedQueryFollowsTheFirst) {
  SqliteQueryBuilder query;
  // Calls after UnionAll go to the second query, while the command text is still read from the
  // first and includes both. UNION ALL keeps duplicates: users 1 and 3 come from the first part
  // and 3 again from the score of 20.
  query.Select("user").Fields({"id"}).Where({"kind = 1"}).UnionAll().Select("stats").Fields({"user_id"}).Where({"score > 10"});
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT id\nFROM user\nWHERE \n\tkind = 1 \nUNION ALL\nSELECT user_id\nFROM stats\nWHERE \n\tscore > 10 \n\n\n");
  EXPECT_THAT(Column(text), ElementsAre("1", "3", "3"));
}

TEST_F(SqlQueryBuilderTest, CompoundOfThreeQueriesNests) {
  SqliteQueryBuilder query;
  // Intercept writes INTERSECT. The queries nest in the builder, but the SQL is flat and SQLite
  // works from left to right: ids 1 to 4 without 1, 3 and 9 leave 2 and 4, and both are in the
  // last set.
  query.Select("user").Fields({"id"}).Except().Select("stats").Fields({"user_id"}).Intercept().Select("user").Fields({"id"});
  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT id\nFROM user\nEXCEPT\nSELECT user_id\nFROM stats\nINTERSECT\nSELECT id\nFROM user\n\n\n\n");
  EXPECT_THAT(Column(text), ElementsAre("2", "4"));
}

// A query holds one combined query; a longer chain is built by combining from the last query
// instead. The refused call leaves the first combination in place.
TEST(SqlQueryBuilderTextTest, SecondCombinedQueryFails) {
  SqliteQueryBuilder query;
  query.Select("user").Union().Select("a").End();
  try {
    query.Union();
    FAIL() << "expected a failure";
  } catch (const sys::Exception& error) {
    EXPECT_STREQ(error.what(), "Cannot use combined Query second time.");
  }
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM user\nUNION\nSELECT * \nFROM a\n\n\n");
}

// A query builder is the top of the chain, so it has no place for a sub-query handed up to it and
// throws instead of dropping the text.
TEST(SqlQueryBuilderTextTest, SubQueryDeliveredToABuilderIsRefused) {
  SqliteQueryBuilder query;
  EXPECT_THROW(query.ApplySubSelect(SqlSender::Other, "x"), sys::NotImplementedException);
}

// A value outside the enumeration is written as a visible word, which makes SQLite reject the
// statement instead of sorting in an unintended direction.
TEST(SqlQueryBuilderTextTest, OrderTypeOutsideTheEnumerationIsUndefined) {
  SqliteQueryBuilder query;
  query.Select("t").OrderBy("id", static_cast<OrderType>(7));
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM t\nORDER BY \n\tid UNDEFINED \n\n");
}

TEST(SqlQueryBuilderTextTest, CommandTextIsRepeatable) {
  SqliteQueryBuilder query;
  query.Select("user").Where().Expr("id").Equals(1).End();
  EXPECT_EQ(query.GetCommandText(), query.GetCommandText());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::SQLite
