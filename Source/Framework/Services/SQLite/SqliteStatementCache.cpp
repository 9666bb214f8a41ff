/*
 * Lends out kept statements by their text, each marked as taken until its lease ends.
 */
#include "Source/Framework/Services/SQLite/SqliteStatementCache.h"

namespace TovelGames::Framework::Services::SQLite {

SqliteStatementCache::Lease::~Lease() {
  statement_->Reset();
  if (leased_ != nullptr) *leased_ = false;
}

SqliteStatementCache::Lease SqliteStatementCache::Acquire(sqlite3& connection, std::string_view text) {
  auto found = statements_.find(text);
  if (found == statements_.end()) {
    // Prepared before the insertion, so a throw leaves no entry without a statement.
    auto statement = std::make_unique<SqliteStatement>(connection, text);
    found = statements_.emplace(std::string(text), Kept{std::move(statement), false}).first;
  } else if (found->second.leased) {
    return Lease(std::make_unique<SqliteStatement>(connection, text));
  }
  // Map entries do not move, so these references stay valid while other texts are added.
  return Lease(*found->second.statement, found->second.leased);
}

}  // namespace TovelGames::Framework::Services::SQLite
