#pragma once
// What every fluent SQL scope shares: the delivery interfaces through which a finished piece of text
// goes back to the object that opened it, and the ownership of the scopes a chain opens.
//
// Only literal values are quoted. Field names, aliases, table names and expression texts are written
// verbatim, so they must be built by code, never taken from user input.

#include <memory>
#include <string>
#include <vector>

namespace TovelGames::Framework::Services::SQLite {

// Which kind of object delivers a text; a condition scope needs to tell its own terms and its own
// bracketed groups from everything else.
enum class SqlSender { Term, Scope, Group, Other };

class IExprDelegate {
 public:
  virtual void ApplyExpr(SqlSender sender, const std::string& token) = 0;

 protected:
  ~IExprDelegate() = default;
};

class IConditionalExprDelegate {
 public:
  virtual void ApplyConditionalExpr(SqlSender type, const std::string& token) = 0;

 protected:
  ~IConditionalExprDelegate() = default;
};

class IHavingExprDelegate {
 public:
  virtual void ApplyHavingExpr(SqlSender sender, const std::string& token) = 0;

 protected:
  ~IHavingExprDelegate() = default;
};

class IJoinOrSubQueryExprDelegate {
 public:
  virtual void ApplyJoinOrSubQueryExpr(SqlSender sender, const std::string& token) = 0;

 protected:
  ~IJoinOrSubQueryExprDelegate() = default;
};

class ISubSelectDelegate {
 public:
  virtual void ApplySubSelect(SqlSender sender, const std::string& query) = 0;

 protected:
  ~ISubSelectDelegate() = default;
};

// Keeps the scopes opened from an object alive as long as that object, so the references a chain
// hands out stay valid while the chain is written.
class ScopeOwner {
 public:
  ScopeOwner() = default;
  ScopeOwner(const ScopeOwner&) = delete;
  ScopeOwner& operator=(const ScopeOwner&) = delete;
  virtual ~ScopeOwner() = default;

 protected:
  template <class S>
  S& Own(std::shared_ptr<S> scope) {
    S& handle = *scope;
    children_.push_back(std::move(scope));
    return handle;
  }

 private:
  std::vector<std::shared_ptr<void>> children_;
};

template <class T>
class ISubSelect;
template <class T>
class SqliteSubQueryBuilder;

}  // namespace TovelGames::Framework::Services::SQLite
