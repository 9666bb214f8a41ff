#pragma once
// A result column made of an SQLite function over a field or a value, optionally with IFNULL or
// NULLIF around that first argument.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Source/Framework/Services/SQLite/Builders/ConditionList.h"
#include "Source/Framework/Services/SQLite/Helper.h"

namespace TovelGames::Framework::Services::SQLite {

class ISqliteFunctionParamsDelegate {
 public:
  virtual void ApplySqliteFunction(SqlSender sender, const std::string& token, const std::string& asAlias) = 0;

 protected:
  ~ISqliteFunctionParamsDelegate() = default;
};

template <class T>
class ISqliteFunctionParams : public ScopeOwner {
 public:
  virtual T& SetField(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual T& SetField(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  virtual T& SetExpr(std::string_view value, std::string_view asAlias = {}) = 0;
  T& SetExpr(const char* value, std::string_view asAlias = {}) { return SetExpr(std::string_view(value), asAlias); }
  virtual T& SetExpr(std::int32_t value, std::string_view asAlias = {}) = 0;
  virtual T& SetExpr(float value, std::string_view asAlias = {}) = 0;
  virtual T& SetExpr(double value, std::string_view asAlias = {}) = 0;
  virtual T& SetExpr(bool value, std::string_view asAlias = {}) = 0;
  virtual T& SetExpr(const sys::DateTime& value, std::string_view asAlias = {}) = 0;
};

// The null-operator scope: an ISqliteFunctionParams whose operations return the function scope.
template <class T>
using ISqliteAggregateFunctionsScope = ISqliteFunctionParams<T>;

template <class T>
class ISqliteAggregateFunctionParams : public ISqliteFunctionParams<T>, public ISqliteFunctionParamsDelegate {
 public:
  using NullOprScope = ISqliteAggregateFunctionsScope<ISqliteAggregateFunctionParams>;

  NullOprScope& IfNull(std::string_view leftValueFieldName) { return IfNull({}, leftValueFieldName); }
  NullOprScope& IfNull(std::string_view leftValueFieldAlias, std::string_view leftValueFieldName) {
    return NullOpr("IFNULL", leftValueFieldAlias, leftValueFieldName);
  }
  NullOprScope& NullIf(std::string_view leftValueFieldName) { return NullIf({}, leftValueFieldName); }
  NullOprScope& NullIf(std::string_view leftValueFieldAlias, std::string_view leftValueFieldName) {
    return NullOpr("NULLIF", leftValueFieldAlias, leftValueFieldName);
  }
  virtual T& End() = 0;

 private:
  NullOprScope& NullOpr(const char* nullOpr, std::string_view fieldAlias, std::string_view fieldName);
};

// Computes the first argument of the function and hands it to Apply.
template <class T, class I = ISqliteFunctionParams<T>>
class SqliteFunctionParams : public I {
 public:
  using I::SetExpr;

  explicit SqliteFunctionParams(T& parent) : _parent(parent) {}

  T& SetField(std::string_view fieldName, std::string_view asAlias) override { return Applied(std::string(fieldName), asAlias); }
  T& SetField(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Applied(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
  }
  T& SetExpr(std::string_view value, std::string_view asAlias) override { return Applied(Helper::ApplyLiteral(value), asAlias); }
  T& SetExpr(std::int32_t value, std::string_view asAlias) override { return Applied(Helper::ApplyLiteral(value), asAlias); }
  T& SetExpr(float value, std::string_view asAlias) override { return Applied(Helper::ApplyLiteral(value), asAlias); }
  T& SetExpr(double value, std::string_view asAlias) override { return Applied(Helper::ApplyLiteral(value), asAlias); }
  T& SetExpr(bool value, std::string_view asAlias) override { return Applied(Helper::ApplyLiteral(value), asAlias); }
  T& SetExpr(const sys::DateTime& value, std::string_view asAlias) override {
    return Applied(Helper::ApplyLiteral(value), asAlias);
  }

 protected:
  virtual void Apply(const std::string& token, const std::string& asAlias) {
    _parent.ApplySqliteFunction(SqlSender::Other, token, asAlias);
  }

  T& _parent;

 private:
  T& Applied(const std::string& firstArgument, std::string_view asAlias) {
    Apply(firstArgument, std::string(asAlias));
    return _parent;
  }
};

// Writes its function column once; the extra arguments follow the first one.
template <class T>
class SqliteAggregateFunctionParams final : public SqliteFunctionParams<T, ISqliteAggregateFunctionParams<T>> {
 public:
  SqliteAggregateFunctionParams(T& parent, std::string aggregateFunction, std::vector<SqliteValue> functionParams)
      : SqliteFunctionParams<T, ISqliteAggregateFunctionParams<T>>(parent),
        _aggregateFunction(std::move(aggregateFunction)),
        _functionParams(std::move(functionParams)) {}

  T& End() override { return this->_parent; }

  void ApplySqliteFunction(SqlSender, const std::string& token, const std::string& asAlias) override {
    if (_isUsed) throw sys::Exception("This method is already used.");
    this->_parent.ApplySqliteFunction(SqlSender::Other, FunctionText(token), asAlias);
    _isUsed = true;
  }

 private:
  void Apply(const std::string& token, const std::string& asAlias) override {
    ApplySqliteFunction(SqlSender::Other, token, asAlias);
  }

  std::string FunctionText(const std::string& token) const {
    if (_aggregateFunction.empty()) return token;
    const std::vector<std::string> literals = Helper::ApplyLiteralList(_functionParams);
    if (_aggregateFunction == "STRFTIME" && !literals.empty()) {
      const std::vector<std::string> modifiers(literals.begin() + 1, literals.end());
      return _aggregateFunction + "(" + literals.front() + ", " + token + ExtraArguments(modifiers) + ")";
    }
    return _aggregateFunction + "(" + token + ExtraArguments(literals) + ")";
  }
  static std::string ExtraArguments(const std::vector<std::string>& literals) {
    return literals.empty() ? std::string() : ", " + JoinTexts(literals, ", ");
  }

  std::string _aggregateFunction;
  bool _isUsed = false;
  std::vector<SqliteValue> _functionParams;
};

template <class T>
class SqliteAggregateFunctionParamsScopeNullOpr final : public SqliteFunctionParams<T> {
 public:
  SqliteAggregateFunctionParamsScopeNullOpr(T& parent, std::string nullOpr, std::string_view fieldName,
                                            std::string_view fieldAlias)
      : SqliteFunctionParams<T>(parent), _nullOpr(std::move(nullOpr)), _fieldName(fieldName), _fieldAlias(fieldAlias) {}

 private:
  void Apply(const std::string& token, const std::string& asAlias) override {
    this->_parent.ApplySqliteFunction(SqlSender::Other,
                                      _nullOpr + "(" + Helper::ApplyFieldAlias(_fieldName, _fieldAlias) + ", " + token + ")",
                                      asAlias);
  }

  std::string _nullOpr;
  std::string _fieldName;
  std::string _fieldAlias;
};

template <class T>
auto ISqliteAggregateFunctionParams<T>::NullOpr(const char* nullOpr, std::string_view fieldAlias,
                                                std::string_view fieldName) -> NullOprScope& {
  return this->Own(std::make_shared<SqliteAggregateFunctionParamsScopeNullOpr<ISqliteAggregateFunctionParams>>(
      *this, nullOpr, fieldName, fieldAlias));
}

}  // namespace TovelGames::Framework::Services::SQLite
