#pragma once
// Condition scopes: WHERE conditions, HAVING conditions over aggregates, ON conditions of joins,
// their AND/OR groups and bracketed groups. Expression texts given to And/Or are written verbatim.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/SQLite/Builders/SqlExpr.h"

namespace TovelGames::Framework::Services::SQLite {

template <class T>
class IExprScope : public ScopeOwner, public IExprDelegate, public ISubSelectDelegate {
 public:
  IExpr<IExprScope>& Expr(std::string_view fieldName) { return Expr({}, fieldName); }
  IExpr<IExprScope>& Expr(std::string_view fieldAlias, std::string_view fieldName) {
    return Own(std::make_shared<SQLite::Expr<IExprScope>>(*this, fieldName, fieldAlias));
  }
  virtual T& End() = 0;
};

// A plain scope keeps only the last text it received.
template <class T>
class ExprScope final : public IExprScope<T> {
 public:
  explicit ExprScope(T& parent) : _parent(parent) {}

  void ApplyExpr(SqlSender, const std::string& token) override { _scopeToken = token; }
  void ApplySubSelect(SqlSender, const std::string& query) override { _scopeToken = query; }
  T& End() override {
    _parent.ApplyExpr(SqlSender::Scope, _scopeToken);
    return _parent;
  }

 private:
  T& _parent;
  std::string _scopeToken;
};

// An AND or OR chain without brackets.
template <class T>
class IConditionalExprInnerScope : public ScopeOwner,
                                   public IConditionalExprDelegate,
                                   public IExprDelegate,
                                   public ISubSelectDelegate {
 public:
  IConditionalExpr<IConditionalExprInnerScope>& Expr(std::string_view fieldName) { return Expr({}, fieldName); }
  IConditionalExpr<IConditionalExprInnerScope>& Expr(std::string_view fieldAlias, std::string_view fieldName) {
    return Own(std::make_shared<ConditionalExpr<IConditionalExprInnerScope>>(*this, fieldName, fieldAlias));
  }
  virtual T& End() = 0;
};

template <class T>
class IHavingExprInnerScope : public ScopeOwner, public IHavingExprDelegate, public ISubSelectDelegate {
 public:
  IHavingExpr<IHavingExprInnerScope>& Expr(std::string_view fieldName) { return Expr({}, fieldName); }
  IHavingExpr<IHavingExprInnerScope>& Expr(std::string_view fieldAlias, std::string_view fieldName) {
    return Own(std::make_shared<HavingExpr<IHavingExprInnerScope>>(*this, fieldName, fieldAlias, ""));
  }
  virtual T& End() = 0;
};

// The entries of a group, joined by its operator.
class GroupTokens {
 public:
  explicit GroupTokens(std::string groupOpr) : _groupOpr(std::move(groupOpr)) {}

  void Add(const std::string& token) { _tokens.push_back(token); }
  std::string Text() const {
    if (_groupOpr.empty()) return JoinTexts(_tokens, " ");
    return _groupOpr + " " + JoinTexts(_tokens, " " + _groupOpr + " ");
  }

 private:
  std::string _groupOpr;
  std::vector<std::string> _tokens;
};

template <class T>
class ConditionalExprInnerScope final : public IConditionalExprInnerScope<T> {
 public:
  ConditionalExprInnerScope(T& parent, std::string groupOpr) : _parent(parent), _tokens(std::move(groupOpr)) {}

  void ApplyConditionalExpr(SqlSender, const std::string& token) override { _tokens.Add(token); }
  void ApplySubSelect(SqlSender, const std::string& query) override { _tokens.Add(query); }
  void ApplyExpr(SqlSender, const std::string&) override {}
  T& End() override {
    _parent.ApplyConditionalExpr(SqlSender::Group, _tokens.Text());
    return _parent;
  }

 private:
  T& _parent;
  GroupTokens _tokens;
};

template <class T>
class HavingExprInnerScope final : public IHavingExprInnerScope<T> {
 public:
  HavingExprInnerScope(T& parent, std::string groupOpr) : _parent(parent), _tokens(std::move(groupOpr)) {}

  void ApplyHavingExpr(SqlSender, const std::string& token) override { _tokens.Add(token); }
  void ApplySubSelect(SqlSender, const std::string& query) override { _tokens.Add(query); }
  T& End() override {
    _parent.ApplyHavingExpr(SqlSender::Group, _tokens.Text());
    return _parent;
  }

 private:
  T& _parent;
  GroupTokens _tokens;
};

template <class T>
class IConditionalExprScope : public ScopeOwner,
                              public IConditionalExprDelegate,
                              public IExprDelegate,
                              public ISubSelectDelegate {
 public:
  virtual IConditionalExprScope& And(const std::vector<std::string>& expressions) = 0;
  virtual IConditionalExprScope& Or(const std::vector<std::string>& expressions) = 0;
  IConditionalExprInnerScope<IConditionalExprScope>& And() { return Group("AND"); }
  IConditionalExprInnerScope<IConditionalExprScope>& Or() { return Group("OR"); }
  IConditionalExpr<IConditionalExprScope>& Expr(std::string_view fieldName) { return Expr({}, fieldName); }
  IConditionalExpr<IConditionalExprScope>& Expr(std::string_view fieldAlias, std::string_view fieldName) {
    return Own(std::make_shared<ConditionalExpr<IConditionalExprScope>>(*this, fieldName, fieldAlias));
  }
  IConditionalExprScope<IConditionalExprScope>& Batch();
  ISubSelect<IConditionalExprScope>& Exists();
  virtual T& End() = 0;

 private:
  IConditionalExprInnerScope<IConditionalExprScope>& Group(const char* groupOpr) {
    return Own(std::make_shared<ConditionalExprInnerScope<IConditionalExprScope>>(*this, groupOpr));
  }
};

template <class T>
using IJoinOrSubQueryExprScope = IConditionalExprScope<T>;

template <class T>
class IHavingExprScope : public ScopeOwner, public IHavingExprDelegate, public ISubSelectDelegate {
 public:
  using Term = IHavingExpr<IHavingExprScope>;

