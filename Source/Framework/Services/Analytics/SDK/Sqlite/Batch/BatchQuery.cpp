#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchQuery.h"

#include <regex>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

namespace {

std::string EscapeForRegex(std::string_view text) {
  static const std::string special = R"(\^$.|?*+()[]{}/-)";
  std::string escaped;
  for (const char c : text) {
    if (special.find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// A '$' in a replacement text starts a back-reference.
std::string EscapeForReplacement(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '$') escaped += '$';
  }
  return escaped;
}

}  // namespace

BatchQuery::BatchQuery(TBufferStorageSqlite& bufferStorage, std::string_view sql) : BatchSqlProcessor(bufferStorage, sql) {}

void BatchQuery::Add(const std::string& field, Data::SqlValue value) { _data[field].push_back(std::move(value)); }

std::string BatchQuery::PopulateParametersInSql(std::string_view sql,
                                                Data::SqlParameterCollection& parameterCollection) const {
  std::string finalSql(sql);
  for (const auto& [name, values] : _data) {
    if (values.size() == 1) {
      parameterCollection.Set(name, values.front());
      continue;
    }
    std::string expanded;
    for (std::size_t index = 0; index < values.size(); ++index) {
      const std::string numbered = name + sys::ToInvariantString(static_cast<std::uint64_t>(index));
      parameterCollection.Set(numbered, values[index]);
      if (index > 0) expanded += ", ";
      expanded += numbered;
    }
    const std::regex standalone(EscapeForRegex(name) + "(?![a-zA-Z0-9_])");
    finalSql = std::regex_replace(finalSql, standalone, EscapeForReplacement(expanded));
  }
  return finalSql;
}

std::shared_ptr<Data::SqliteCommand> BatchQuery::PrepareCommand(std::string& finalSql, std::size_t& parameterCount) {
  if (_data.Empty()) return nullptr;
  Data::SqlParameterCollection parameters;
  finalSql = PopulateParametersInSql(_sql, parameters);
  parameterCount = parameters.Count();
  // The same count of values gives the same text again (a pass marks a batch of the same size each
  // time): kept prepared, the statement is compiled once, not once per pass.
  auto command = _bufferStorage.BuildKeptQuery(finalSql);
  if (!command) return nullptr;
  command->Parameters() = std::move(parameters);
  return command;
}

int BatchQuery::Execute() {
  std::string finalSql;
  std::size_t parameterCount = 0;
  try {
    const auto command = PrepareCommand(finalSql, parameterCount);
    return command ? command->ExecuteNonQuery() : -1;
  } catch (const std::exception& e) {
    LogError(sys::Format("An exception occurred while executing batch edit: '{0}', FinalSQL='{1}', SQL='{2}', "
                         "ParameterCount={3}",
                         std::string(e.what()), finalSql, _sql, static_cast<std::int64_t>(parameterCount)),
             std::current_exception());
    return -1;
  }
}

int BatchQuery::Execute(const std::function<void(Data::SqliteDataReader&)>& onReadRow) {
  std::string finalSql;
  std::size_t parameterCount = 0;
  try {
    const auto command = PrepareCommand(finalSql, parameterCount);
    if (!command) return -1;
    auto reader = command->ExecuteReader();
    const int affected = reader->RecordsAffected();
    while (reader->Read()) {
      try {
        if (onReadRow) onReadRow(*reader);
      } catch (...) {
        // A row the caller cannot use does not stop the others.
      }
    }
    try {
      reader->Close();
    } catch (const std::exception& e) {
      LogError(std::string("An exception occurred while disposing the SqliteDataReader: ") + e.what());
    }
    return affected;
  } catch (...) {
    return -1;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch
