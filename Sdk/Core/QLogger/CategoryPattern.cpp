// GCC 12 reports false "may be used uninitialized" warnings inside <regex> when built with sanitizers; the
// state applies to the headers first included below.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "Sdk/Core/QLogger/CategoryPattern.h"

#include <regex>

#include "Base/Exception.h"

namespace Qalvi::Core::QLogger {

namespace {

constexpr std::string_view kNothing = "[^\\s\\S]";
// The pattern of most configuration lines; it finds every name without a regular expression.
constexpr std::string_view kEverything = ".*";

}  // namespace

struct CategoryPattern::Compiled {
  std::regex regex;
};

// Every logger configuration starts from this pattern before its own replaces it, at each start of the
// program: it is answered without compiling the expression.
CategoryPattern::CategoryPattern() : expression_(kNothing), matchesNothing_(true) {}

CategoryPattern::CategoryPattern(std::string_view expression) : expression_(expression) {
  if (expression_ == kEverything) return;
  try {
    compiled_ = std::make_shared<const Compiled>(Compiled{std::regex(expression_, std::regex::ECMAScript)});
  } catch (const std::regex_error& error) {
    throw sys::ArgumentException("Invalid pattern '" + expression_ + "': " + error.what());
  }
}

bool CategoryPattern::Matches(std::string_view name) const {
  if (matchesNothing_) return false;
  return !compiled_ || std::regex_search(name.begin(), name.end(), compiled_->regex);
}

}  // namespace Qalvi::Core::QLogger

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
