#pragma once
// Scopes of the query builder that collect result columns, GROUP BY and ORDER BY entries and CASE
// expressions. Field names and aliases are written verbatim.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/SQLite/Builders/SqlFunctionParams.h"

namespace TovelGames::Framework::Services::SQLite {

class ISelectFieldsDelegate {
 public:
  virtual void ApplySelectFields(SqlSender sender, const std::vector<std::string>& tokens) = 0;

 protected:
  ~ISelectFieldsDelegate() = default;
};

class ISelectGroupByDelegate {
 public:
  virtual void ApplySelectGroupBy(SqlSender sender, const std::string& token) = 0;

 protected:
  ~ISelectGroupByDelegate() = default;
};

class ISelectOrderByDelegate {
 public:
  virtual void ApplySelectOrderBy(SqlSender sender, const std::string& token) = 0;

 protected:
  ~ISelectOrderByDelegate() = default;
};

class ISelectCaseWhenThenDelegate {
 public:
  virtual void ApplyCaseWhenThen(SqlSender sender, const std::string& token, const std::string& asAlias) = 0;

 protected:
  ~ISelectCaseWhenThenDelegate() = default;
};

template <class T, class K>
class ISelectCaseWhenThen : public ScopeOwner {
 public:
  virtual ISelectCaseWhenThen& When(const K& value, const K& thenValue) = 0;
  virtual T& Else(const K& value) = 0;
  virtual T& End() = 0;
};

template <class T, class K>
class SelectCaseWhenThen final : public ISelectCaseWhenThen<T, K> {
 public:
  SelectCaseWhenThen(T& parent, std::string_view fieldName, std::string_view fieldAlias, std::string_view asAlias)
      : _parent(parent), _fieldName(fieldName), _fieldAlias(fieldAlias), _asAlias(asAlias) {}

  ISelectCaseWhenThen<T, K>& When(const K& value, const K& thenValue) override {
    _whenTokens.push_back("WHEN " + Helper::ApplyLiteral(value) + " THEN " + Helper::ApplyLiteral(thenValue));
    return *this;
  }
  T& Else(const K& value) override {
    _elseToken = " ELSE " + Helper::ApplyLiteral(value);
    return End();
  }
  T& End() override {
    std::string token = "CASE " + Helper::ApplyFieldAlias(_fieldName, _fieldAlias);
    for (const std::string& when : _whenTokens) token += " " + when;
    if (_elseToken) token += *_elseToken;
    _parent.ApplyCaseWhenThen(SqlSender::Other, token + " END", _asAlias);
    return _parent;
  }

 private:
  T& _parent;
  std::string _fieldName;
  std::string _fieldAlias;
  std::string _asAlias;
  std::vector<std::string> _whenTokens;
  std::optional<std::string> _elseToken;
};

template <class T>
class ISelectFields : public ScopeOwner, public ISelectCaseWhenThenDelegate, public ISqliteFunctionParamsDelegate {
 public:
  using Function = ISqliteAggregateFunctionParams<ISelectFields>;

