/*
 * Checks SQL functions written as result columns, by their exact text and by the value SQLite
 * computes for one known row. A function scope is opened from the column scope, receives its
 * argument once, and then hands the finished column back to the column scope, whose End passes it
 * to the query. The tests after the table of cases fix what happens when a function scope is used
 * twice, ended unused or given nothing to work with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "Source/Framework/Services/SQLite/Builders/SqliteQueryBuilder.h"
#include "Source/Framework/Services/SQLite/tests/SqlBuilderTestDatabase.h"

namespace TovelGames::Framework::Services::SQLite {
namespace {

using Testing::SqlBuilderDatabase;
using Columns = ISelectFields<ISelect>;

// The column is the whole expected SELECT list, including an alias where one was given. The name
// becomes part of the googletest name and must be unique.
struct FunctionCase {
  const char* name;
  std::function<void(Columns&)> write;
  std::string column;
  std::string value;  // of the row with id 3 (email O'Brien, play_count 10, born 2025-06-30 23:59:59)
};

class SqlFunctionBuilderTest : public SqlBuilderDatabase, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(SqlFunctionBuilderTest, WritesTheColumnAndSqliteComputesIt) {
  const FunctionCase& c = GetParam();
  SqliteQueryBuilder query;
  // The alias lets cases write both plain and qualified columns, such as email and t.email.
  Columns& columns = query.Select("user", "t").Fields();
  c.write(columns);
  columns.End();
  // Narrowing to one row also fixes the aggregates: COUNT(*) is 1, and SUM or MAX gives that row's
  // own value.
  query.Where({"t.id = 3"});

  const std::string text = query.GetCommandText();
  EXPECT_EQ(text, "SELECT " + c.column + "\nFROM user t\nWHERE \n\tt.id = 3 \n\n");
  const auto rows = Run(text);
  // Stops the test before rows[0] is read from an empty result.
  ASSERT_EQ(rows.size(), 1u);
  // Only the first column is compared, since the JulianDay column of the last case changes with
  // the clock.
  EXPECT_EQ(rows[0].front(), c.value);
}

// The field is the first argument and the function's own arguments follow, except in STRFTIME,
// whose format goes first. Texts are quoted with inner quotes doubled, and an empty alias writes
// no AS. For play_count 10, NULLIF(play_count, 10) is NULL, so AVG has nothing to average and
// gives NULL. One second after 23:59:59 wraps to 00:00:00, as TIME drops the day. An empty
// GROUP_CONCAT separator is written as '', while an absent one leaves the argument out, so SQLite
// uses its comma.
INSTANTIATE_TEST_SUITE_P(
    Functions, SqlFunctionBuilderTest,
    ::testing::Values(
        FunctionCase{"CountStar", [](Columns& f) { f.Count().SetField("*", "n"); }, "COUNT(*) AS n", "1"},
        FunctionCase{"SumOfIfNull", [](Columns& f) { f.Sum().IfNull("play_count").SetExpr(0, "total").End(); },
                     "SUM(IFNULL(play_count, 0)) AS total", "10"},
        FunctionCase{"IfNullWithFieldAlias", [](Columns& f) { f.Max().IfNull("t", "play_count").SetExpr(0).End(); },
                     "MAX(IFNULL(t.play_count, 0))", "10"},
        FunctionCase{"NullIf", [](Columns& f) { f.Avg().NullIf("play_count").SetExpr(10).End(); },
                     "AVG(NULLIF(play_count, 10))", "NULL"},
        FunctionCase{"Substr", [](Columns& f) { f.Substr(1, 3).SetField("email", "s"); }, "SUBSTR(email, 1, 3) AS s", "O'B"},
        FunctionCase{"TrimWithoutChars", [](Columns& f) { f.Trim().SetExpr("  x  "); }, "TRIM('  x  ')", "x"},
        FunctionCase{"LtrimChars", [](Columns& f) { f.Ltrim("O'").SetField("t", "email", ""); }, "LTRIM(t.email, 'O''')",
                     "Brien"},
        FunctionCase{"Rtrim", [](Columns& f) { f.Rtrim("n").SetField("email"); }, "RTRIM(email, 'n')", "O'Brie"},
        FunctionCase{"Length", [](Columns& f) { f.Length().SetField("email"); }, "LENGTH(email)", "7"},
        FunctionCase{"Replace", [](Columns& f) { f.Replace("'", "-").SetField("email"); }, "REPLACE(email, '''', '-')",
                     "O-Brien"},
        FunctionCase{"Upper", [](Columns& f) { f.Upper().SetField("email"); }, "UPPER(email)", "O'BRIEN"},
        FunctionCase{"Lower", [](Columns& f) { f.Lower().SetField("email"); }, "LOWER(email)", "o'brien"},
        FunctionCase{"Instr", [](Columns& f) { f.Instr("Br").SetField("email"); }, "INSTR(email, 'Br')", "3"},
        FunctionCase{"CoalesceTexts", [](Columns& f) { f.Coalesce({"a", "b"}).SetExpr(std::string_view("x")); },
                     "COALESCE('x', 'a', 'b')", "x"},
        FunctionCase{"IfNullText", [](Columns& f) { f.IfNull("none").SetField("email"); }, "IFNULL(email, 'none')",
                     "O'Brien"},
        FunctionCase{"NullIfText", [](Columns& f) { f.NullIf("O'Brien").SetField("email"); }, "NULLIF(email, 'O''Brien')",
                     "NULL"},
        FunctionCase{"DateWithModifier", [](Columns& f) { f.Date({"+1 day"}).SetField("born"); }, "DATE(born, '+1 day')",
                     "2025-07-01"},
        FunctionCase{"DateWithoutModifiers", [](Columns& f) { f.Date({}).SetField("born"); }, "DATE(born)", "2025-06-30"},
        FunctionCase{"Time", [](Columns& f) { f.Time({"+1 second"}).SetField("born"); }, "TIME(born, '+1 second')",
                     "00:00:00"},
        FunctionCase{"DateTime", [](Columns& f) { f.DateTime({"start of month"}).SetField("born"); },
                     "DATETIME(born, 'start of month')", "2025-06-01 00:00:00"},
        FunctionCase{"StrftimeFormatFirst", [](Columns& f) { f.Strftime("%Y", {}).SetField("born"); },
                     "STRFTIME('%Y', born)", "2025"},
        FunctionCase{"StrftimeWithModifiers", [](Columns& f) { f.Strftime("%m", {"+1 day"}).SetField("born"); },
                     "STRFTIME('%m', born, '+1 day')", "07"},
        FunctionCase{"ExprText", [](Columns& f) { f.Expr().SetExpr("it's"); }, "'it''s'", "it's"},
        FunctionCase{"ExprNumber", [](Columns& f) { f.Expr().SetExpr(5, "five"); }, "5 AS five", "5"},
        FunctionCase{"ExprTruthValue", [](Columns& f) { f.Expr().SetExpr(true); }, "1", "1"},
        FunctionCase{"ExprPointInTime", [](Columns& f) { f.Expr().SetExpr(sys::DateTime(2024, 3, 5, 7, 8, 9)); },
                     "'2024-03-05 07:08:09'", "2024-03-05 07:08:09"},
        FunctionCase{"Abs", [](Columns& f) { f.Abs().SetExpr(-3); }, "Abs(-3)", "3"},
        FunctionCase{"Round", [](Columns& f) { f.Round(2).SetExpr(2.456); }, "Round(2.456, 2)", "2.46"},
        FunctionCase{"GroupConcatEmptySeparatorKept", [](Columns& f) { f.GroupConcat(std::string("")).SetField("email"); },
                     "GROUP_CONCAT(email, '')", "O'Brien"},
        FunctionCase{"GroupConcatAbsentSeparator", [](Columns& f) { f.GroupConcat(std::nullopt).SetField("email"); },
                     "GROUP_CONCAT(email)", "O'Brien"},
        FunctionCase{"DistinctCountOfColumns", [](Columns& f) { f.Distinct().SetField("t", "kind", "k"); },
                     "DISTINCT(t.kind) AS k", "1"},
        FunctionCase{"MinAndJulianDay", [](Columns& f) { f.Min().SetField("id").JulianDay("j"); },
                     "MIN(id), JulianDay() AS j", "3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A function scope takes one argument. The refused call must leave the column already delivered as
// it was, so the final text still holds COUNT(id) alone.
TEST(SqlFunctionScopeTest, SecondUseFailsAndKeepsTheFirstColumn) {
  SqliteQueryBuilder query;
  auto& count = query.Select("user").Fields().Count();
  count.SetField("id");
  try {
    count.SetField("email");
    FAIL() << "expected a failure";
  } catch (const sys::Exception& error) {
    EXPECT_STREQ(error.what(), "This method is already used.");
  }
  // Wrapping counts as a second use too. The check covers the whole chain, whichever of its two
  // calls throws.
  EXPECT_THROW(count.IfNull("email").SetExpr(0), sys::Exception);
  // Ending a used function scope adds no second column, unlike a condition scope, which delivers
  // again at each End.
  count.End().End();
  EXPECT_EQ(query.GetCommandText(), "SELECT COUNT(id)\nFROM user\n\n");
}

// SQLite itself refuses COALESCE with one argument; the builder writes what it was given.
TEST(SqlFunctionScopeTest, CoalesceWithoutExpressionsHasTheFirstArgumentAlone) {
  SqliteQueryBuilder query;
  query.Select("user").Fields().Coalesce({}).SetField("email").End();
  EXPECT_EQ(query.GetCommandText(), "SELECT COALESCE(email)\nFROM user\n\n");
}

// No argument means no column, and a query with no columns falls back to "*" instead of writing an
// empty SUM().
TEST(SqlFunctionScopeTest, ScopeEndedUnusedWritesNothing) {
  SqliteQueryBuilder query;
  query.Select("user").Fields().Sum().End().End();
  EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM user\n\n");
}

// The value given to the inner scope completes both levels: IFNULL(play_count, 0) becomes the
// argument of SUM, and SUM becomes the column. Ending the outer scope afterwards must not deliver
// it again, and the inner scope refuses a second value just as a plain function does.
TEST(SqlFunctionScopeTest, NullOperatorScopeDeliversThroughTheFunctionOnce) {
  SqliteQueryBuilder query;
  auto& sum = query.Select("user").Fields().Sum();
  auto& ifNull = sum.IfNull("play_count");
  ifNull.SetExpr(0);
  EXPECT_THROW(ifNull.SetExpr(1), sys::Exception);
  sum.End().End();
  EXPECT_EQ(query.GetCommandText(), "SELECT SUM(IFNULL(play_count, 0))\nFROM user\n\n");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::SQLite
