/*
 * Gives a test its own SQLite file, filled with the same two small tables before the test body
 * starts, so that builder text can be executed and its rows compared as plain strings. Set-up
 * statements go through one method and queries through another, which the first-column helper
 * builds on. They share the one connection opened during set-up.
 */
#pragma once
// A small SQLite database on a temporary file that runs builder texts and returns their rows.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"

namespace TovelGames::Framework::Services::SQLite::Testing {

using Rows = std::vector<std::vector<std::string>>;

class SqlBuilderDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = (folder_.Path() / "builders.db").string();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    connection_.reset(raw);
    // Expected results in the builder tests follow from these rows: user 2 has a NULL email, user
    // 3 has a quote in it, users 2 and 4 have no stats, and stats for 9 has no user.
    Execute(
        "CREATE TABLE user (id INTEGER PRIMARY KEY, email TEXT, play_count INTEGER, kind INTEGER, born TEXT);"
        "INSERT INTO user VALUES (1, 'ann@x', 3, 1, '2024-03-05 07:08:09'), (2, NULL, 12, 2, '2023-01-01 00:00:00'),"
        " (3, 'O''Brien', 10, 1, '2025-06-30 23:59:59'), (4, 'bob@x', 0, 3, '2024-12-31 12:00:00');"
        "CREATE TABLE stats (user_id INTEGER, score INTEGER);"
        "INSERT INTO stats VALUES (1, 5), (1, 7), (3, 20), (3, 1), (3, 2), (9, 4);");
  }

  void Execute(const std::string& sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, &error);
    // Copied before the free below, since the assertion still prints it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(code, SQLITE_OK) << message << "\n" << sql;
  }

  // Every row of the statement, each value as text ("NULL" for none); a statement SQLite refuses fails the test.
  Rows Run(const std::string& sql) {
    Rows rows;
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr);
    EXPECT_EQ(prepared, SQLITE_OK) << sqlite3_errmsg(connection_.get()) << "\n" << sql;
    if (prepared != SQLITE_OK) return rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // SQLite converts numbers to text here and owns the buffer, so it is copied into the row
        // before the next step.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(std::move(row));
    }
    EXPECT_EQ(step, SQLITE_DONE) << sqlite3_errmsg(connection_.get()) << "\n" << sql;
    sqlite3_finalize(statement);
    return rows;
  }

  // The first column of every row.
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    for (const auto& row : Run(sql)) values.push_back(row.empty() ? "" : row.front());
    return values;
  }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  };

  // Declared before the connection, because members are destroyed in reverse order: the database
  // closes first, then the folder goes.
  stavo::testing::TemporaryFolder folder_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace TovelGames::Framework::Services::SQLite::Testing
