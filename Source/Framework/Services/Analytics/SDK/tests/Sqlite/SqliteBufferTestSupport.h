#pragma once
// What the SQLite buffer tests share: a storage over a database in a fresh folder, events that tell
// themselves apart, the stored form of lines, and direct looks into the database file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteConnection.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/SqlValueReading.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Testing {

// A custom event named `name`.
inline Event NamedEvent(const std::string& name, std::int64_t time = 1'700'000'000) {
  Event event;
  event.t = time;
  event.u = "user-1";
  event.a = "app-1";
  event.e = "c";
  event.s = EventMap{};
  event.s->Set("i", "1");
  event.d = EventMap{};
  event.d->Set("ev", name);
  event.p = EventMap{};
  event.p->Set("o", "1");
  return event;
}

inline std::string NameOf(const Event& event) {
  const auto* name = event.d ? event.d->Find("ev") : nullptr;
  return name && *name ? **name : std::string();
}

inline std::unique_ptr<TBufferStorageSqlite> OpenStorage(const std::filesystem::path& path) {
  const auto& cipher = Libraries::AnalyticsCipher::Default();
  return std::make_unique<TBufferStorageSqlite>(path.string(), cipher.HexKey, cipher.IV);
}

// The text as a line of the legacy buffer file (and as the stored data) holds it.
inline std::string EncryptedLine(std::string_view text) {
  const auto& cipher = Libraries::AnalyticsCipher::Default();
  return Core::Crypto::RijndaelConverter(cipher.HexKey, cipher.IV).Encrypt(text);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One stored row as the database holds it.
struct StoredRow {
  std::int64_t id;
  std::string data;
  std::int64_t inProgress;
};

// Reads the events table over a connection of its own.
inline std::vector<StoredRow> StoredRows(const std::filesystem::path& path) {
  auto connection = std::make_shared<Data::SqliteConnection>("URI=file:" + path.string());
  connection->Open();
  auto reader = Data::SqliteCommand::Create(connection, "SELECT * FROM tevent ORDER BY tevent_id")->ExecuteReader();
  std::vector<StoredRow> rows;
  while (reader->Read()) {
    rows.push_back({SqlValueReading::IntegerOf(reader->GetValue("tevent_id")),
                    SqlValueReading::TextOf(reader->GetValue("data")),
                    SqlValueReading::IntegerOf(reader->GetValue("in_progress"))});
  }
  return rows;
}

// Runs SQL with no parameters over a connection of its own.
inline void ExecuteSql(const std::filesystem::path& path, const std::string& sql) {
  auto connection = std::make_shared<Data::SqliteConnection>("URI=file:" + path.string());
  connection->Open();
  connection->Execute(sql);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Testing
