#pragma once
// The statements a database runs again and again, prepared once per connection and kept until the
// connection closes, so a write costs only its binding and its step. A lease hands one out and, when it
// ends, resets it: its values unbound and any read it began ended, which a write-ahead log needs to
// checkpoint. A text already on lease (a caller running it from inside its own use) is prepared afresh
// for the second caller and not kept. Owned by its database; one thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Source/Framework/Services/SQLite/SqliteStatement.h"

struct sqlite3;

namespace TovelGames::Framework::Services::SQLite {

class SqliteStatementCache {
 public:
  class Lease {
   public:
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    SqliteStatement& operator*() const { return *statement_; }
    SqliteStatement* operator->() const { return statement_; }

   private:
    friend class SqliteStatementCache;
    Lease(SqliteStatement& kept, bool& leased) : statement_(&kept), leased_(&leased) { leased = true; }
    explicit Lease(std::unique_ptr<SqliteStatement> own) : statement_(own.get()), owned_(std::move(own)) {}

    SqliteStatement* statement_;
    bool* leased_ = nullptr;
    std::unique_ptr<SqliteStatement> owned_;
  };

  // Throws SqliteException when the text does not compile; a text that does not is not kept.
  Lease Acquire(sqlite3& connection, std::string_view text);
  // Finalizes every kept statement; called before the connection closes, with no lease running.
  void Clear() { statements_.clear(); }

 private:
  struct Kept {
    std::unique_ptr<SqliteStatement> statement;
    bool leased = false;
  };

  std::map<std::string, Kept, std::less<>> statements_;
};

}  // namespace TovelGames::Framework::Services::SQLite
