/*
 * Turns a chain such as Not().In(values) into one piece of SQL text and hands it to the scope the
 * term belongs to. Not and EqualsOr only set flags and return the term; a comparison reads the
 * flags, builds its text, sends it to the parent at once and returns the parent, where the chain
 * goes on. Modifiers must therefore come before the comparison. The text passes through
 * ApplyPartialToken and ApplyToken, and the final classes differ in which method of the parent
 * they call there.
 */
#pragma once
// One term of a condition: a column, a comparison and a value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Source/Framework/Services/SQLite/Builders/ConditionList.h"
#include "Source/Framework/Services/SQLite/Helper.h"

namespace TovelGames::Framework::Services::SQLite {

// T is the type of the parent scope. Every comparison returns it, which ends the term and lets the
// caller add the next one.
template <class T>
class IExpr : public ScopeOwner {
 public:
  virtual IExpr& Not() = 0;
  // Widens GreaterThan to ">=" and LowerThan to "<="; the other comparisons ignore it.
  virtual IExpr& EqualsOr() = 0;

  // The expression is compared as a quoted text literal.
  virtual T& Equals(std::string_view expression) = 0;
  // Without this overload a string literal would go to Equals(bool), because C++ ranks the
  // built-in pointer-to-bool conversion above the one to string_view. BasicExpr repeats the name
  // with a using-declaration, as its own overrides would hide this one.
  T& Equals(const char* expression) { return Equals(std::string_view(expression)); }
  virtual T& Equals(std::int32_t value) = 0;
  virtual T& Equals(float value) = 0;
  virtual T& Equals(double value) = 0;
  virtual T& Equals(bool value) = 0;
  virtual T& Equals(const sys::DateTime& value) = 0;
  virtual T& GreaterThan(std::int32_t value) = 0;
  virtual T& GreaterThan(float value) = 0;
  virtual T& GreaterThan(double value) = 0;
  virtual T& GreaterThan(const sys::DateTime& value) = 0;
  virtual T& LowerThan(std::int32_t value) = 0;
  virtual T& LowerThan(float value) = 0;
  virtual T& LowerThan(double value) = 0;
  virtual T& LowerThan(const sys::DateTime& value) = 0;
  virtual T& In(const std::vector<std::string>& values) = 0;
  virtual T& In(const std::vector<std::int32_t>& values) = 0;
  virtual T& In(const std::vector<float>& values) = 0;
  virtual T& In(const std::vector<double>& values) = 0;
  virtual T& In(const std::vector<sys::DateTime>& values) = 0;
  // The sub-query delivers its condition to this term's parent.
  ISubSelect<T>& In();
  virtual T& Like(std::string_view wildcard) = 0;
  virtual T& Glob(std::string_view unixWildcard) = 0;
  virtual T& Between(std::int32_t from, std::int32_t to) = 0;
  virtual T& Between(float from, float to) = 0;
  virtual T& Between(double from, double to) = 0;
  virtual T& Between(const sys::DateTime& from, const sys::DateTime& to) = 0;
  // Compare with another column.
  virtual T& Equals(std::string_view fieldAlias, std::string_view fieldName) = 0;
  virtual T& GreaterThan(std::string_view fieldAlias, std::string_view fieldName) = 0;
  virtual T& LowerThan(std::string_view fieldAlias, std::string_view fieldName) = 0;

 protected:
  // These three give code written against the interface, such as the non-virtual In(), a way to
  // the state that BasicExpr holds.
  virtual T& Parent() = 0;
  virtual std::string Field() const = 0;
  virtual bool Negated() const = 0;
};

// Not and EqualsOr are declared again with the narrower return type, so that EqualsToNull can
// still be reached after them, as in Not().EqualsToNull().
template <class T>
class IConditionalExpr : public IExpr<T> {
 public:
  IConditionalExpr& Not() override = 0;
  IConditionalExpr& EqualsOr() override = 0;
  virtual T& EqualsToNull() = 0;
};

// A HAVING term has the operations of a WHERE term.
template <class T>
using IHavingExpr = IConditionalExpr<T>;

// The comparisons of every term; I is the interface the term is handed out as.
template <class T, class I>
class BasicExpr : public I {
 public:
  using I::Equals;

  // Keeps a reference to the parent, which must outlive the term, but copies both names, so the
  // views need to last only for this call.
  BasicExpr(T& parent, std::string_view fieldName, std::string_view fieldAlias)
      : _parent(parent), _fieldName(fieldName), _fieldAlias(fieldAlias) {}

