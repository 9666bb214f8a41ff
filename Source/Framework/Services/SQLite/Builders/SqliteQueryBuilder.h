#pragma once
// Fluent writer of one SQLite SELECT statement as text; it neither runs nor checks the statement.
// Values given to comparisons become quoted literals; every table name, field name, alias and
// expression text is written verbatim and must be built by code, never taken from user input.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Services/SQLite/Builders/SelectStatement.h"
#include "Source/Framework/Services/SQLite/Builders/SqlExprScopes.h"
#include "Source/Framework/Services/SQLite/Builders/SqlSelectScopes.h"

namespace TovelGames::Framework::Services::SQLite {

template <class T>
class ICombineSelect;

// The operations of every builder; Self is the interface a builder is handed out as.
template <class Self>
class ISelectOperations : public ScopeOwner,
                          public ISqliteCommandBuilder,
                          public ISelectFieldsDelegate,
                          public IExprDelegate,
                          public IJoinOrSubQueryExprDelegate,
                          public IConditionalExprDelegate,
                          public ISelectGroupByDelegate,
                          public ISelectOrderByDelegate,
                          public IHavingExprDelegate,
                          public ISubSelectDelegate {
 public:
  virtual Self& Select(std::string_view tableName, std::string_view asAlias = {}) = 0;
  virtual Self& Fields(const std::vector<std::string>& fields) = 0;
  ISelectFields<Self>& Fields() { return Own(std::make_shared<SelectFields<Self>>(AsSelf())); }
  virtual Self& LeftJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) = 0;
  virtual Self& RightJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) = 0;
  virtual Self& InnerJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) = 0;
  virtual Self& CrossJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) = 0;
  virtual Self& FullOuterJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) = 0;
  IJoinOrSubQueryExprScope<Self>& LeftJoin(std::string_view tableName, std::string_view asAlias) {
    return Join("LEFT JOIN", tableName, asAlias);
  }
  IJoinOrSubQueryExprScope<Self>& RightJoin(std::string_view tableName, std::string_view asAlias) {
    return Join("RIGHT JOIN", tableName, asAlias);
  }
  IJoinOrSubQueryExprScope<Self>& InnerJoin(std::string_view tableName, std::string_view asAlias) {
    return Join("INNER JOIN", tableName, asAlias);
  }
  IJoinOrSubQueryExprScope<Self>& CrossJoin(std::string_view tableName, std::string_view asAlias) {
    return Join("CROSS JOIN", tableName, asAlias);
  }
  IJoinOrSubQueryExprScope<Self>& FullOuterJoin(std::string_view tableName, std::string_view asAlias) {
    return Join("FULL OUTER JOIN", tableName, asAlias);
  }
  virtual Self& Where(const std::vector<std::string>& expressions) = 0;
  IConditionalExprScope<Self>& Where() { return Own(std::make_shared<ConditionalExprScope<Self>>(AsSelf())); }
  virtual Self& OrderBy(std::string_view fieldName, OrderType orderType) = 0;
  virtual Self& OrderBy(std::string_view fieldAlias, std::string_view fieldName, OrderType orderType) = 0;
  ISelectOrderBy<Self>& OrderBy() { return Own(std::make_shared<SelectOrderBy<Self>>(AsSelf())); }
  virtual Self& GroupBy(std::string_view fieldName) = 0;
  virtual Self& GroupBy(std::string_view fieldAlias, std::string_view fieldName) = 0;
  ISelectGroupBy<Self>& GroupBy() { return Own(std::make_shared<SelectGroupBy<Self>>(AsSelf())); }
  virtual Self& Having(const std::vector<std::string>& expressions) = 0;
  IHavingExprScope<Self>& Having() { return Own(std::make_shared<HavingExprScope<Self>>(AsSelf())); }
  // Takes `first` rows after skipping `skip`.
  virtual Self& Limit(std::int32_t first, std::int32_t skip = 0) = 0;
  // Only one combined query per builder; a second fails with "Cannot use combined Query second time.".
  ICombineSelect<Self>& Union() { return Combine("UNION"); }
  ICombineSelect<Self>& UnionAll() { return Combine("UNION ALL"); }
  ICombineSelect<Self>& Except() { return Combine("EXCEPT"); }
  ICombineSelect<Self>& Intercept() { return Combine("INTERSECT"); }

 protected:
  virtual void AttachCombineQuery(std::string keyword, std::shared_ptr<const ISqliteCommandBuilder> query) = 0;

 private:
  Self& AsSelf() { return static_cast<Self&>(*this); }
  IJoinOrSubQueryExprScope<Self>& Join(const char* joinOpr, std::string_view tableName, std::string_view asAlias) {
    return Own(std::make_shared<JoinOrSubQueryExprScope<Self>>(AsSelf(), joinOpr, tableName, asAlias));
  }
  ICombineSelect<Self>& Combine(const char* keyword);
};