  virtual IHavingExprScope& And(const std::vector<std::string>& expressions) = 0;
  virtual IHavingExprScope& Or(const std::vector<std::string>& expressions) = 0;
  IHavingExprInnerScope<IHavingExprScope>& And() { return Group("AND"); }
  IHavingExprInnerScope<IHavingExprScope>& Or() { return Group("OR"); }
  IHavingExprScope<IHavingExprScope>& Batch();
  ISubSelect<IHavingExprScope>& Exists();
  Term& Expr(std::string_view fieldName) { return Expr({}, fieldName); }
  Term& Expr(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("", fieldAlias, fieldName); }
  Term& Count(std::string_view fieldName) { return Aggregate("COUNT", {}, fieldName); }
  Term& Count(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("COUNT", fieldAlias, fieldName); }
  Term& Sum(std::string_view fieldName) { return Aggregate("SUM", {}, fieldName); }
  Term& Sum(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("SUM", fieldAlias, fieldName); }
  Term& Avg(std::string_view fieldName) { return Aggregate("AVG", {}, fieldName); }
  Term& Avg(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("AVG", fieldAlias, fieldName); }
  Term& Max(std::string_view fieldName) { return Aggregate("MAX", {}, fieldName); }
  Term& Max(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("MAX", fieldAlias, fieldName); }
  Term& Min(std::string_view fieldName) { return Aggregate("MIN", {}, fieldName); }
  Term& Min(std::string_view fieldAlias, std::string_view fieldName) { return Aggregate("MIN", fieldAlias, fieldName); }
  virtual T& End() = 0;

 private:
  Term& Aggregate(const char* commandName, std::string_view fieldAlias, std::string_view fieldName) {
    return Own(std::make_shared<HavingExpr<IHavingExprScope>>(*this, fieldName, fieldAlias, commandName));
  }
  IHavingExprInnerScope<IHavingExprScope>& Group(const char* groupOpr) {
    return Own(std::make_shared<HavingExprInnerScope<IHavingExprScope>>(*this, groupOpr));
  }
};

template <class T>
class ConditionalExprScope : public IConditionalExprScope<T> {
 public:
  explicit ConditionalExprScope(T& parent) : _parent(parent) {}

  IConditionalExprScope<T>& And(const std::vector<std::string>& expressions) override {
    _tokens.AddAll("AND", expressions);
    return *this;
  }
  IConditionalExprScope<T>& Or(const std::vector<std::string>& expressions) override {
    _tokens.AddAll("OR", expressions);
    return *this;
  }
  void ApplyConditionalExpr(SqlSender sender, const std::string& token) override { _tokens.Receive(sender, token); }
  void ApplySubSelect(SqlSender, const std::string& query) override { _tokens.AddSubQuery(query); }
  void ApplyExpr(SqlSender, const std::string&) override {}
  T& End() override {
    _parent.ApplyConditionalExpr(SqlSender::Scope, _tokens.Joined(" "));
    return _parent;
  }

 protected:
  T& _parent;
  ConditionList _tokens;
};

template <class T>
class JoinOrSubQueryExprScope final : public ConditionalExprScope<T> {
 public:
  JoinOrSubQueryExprScope(T& parent, std::string joinOpr, std::string_view tableName, std::string_view tableAlias)
      : ConditionalExprScope<T>(parent), _tableName(tableName), _tableAlias(tableAlias), _joinOpr(std::move(joinOpr)) {}

  T& End() override {
    this->_parent.ApplyJoinOrSubQueryExpr(SqlSender::Scope, _joinOpr + " " + Helper::ApplyTableAlias(_tableName, _tableAlias) +
                                                                " ON (" + Helper::LeftLogicalOprTrim(this->_tokens.Joined(" ")) +
                                                                ") ");
    return this->_parent;
  }

 private:
  std::string _tableName;
  std::string _tableAlias;
  std::string _joinOpr;
};

template <class T>
class HavingExprScope final : public IHavingExprScope<T> {
 public:
  explicit HavingExprScope(T& parent) : _parent(parent) {}

  IHavingExprScope<T>& And(const std::vector<std::string>& expressions) override {
    _tokens.AddAll("AND", expressions);
    return *this;
  }
  IHavingExprScope<T>& Or(const std::vector<std::string>& expressions) override {
    _tokens.AddAll("OR", expressions);
    return *this;
  }
  void ApplyHavingExpr(SqlSender sender, const std::string& token) override { _tokens.Receive(sender, token); }
  void ApplySubSelect(SqlSender, const std::string& query) override { _tokens.AddSubQuery(query); }
  T& End() override {
    _parent.ApplyHavingExpr(SqlSender::Scope, _tokens.Joined(" "));
    return _parent;
  }

 private:
  T& _parent;
  ConditionList _tokens;
};

template <class T>
IConditionalExprScope<IConditionalExprScope<T>>& IConditionalExprScope<T>::Batch() {
  return Own(std::make_shared<ConditionalExprScope<IConditionalExprScope>>(*this));
}

template <class T>
IHavingExprScope<IHavingExprScope<T>>& IHavingExprScope<T>::Batch() {
  return Own(std::make_shared<HavingExprScope<IHavingExprScope>>(*this));
}

}  // namespace TovelGames::Framework::Services::SQLite