  // Sets a flag rather than toggling it: calling Not twice still negates once. Neither flag is
  // ever cleared, so a second comparison on the same term would be negated too.
  I& Not() override {
    _notToken = true;
    return *this;
  }
  I& EqualsOr() override {
    _equalsOr = true;
    return *this;
  }

  T& Equals(std::string_view expression) override { return Compare(Helper::ApplyLiteral(expression), EqualOpr()); }
  T& Equals(std::int32_t value) override { return Compare(Helper::ApplyLiteral(value), EqualOpr()); }
  T& Equals(float value) override { return Compare(Helper::ApplyLiteral(value), EqualOpr()); }
  T& Equals(double value) override { return Compare(Helper::ApplyLiteral(value), EqualOpr()); }
  // SQLite has no boolean type; true and false are the integers 1 and 0.
  T& Equals(bool value) override { return Compare(value ? "1" : "0", EqualOpr()); }
  T& Equals(const sys::DateTime& value) override { return Compare(Helper::ApplyLiteral(value), EqualOpr()); }
  T& GreaterThan(std::int32_t value) override { return Compare(Helper::ApplyLiteral(value), GreaterThanOpr()); }
  T& GreaterThan(float value) override { return Compare(Helper::ApplyLiteral(value), GreaterThanOpr()); }
  T& GreaterThan(double value) override { return Compare(Helper::ApplyLiteral(value), GreaterThanOpr()); }
  T& GreaterThan(const sys::DateTime& value) override {
    return Compare(Helper::ApplyLiteral(value), GreaterThanOpr());
  }
  T& LowerThan(std::int32_t value) override { return Compare(Helper::ApplyLiteral(value), LowerThanOpr()); }
  T& LowerThan(float value) override { return Compare(Helper::ApplyLiteral(value), LowerThanOpr()); }
  T& LowerThan(double value) override { return Compare(Helper::ApplyLiteral(value), LowerThanOpr()); }
  T& LowerThan(const sys::DateTime& value) override { return Compare(Helper::ApplyLiteral(value), LowerThanOpr()); }
  T& In(const std::vector<std::string>& values) override { return InList(values); }
  T& In(const std::vector<std::int32_t>& values) override { return InList(values); }
  T& In(const std::vector<float>& values) override { return InList(values); }
  T& In(const std::vector<double>& values) override { return InList(values); }
  T& In(const std::vector<sys::DateTime>& values) override { return InList(values); }
  // LIKE has no opposite operator to switch to, so a negated term puts NOT before the keyword: "a
  // NOT LIKE ...". Glob, In and Between do the same.
  T& Like(std::string_view wildcard) override { return Compare(Helper::ApplyLiteral(wildcard), NotPrefix() + "LIKE"); }
  T& Glob(std::string_view unixWildcard) override {
    return Compare(Helper::ApplyLiteral(unixWildcard), NotPrefix() + "GLOB");
  }
  T& Between(std::int32_t from, std::int32_t to) override { return BetweenValues(from, to); }
  T& Between(float from, float to) override { return BetweenValues(from, to); }
  T& Between(double from, double to) override { return BetweenValues(from, to); }
  T& Between(const sys::DateTime& from, const sys::DateTime& to) override { return BetweenValues(from, to); }
  // The right side is a column, so it is written as a name and not as a quoted literal. Mind the
  // order: callers give the alias first, ApplyFieldAlias takes it second.
  T& Equals(std::string_view fieldAlias, std::string_view fieldName) override {
    return Compare(Helper::ApplyFieldAlias(fieldName, fieldAlias), EqualOpr());
  }
  T& GreaterThan(std::string_view fieldAlias, std::string_view fieldName) override {
    return Compare(Helper::ApplyFieldAlias(fieldName, fieldAlias), GreaterThanOpr());
  }
  T& LowerThan(std::string_view fieldAlias, std::string_view fieldName) override {
    return Compare(Helper::ApplyFieldAlias(fieldName, fieldAlias), LowerThanOpr());
  }

 protected:
  // Receives the column apart from the operator and value, so that an override can wrap the column
  // before the two are joined.
  virtual void ApplyPartialToken(const std::string& valuePart, const std::string& rest) {
    ApplyToken(valuePart + " " + rest);
  }
  // Delivers the finished text to the parent. Each final class calls a different method there, so
  // a scope needs only the one for the kind of term it hands out.
  virtual void ApplyToken(const std::string& token) = 0;

  T& Parent() override { return _parent; }
  std::string Field() const override { return Helper::ApplyFieldAlias(_fieldName, _fieldAlias); }
  bool Negated() const override { return _notToken; }
  // Carries its own trailing space, so that the keyword can follow directly whether or not the
  // term is negated.
  std::string NotPrefix() const { return _notToken ? "NOT " : ""; }