class ISelect : public ISelectOperations<ISelect> {};

template <class T>
class ISubSelect : public ISelectOperations<ISubSelect<T>> {
 public:
  virtual T& End() = 0;
};

template <class T>
class ICombineSelect : public ISelectOperations<ICombineSelect<T>> {
 public:
  virtual T& End() = 0;
};

// The builder's operations over the interface I it is handed out as.
template <class I>
class BasicQueryBuilder : public I {
 public:
  using I::Fields;
  using I::GroupBy;
  using I::Having;
  using I::OrderBy;
  using I::Where;
  using I::LeftJoin;
  using I::RightJoin;
  using I::InnerJoin;
  using I::CrossJoin;
  using I::FullOuterJoin;

  I& Select(std::string_view tableName, std::string_view asAlias = {}) override {
    _statement.selectTableToken = Helper::ApplyTableAlias(tableName, asAlias);
    return *this;
  }
  I& Fields(const std::vector<std::string>& fields) override {
    _statement.fieldsTokens.insert(_statement.fieldsTokens.end(), fields.begin(), fields.end());
    return *this;
  }
  I& LeftJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) override {
    return Join("LEFT JOIN", tableName, asAlias, expression);
  }
  I& RightJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) override {
    return Join("RIGHT JOIN", tableName, asAlias, expression);
  }
  I& InnerJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) override {
    return Join("INNER JOIN", tableName, asAlias, expression);
  }
  I& CrossJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) override {
    return Join("CROSS JOIN", tableName, asAlias, expression);
  }
  I& FullOuterJoin(std::string_view tableName, std::string_view asAlias, std::string_view expression) override {
    return Join("FULL OUTER JOIN", tableName, asAlias, expression);
  }
  I& Where(const std::vector<std::string>& expressions) override {
    for (const std::string& expression : expressions) _statement.whereTokens.push_back("AND " + expression);
    return *this;
  }
  I& OrderBy(std::string_view fieldName, OrderType orderType) override { return OrderBy({}, fieldName, orderType); }
  I& OrderBy(std::string_view fieldAlias, std::string_view fieldName, OrderType orderType) override {
    _statement.orderByTokens.push_back(Helper::ApplyFieldAlias(fieldName, fieldAlias) + " " + OrderTypeName(orderType));
    return *this;
  }
  I& GroupBy(std::string_view fieldName) override { return GroupBy({}, fieldName); }
  I& GroupBy(std::string_view fieldAlias, std::string_view fieldName) override {
    _statement.groupByTokens.push_back(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    return *this;
  }
  I& Having(const std::vector<std::string>& expressions) override {
    _statement.havingTokens.insert(_statement.havingTokens.end(), expressions.begin(), expressions.end());
    return *this;
  }
  I& Limit(std::int32_t first, std::int32_t skip = 0) override {
    _statement.limitFirst = first;
    _statement.limitSkip = skip;
    return *this;
  }

  std::string GetCommandText() const override { return _statement.Text(); }

  void ApplySelectFields(SqlSender, const std::vector<std::string>& tokens) override { Fields(tokens); }
  void ApplyExpr(SqlSender, const std::string&) override {}
  void ApplyJoinOrSubQueryExpr(SqlSender, const std::string& token) override { _statement.joinTokens.push_back(token); }
  void ApplyConditionalExpr(SqlSender, const std::string& token) override { _statement.whereTokens.push_back(token); }
  void ApplySelectGroupBy(SqlSender, const std::string& token) override { _statement.groupByTokens.push_back(token); }
  void ApplySelectOrderBy(SqlSender, const std::string& token) override { _statement.orderByTokens.push_back(token); }
  void ApplyHavingExpr(SqlSender, const std::string& token) override { _statement.havingTokens.push_back(token); }
  // Sub-queries deliver into condition scopes only.
  void ApplySubSelect(SqlSender, const std::string&) override { throw sys::NotImplementedException(); }

 protected:
  void AttachCombineQuery(std::string keyword, std::shared_ptr<const ISqliteCommandBuilder> query) override {
    if (_statement.combineQuery) throw sys::Exception("Cannot use combined Query second time.");
    _statement.combineKeyword = std::move(keyword);
    _statement.combineQuery = std::move(query);
  }

 private:
  I& Join(const char* joinOpr, std::string_view tableName, std::string_view asAlias, std::string_view expression) {
    _statement.joinTokens.push_back(std::string(joinOpr) + " " + Helper::ApplyTableAlias(tableName, asAlias) + " ON (" +
                                    std::string(expression) + ")");
    return *this;
  }

  SelectStatement _statement;
};