  virtual ISelectFields& Count(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Count(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Count() { return Open("COUNT"); }
  virtual ISelectFields& Sum(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Sum(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Sum() { return Open("SUM"); }
  virtual ISelectFields& Distinct(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Distinct(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Distinct() { return Open("DISTINCT"); }
  virtual ISelectFields& Avg(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Avg(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Avg() { return Open("AVG"); }
  virtual ISelectFields& Max(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Max(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Max() { return Open("MAX"); }
  virtual ISelectFields& Min(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Min(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Min() { return Open("MIN"); }
  virtual ISelectFields& GroupConcat(std::string_view fieldName, const std::optional<std::string>& separator,
                                     std::string_view asAlias = {}) = 0;
  virtual ISelectFields& GroupConcat(std::string_view fieldAlias, std::string_view fieldName,
                                     const std::optional<std::string>& separator, std::string_view asAlias) = 0;
  Function& GroupConcat(const std::optional<std::string>& separator) { return Open("GROUP_CONCAT", {Optional(separator)}); }
  Function& Substr(std::int32_t start, std::int32_t length) { return Open("SUBSTR", {start, length}); }
  Function& Trim(const std::optional<std::string>& chars = std::nullopt) { return Open("TRIM", {Optional(chars)}); }
  Function& Ltrim(const std::optional<std::string>& chars = std::nullopt) { return Open("LTRIM", {Optional(chars)}); }
  Function& Rtrim(const std::optional<std::string>& chars = std::nullopt) { return Open("RTRIM", {Optional(chars)}); }
  Function& Length() { return Open("LENGTH"); }
  Function& Replace(const std::string& pattern, const std::string& replacement) {
    return Open("REPLACE", {pattern, replacement});
  }
  Function& Upper() { return Open("UPPER"); }
  Function& Lower() { return Open("LOWER"); }
  Function& Instr(const std::string& substr) { return Open("INSTR", {substr}); }
  Function& Coalesce(const std::vector<std::string>& expressions) { return Open("COALESCE", Texts(expressions)); }
  Function& IfNull(const std::string& rightExpression) { return Open("IFNULL", {rightExpression}); }
  Function& NullIf(const std::string& rightExpression) { return Open("NULLIF", {rightExpression}); }
  Function& Date(const std::vector<std::string>& modifiers) { return Open("DATE", Texts(modifiers)); }
  Function& Time(const std::vector<std::string>& modifiers) { return Open("TIME", Texts(modifiers)); }
  Function& DateTime(const std::vector<std::string>& modifiers) { return Open("DATETIME", Texts(modifiers)); }
  Function& Strftime(const std::string& format, const std::vector<std::string>& modifiers) {
    std::vector<SqliteValue> arguments{format};
    for (const std::string& modifier : modifiers) arguments.emplace_back(modifier);
    return Open("STRFTIME", std::move(arguments));
  }
  virtual ISelectFields& JulianDay(std::string_view asAlias = {}) = 0;
  Function& Abs() { return Open("Abs"); }
  virtual ISelectFields& Random(std::string_view asAlias = {}) = 0;
  Function& Round(std::int32_t precision) { return Open("Round", {precision}); }
  virtual ISelectFields& Batch(std::string_view fieldAlias, const std::vector<std::string>& fieldNames) = 0;
  template <class K>
  ISelectCaseWhenThen<ISelectFields, K>& Case(std::string_view fieldAlias, std::string_view fieldName,
                                              std::string_view asAlias) {
    return Own(std::make_shared<SelectCaseWhenThen<ISelectFields, K>>(*this, fieldName, fieldAlias, asAlias));
  }
  template <class K>
  ISelectCaseWhenThen<ISelectFields, K>& Case(std::string_view fieldName, std::string_view asAlias = {}) {
    return Case<K>({}, fieldName, asAlias);
  }
  virtual ISelectFields& Field(std::string_view fieldName, std::string_view asAlias = {}) = 0;
  virtual ISelectFields& Field(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) = 0;
  Function& Expr() { return Open(""); }
  virtual T& End() = 0;

 private:
  // An absent optional argument is left out of the argument list.
  static std::vector<SqliteValue> Optional(const std::optional<std::string>& argument) {
    return argument ? std::vector<SqliteValue>{*argument} : std::vector<SqliteValue>{};
  }
  static std::vector<SqliteValue> Texts(const std::vector<std::string>& texts) {
    return std::vector<SqliteValue>(texts.begin(), texts.end());
  }
  Function& Open(const char* function, std::vector<SqliteValue> arguments = {}) {
    return Own(std::make_shared<SqliteAggregateFunctionParams<ISelectFields>>(*this, function, std::move(arguments)));
  }
};

template <class T>
class SelectFields final : public ISelectFields<T> {
 public:
  using Self = ISelectFields<T>;
  using Self::Avg;
  using Self::Count;
  using Self::Distinct;
  using Self::GroupConcat;
  using Self::Max;
  using Self::Min;
  using Self::Sum;

  explicit SelectFields(T& parent) : _parent(parent) {}

  Self& Count(std::string_view fieldName, std::string_view asAlias) override { return Call("COUNT", {}, fieldName, asAlias); }
  Self& Count(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("COUNT", fieldAlias, fieldName, asAlias);
  }
  Self& Sum(std::string_view fieldName, std::string_view asAlias) override { return Call("SUM", {}, fieldName, asAlias); }
  Self& Sum(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("SUM", fieldAlias, fieldName, asAlias);
  }
  Self& Distinct(std::string_view fieldName, std::string_view asAlias) override {
    return Call("DISTINCT", {}, fieldName, asAlias);
  }
  Self& Distinct(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("DISTINCT", fieldAlias, fieldName, asAlias);
  }
  Self& Avg(std::string_view fieldName, std::string_view asAlias) override { return Call("AVG", {}, fieldName, asAlias); }
  Self& Avg(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("AVG", fieldAlias, fieldName, asAlias);
  }
  Self& Max(std::string_view fieldName, std::string_view asAlias) override { return Call("MAX", {}, fieldName, asAlias); }
  Self& Max(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("MAX", fieldAlias, fieldName, asAlias);
  }
  Self& Min(std::string_view fieldName, std::string_view asAlias) override { return Call("MIN", {}, fieldName, asAlias); }
  Self& Min(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Call("MIN", fieldAlias, fieldName, asAlias);
  }
  Self& GroupConcat(std::string_view fieldName, const std::optional<std::string>& separator,
                    std::string_view asAlias) override {
    return GroupConcat({}, fieldName, separator, asAlias);
  }
  Self& GroupConcat(std::string_view fieldAlias, std::string_view fieldName, const std::optional<std::string>& separator,
                    std::string_view asAlias) override {
    std::string token = "GROUP_CONCAT(" + Helper::ApplyFieldAlias(fieldName, fieldAlias);
    if (separator && !separator->empty()) token += ", " + Helper::ApplyLiteral(*separator);
    return Column(token + ")", asAlias);
  }
  Self& JulianDay(std::string_view asAlias) override { return Column("JulianDay()", asAlias); }
  Self& Random(std::string_view asAlias) override { return Column("Random()", asAlias); }
  Self& Batch(std::string_view fieldAlias, const std::vector<std::string>& fieldNames) override {
    for (const std::string& fieldName : fieldNames) _tokens.push_back(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    return *this;
  }
  Self& Field(std::string_view fieldName, std::string_view asAlias) override { return Column(std::string(fieldName), asAlias); }
  Self& Field(std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) override {
    return Column(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
  }
  T& End() override {
    _parent.ApplySelectFields(SqlSender::Other, _tokens);
    return _parent;
  }

  void ApplyCaseWhenThen(SqlSender, const std::string& token, const std::string& asAlias) override { Column(token, asAlias); }
  void ApplySqliteFunction(SqlSender, const std::string& token, const std::string& asAlias) override {
    Column(token, asAlias);
  }

 private:
  Self& Call(const char* function, std::string_view fieldAlias, std::string_view fieldName, std::string_view asAlias) {
    return Column(std::string(function) + "(" + Helper::ApplyFieldAlias(fieldName, fieldAlias) + ")", asAlias);
  }
  Self& Column(const std::string& token, std::string_view asAlias) {
    _tokens.push_back(Helper::ApplyAsAlias(token, asAlias));
    return *this;
  }

  T& _parent;
  std::vector<std::string> _tokens;
};

template <class T>
class ISelectGroupBy : public ScopeOwner {
 public:
  virtual ISelectGroupBy& SetField(std::string_view fieldName) = 0;
  virtual ISelectGroupBy& SetField(std::string_view fieldAlias, std::string_view fieldName) = 0;
  virtual T& End() = 0;
};

template <class T>
class SelectGroupBy final : public ISelectGroupBy<T> {
 public:
  explicit SelectGroupBy(T& parent) : _parent(parent) {}

  ISelectGroupBy<T>& SetField(std::string_view fieldName) override { return SetField({}, fieldName); }
  ISelectGroupBy<T>& SetField(std::string_view fieldAlias, std::string_view fieldName) override {
    _tokens.push_back(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    return *this;
  }
  T& End() override {
    _parent.ApplySelectGroupBy(SqlSender::Other, JoinTexts(_tokens, ", "));
    return _parent;
  }

 private:
  T& _parent;
  std::vector<std::string> _tokens;
};

template <class T>
class ISelectOrderBy : public ScopeOwner {
 public:
  virtual ISelectOrderBy& Asc(std::string_view fieldName) = 0;
  virtual ISelectOrderBy& Asc(std::string_view fieldAlias, std::string_view fieldName) = 0;
  virtual ISelectOrderBy& Desc(std::string_view fieldName) = 0;
  virtual ISelectOrderBy& Desc(std::string_view fieldAlias, std::string_view fieldName) = 0;
  virtual ISelectOrderBy& Random() = 0;
  virtual T& End() = 0;
};

template <class T>
class SelectOrderBy final : public ISelectOrderBy<T> {
 public:
  explicit SelectOrderBy(T& parent) : _parent(parent) {}

  ISelectOrderBy<T>& Asc(std::string_view fieldName) override { return Asc({}, fieldName); }
  ISelectOrderBy<T>& Asc(std::string_view fieldAlias, std::string_view fieldName) override {
    return Add(Helper::ApplyFieldAlias(fieldName, fieldAlias) + " ASC");
  }
  ISelectOrderBy<T>& Desc(std::string_view fieldName) override { return Desc({}, fieldName); }
  ISelectOrderBy<T>& Desc(std::string_view fieldAlias, std::string_view fieldName) override {
    return Add(Helper::ApplyFieldAlias(fieldName, fieldAlias) + " DESC");
  }
  ISelectOrderBy<T>& Random() override { return Add("RANDOM()"); }
  T& End() override {
    _parent.ApplySelectOrderBy(SqlSender::Other, JoinTexts(_tokens, ", "));
    return _parent;
  }

 private:
  ISelectOrderBy<T>& Add(std::string token) {
    _tokens.push_back(std::move(token));
    return *this;
  }

  T& _parent;
  std::vector<std::string> _tokens;
};

}  // namespace TovelGames::Framework::Services::SQLite