  T& _parent;

 private:
  // All comparisons with a single operator end here: column a, operator ">=" and value 5 are sent
  // as "a >= 5".
  T& Compare(const std::string& valueText, const std::string& opr) {
    ApplyPartialToken(Field(), opr + " " + valueText);
    return _parent;
  }
  template <class V>
  T& InList(const std::vector<V>& values) {
    // The literals 1 and 2 give "a IN (1, 2)", or "a NOT IN (1, 2)" after Not.
    ApplyPartialToken(Field(), NotPrefix() + "IN (" + JoinTexts(Helper::ApplyLiteralList(values), ", ") + ")");
    return _parent;
  }
  template <class V>
  T& BetweenValues(const V& from, const V& to) {
    // The AND belongs to BETWEEN and stays inside this one token. SQL includes both bounds, and
    // they are not swapped: with from above to, no value lies between.
    ApplyPartialToken(Field(), NotPrefix() + "BETWEEN " + Helper::ApplyLiteral(from) + " AND " + Helper::ApplyLiteral(to));
    return _parent;
  }

  std::string EqualOpr() const { return _notToken ? "!=" : "="; }
  // Negation picks the opposite operator instead of writing NOT. Not(a > 5) becomes a <= 5, and
  // with EqualsOr, not(a >= 5) becomes a < 5. As both flags are read only here, Not and EqualsOr
  // may be called in either order.
  std::string GreaterThanOpr() const {
    if (_notToken) return _equalsOr ? "<" : "<=";
    return _equalsOr ? ">=" : ">";
  }
  // The mirror case: not(a < 5) becomes a >= 5, and not(a <= 5) becomes a > 5.
  std::string LowerThanOpr() const {
    if (_notToken) return _equalsOr ? ">" : ">=";
    return _equalsOr ? "<=" : "<";
  }

  std::string _fieldName;
  std::string _fieldAlias;
  bool _notToken = false;
  bool _equalsOr = false;
};

// A term of a plain scope.
template <class T>
class Expr final : public BasicExpr<T, IExpr<T>> {
 public:
  using BasicExpr<T, IExpr<T>>::BasicExpr;

 private:
  // Term is the sender for which ConditionList adds "AND " from the second entry on, so the token
  // itself carries no operator. The explicit this is required because _parent lives in a base that
  // depends on the template arguments.
  void ApplyToken(const std::string& token) override { this->_parent.ApplyExpr(SqlSender::Term, token); }
};

// A WHERE or ON term.
template <class T, class I = IConditionalExpr<T>>
class BasicConditionalExpr : public BasicExpr<T, I> {
 public:
  using BasicExpr<T, I>::BasicExpr;

  // Null needs its own form because in SQL a comparison by "=" or "!=" with NULL is never true.
  // The text is "a IS NULL", or "a IS NOT NULL" after Not.
  T& EqualsToNull() override {
    this->ApplyToken(this->Field() + " IS " + this->NotPrefix() + "NULL");
    return this->_parent;
  }
};

// Offers the null test on top of what Expr has, and reports to the parent's conditional entry
// point.
template <class T>
class ConditionalExpr final : public BasicConditionalExpr<T> {
 public:
  using BasicConditionalExpr<T>::BasicConditionalExpr;

 private:
  void ApplyToken(const std::string& token) override {
    this->_parent.ApplyConditionalExpr(SqlSender::Term, token);
  }
};

// A HAVING term, optionally over an aggregate of its column.
template <class T>
class HavingExpr final : public BasicConditionalExpr<T> {
 public:
  // An empty commandName means that the bare column is compared.
  HavingExpr(T& parent, std::string_view fieldName, std::string_view fieldAlias, std::string_view commandName)
      : BasicConditionalExpr<T>(parent, fieldName, fieldAlias), _commandName(commandName) {}

 private:
  void ApplyPartialToken(const std::string& valuePart, const std::string& rest) override {
    // With commandName "COUNT" and column id, GreaterThan(3) sends "COUNT(id) > 3". Only the
    // column is wrapped; operator and value stay outside the brackets.
    const std::string value = _commandName.empty() ? valuePart : _commandName + "(" + valuePart + ")";
    ApplyToken(value + " " + rest);
  }
  void ApplyToken(const std::string& token) override { this->_parent.ApplyHavingExpr(SqlSender::Term, token); }

  std::string _commandName;
};

}  // namespace TovelGames::Framework::Services::SQLite
