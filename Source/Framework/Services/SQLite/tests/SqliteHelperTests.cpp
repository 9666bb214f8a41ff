#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Source/Framework/Services/SQLite/Helper.h"
#include "Source/Framework/Services/SQLite/SqliteDatabase.h"
#include "Source/Framework/Services/SQLite/SqliteField.h"
#include "Source/Framework/Services/SQLite/SqliteQuery.h"
#include "Source/Framework/Services/SQLite/tests/SqliteTestSupport.h"

namespace TovelGames::Framework::Services::SQLite {
namespace {

using ::testing::ElementsAre;

TEST(SqliteHelperTest, LiteralsFollowOneRule) {
  EXPECT_EQ(Helper::ApplyLiteral(std::string("O'Brien")), "'O''Brien'");
  EXPECT_EQ(Helper::ApplyLiteral(std::optional<std::string>()), "''");
  EXPECT_EQ(Helper::ApplyLiteral(true), "1");
  EXPECT_EQ(Helper::ApplyLiteral(false), "0");
  EXPECT_EQ(Helper::ApplyLiteral(-3), "-3");
  EXPECT_EQ(Helper::ApplyLiteral(2.5), "2.5");
  EXPECT_EQ(Helper::ApplyLiteral(0.1f), "0.1");
  EXPECT_EQ(Helper::ApplyLiteral(sys::DateTime(2024, 3, 5, 7, 8, 9)), "'2024-03-05 07:08:09'");
  EXPECT_EQ(Helper::ApplyLiteral(SqliteValue(std::string("it's"))), "'it''s'");
  EXPECT_EQ(Helper::ApplyLiteral(SqliteValue(true)), "1");
  EXPECT_EQ(Helper::ApplyLiteral(SqliteValue()), "NULL");
  EXPECT_THAT(Helper::ApplyLiteralList(std::vector<std::string>{"a", "b'"}), ElementsAre("'a'", "'b'''"));
}

TEST(SqliteHelperTest, AliasesAreSkippedWhenEmpty) {
  EXPECT_EQ(Helper::ApplyFieldAlias("id", ""), "id");
  EXPECT_EQ(Helper::ApplyFieldAlias("id", "u"), "u.id");
  EXPECT_EQ(Helper::ApplyTableAlias("user", "u"), "user u");
  EXPECT_EQ(Helper::ApplyAsAlias("COUNT(id)", "n"), "COUNT(id) AS n");
  EXPECT_EQ(Helper::ApplyAsAlias("COUNT(id)", ""), "COUNT(id)");
}

TEST(SqliteHelperTest, LeadingLogicalOperatorIsRemovedAtLineStarts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AND a = 1", "a = 1"},
      {"   OR (b = 2)", "(b = 2)"},
      {"ORDER_ID = 1", "ORDER_ID = 1"},
      {"and a = 1", "and a = 1"},
      {"AND a = 1\n\tOR b = 2", "a = 1\n\tOR b = 2"},
      {"AND a = 1\nOR b = 2", "a = 1\nb = 2"},
  };
  for (const auto& [token, expected] : cases) EXPECT_EQ(Helper::LeftLogicalOprTrim(token), expected) << token;
}

TEST(SqliteHelperTest, QuotedLiteralRoundTripsThroughTheEngine) {
  stavo::testing::TemporaryFolder folder;
  SqliteDatabase database(SqliteSchema(SqliteDatabaseInfo::FromPath((folder.Path() / "l.db").string())));
  const std::string hostile = "x'); DROP TABLE t; --";
  const auto result = database.Query("SELECT " + Helper::ApplyLiteral(hostile) + " AS v;");
  EXPECT_EQ(*result->rows.at(0).Find("v"), SqliteValue(hostile));
}

TEST(SqliteFieldTest, NativeTypeNamesReadBothWays) {
  stavo::ConsoleCapture console;
  const std::vector<std::pair<std::string, SqliteFieldType>> cases = {
      {"INTEGER", SqliteFieldType::Int}, {"INT64", SqliteFieldType::Int},     {"Int64", SqliteFieldType::Int},
      {"REAL", SqliteFieldType::Float},  {"TEXT", SqliteFieldType::String},   {"STRING", SqliteFieldType::String},
      {"String", SqliteFieldType::String}, {"integer", SqliteFieldType::Undefined}, {"", SqliteFieldType::Undefined},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(SqliteField::GetFieldTypeFromNativeType(name), type) << name;
  EXPECT_EQ(SqliteField::GetNativeTypeFromFieldType(SqliteFieldType::Float), "REAL");
  EXPECT_EQ(SqliteField::GetNativeTypeFromFieldType(static_cast<SqliteFieldType>(9)), "UNDEFINED");
  EXPECT_THAT(console.Texts(), ElementsAre("[SQLITE] Tried to get undefined SQLite field type=integer",
                                           "[SQLITE] Tried to get undefined SQLite field type=",
                                           "[SQLITE] Tried to get undefined SQLite field type=9"));
}

TEST(SqliteFieldTest, ValueReadersConvertNothing) {
  const SqliteField wide("n", SqliteFieldType::Int, std::int64_t{5});
  EXPECT_THROW(wide.GetIntValue(), sys::InvalidCastException);
  EXPECT_EQ(wide.GetStringValue(), "5");
  EXPECT_EQ(SqliteField("n", SqliteFieldType::Int, 5).GetIntValue(), 5);
  EXPECT_EQ(SqliteField("f", SqliteFieldType::Float, 0.5f).GetFloatValue(), 0.5f);
  EXPECT_THROW(SqliteField("f", SqliteFieldType::Float, 0.5).GetFloatValue(), sys::InvalidCastException);
  EXPECT_THROW(SqliteField("e", SqliteFieldType::Int).GetIntValue(), sys::InvalidOperationException);
}

TEST(SqliteFieldTest, EqualFieldsHashAlike) {
  const SqliteField a("id", SqliteFieldType::Int, 1);
  EXPECT_EQ(a, SqliteField("id", SqliteFieldType::Int, 1));
  EXPECT_EQ(a.GetHashCode(), SqliteField("id", SqliteFieldType::Int, 1).GetHashCode());
  EXPECT_NE(a, SqliteField("id", SqliteFieldType::String, 1));
  EXPECT_NE(a, SqliteField("id", SqliteFieldType::Int, 2));
}

TEST(SqliteTableTest, DefinitionTextsAndCopies) {
  EXPECT_EQ(Testing::UserTable().GetCreateCommand(),
            "CREATE TABLE IF NOT EXISTS 'user' ('id' INTEGER PRIMARY KEY, 'email' TEXT NULL, 'play_count' INTEGER "
            "NOT NULL);");
  EXPECT_EQ(SqliteTable("k", "key", SqliteFieldType::String).GetCreateCommand(),
            "CREATE TABLE IF NOT EXISTS 'k' ('key' TEXT PRIMARY KEY);");
  // A copy marks no field as nullable.
  EXPECT_EQ(SqliteTable::CopyOf(Testing::UserTable()).GetCreateCommand(),
            "CREATE TABLE IF NOT EXISTS 'user' ('id' INTEGER PRIMARY KEY, 'email' TEXT NOT NULL, 'play_count' "
            "INTEGER NOT NULL);");
}

TEST(SqliteQueryTest, CommandTextLayout) {
  SqliteQuery query("user");
  EXPECT_EQ(query.GetCommandText(), "SELECT * FROM user;");
  query.condition = "id > 1";
  query.orderByFieldName = "email";
  query.orderType = SqliteOrderType::Descending;
  query.limit = 10;
  EXPECT_EQ(query.GetCommandText(), "SELECT * FROM user WHERE id > 1 ORDER BY email DESC LIMIT 10;");
  query.limit = -1;
  query.orderType = static_cast<SqliteOrderType>(7);
  EXPECT_EQ(query.GetCommandText(), "SELECT * FROM user WHERE id > 1 ORDER BY email UNDEFINED;");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::SQLite
