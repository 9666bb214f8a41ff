#pragma once
// The regular expression of a configuration line, searched (not anchored) in category names: ".*" finds
// every name, "Net" every name that contains it. The dialect is ECMAScript's.

#include <memory>
#include <string>
#include <string_view>

namespace Qalvi::Core::QLogger {

class CategoryPattern {
 public:
  // Matches no name at all: the expression [^\s\S].
  CategoryPattern();
  // Throws sys::ArgumentException for an expression that does not compile.
  explicit CategoryPattern(std::string_view expression);

  bool Matches(std::string_view name) const;
  const std::string& Expression() const { return expression_; }

 private:
  struct Compiled;

  std::string expression_;
  // Immutable, so copies share it; none for ".*", which finds every name.
  std::shared_ptr<const Compiled> compiled_;
  bool matchesNothing_ = false;
};

}  // namespace Qalvi::Core::QLogger