class SqliteQueryBuilder final : public BasicQueryBuilder<ISelect> {};

// A query placed inside a condition: EXISTS (...) or field IN (...).
template <class T>
class SqliteSubQueryBuilder final : public BasicQueryBuilder<ISubSelect<T>> {
 public:
  SqliteSubQueryBuilder(T& parent, std::string keyword, std::optional<std::string> fieldName = std::nullopt,
                        std::optional<std::string> fieldAlias = std::nullopt)
      : _parent(parent), _fieldName(std::move(fieldName)), _fieldAlias(std::move(fieldAlias)), _keyword(std::move(keyword)) {}

  const std::string& Keyword() const { return _keyword; }

  T& End() override {
    const std::string prefix = _fieldName ? Helper::ApplyFieldAlias(*_fieldName, _fieldAlias.value_or("")) + " " : "";
    _parent.ApplySubSelect(SqlSender::Other, prefix + _keyword + " (" + this->GetCommandText() + ") ");
    return _parent;
  }

 private:
  T& _parent;
  std::optional<std::string> _fieldName;
  std::optional<std::string> _fieldAlias;
  std::string _keyword;
};

// The second query of a UNION, UNION ALL, EXCEPT or INTERSECT; its parent writes the combined text.
template <class T>
class SqliteCombineQueryBuilder final : public BasicQueryBuilder<ICombineSelect<T>> {
 public:
  SqliteCombineQueryBuilder(T& parent, std::string combineKeyword)
      : _parent(parent), _combineKeyword(std::move(combineKeyword)) {}

  const std::string& CombineKeyword() const { return _combineKeyword; }
  T& End() override { return _parent; }

 private:
  T& _parent;
  std::string _combineKeyword;
};

template <class Self>
ICombineSelect<Self>& ISelectOperations<Self>::Combine(const char* keyword) {
  auto query = std::make_shared<SqliteCombineQueryBuilder<Self>>(AsSelf(), keyword);
  AttachCombineQuery(keyword, query);
  return *query;
}

template <class T>
ISubSelect<T>& IExpr<T>::In() {
  return this->Own(std::make_shared<SqliteSubQueryBuilder<T>>(Parent(), Negated() ? "NOT IN" : "IN", Field()));
}

template <class T>
ISubSelect<IConditionalExprScope<T>>& IConditionalExprScope<T>::Exists() {
  return Own(std::make_shared<SqliteSubQueryBuilder<IConditionalExprScope>>(*this, "EXISTS"));
}

template <class T>
ISubSelect<IHavingExprScope<T>>& IHavingExprScope<T>::Exists() {
  return Own(std::make_shared<SqliteSubQueryBuilder<IHavingExprScope>>(*this, "EXISTS"));
}

}  // namespace TovelGames::Framework::Services::SQLite
