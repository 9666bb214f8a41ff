#pragma once
// A database file in a fresh folder per test, and console-line queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Services/SQLite/SqliteSchema.h"

namespace TovelGames::Framework::Services::SQLite::Testing {

inline SqliteTable UserTable() {
  SqliteTable table("user", "id", SqliteFieldType::Int);
  table.AddField("email", SqliteFieldType::String, true);
  table.AddField("play_count", SqliteFieldType::Int, false);
  return table;
}

class SqliteFolder : public ::testing::Test {
 protected:
  SqliteDatabaseInfo Info(std::string_view name = "test") const {
    return SqliteDatabaseInfo::FromPath((folder_.Path() / (std::string(name) + ".db")).string());
  }

  std::vector<std::string> LinesOf(stavo::LogType type) const {
    std::vector<std::string> texts;
    for (const auto& line : console_.Lines()) {
      if (line.type == type) texts.push_back(line.text);
    }
    return texts;
  }

  stavo::testing::TemporaryFolder folder_;
  stavo::ConsoleCapture console_;
};

}  // namespace TovelGames::Framework::Services::SQLite::Testing
