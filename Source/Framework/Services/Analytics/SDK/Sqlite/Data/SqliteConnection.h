#pragma once
// One connection to a database file, described as "URI=file:" followed by the path; opening creates a
// missing file. Write-ahead log with normal synchronisation: a committed transaction survives a killed
// process and an interrupted one is dropped at the next open, but a power cut may take the last commits
// back. One thread.

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

// Opening is synchronous, so Connecting is never seen.
enum class ConnectionState { Closed = 0, Open = 1, Connecting = 2, Executing = 4, Fetching = 8, Broken = 16 };

std::string_view ToString(ConnectionState state);

class SqliteConnection {
 public:
  explicit SqliteConnection(std::string connectionString);
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  // Throws SqliteError.
  void Open();
  // Statements still alive are finalised by their commands; the file is released after the last one.
  void Close();
  ConnectionState State() const { return handle_ ? ConnectionState::Open : ConnectionState::Closed; }
  // The database file's path.
  const std::string& DataSource() const { return path_; }

  // Runs SQL without parameters (transactions, pragmas). Throws SqliteError.
  void Execute(std::string_view sql);
  // The first column of the first row of a parameterless query, as text; empty without rows.
  std::string QueryText(std::string_view sql);

  // The open connection; SqliteError when closed.
  sqlite3& Handle() const;

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };

  std::string path_;
  std::unique_ptr<sqlite3, Closer> handle_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
