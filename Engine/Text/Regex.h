#pragma once
// Regular expressions in the dialect the platform's class library speaks: named groups "(?<name>…)",
// Unicode classes (`\s`, `\S`, `\w` over every script) and case-insensitive matching that folds
// letters of any script. A pattern is compiled once and is immutable, so one `Regex` may be shared by
// threads; every call works on the UTF-8 text it is given and reports positions as byte offsets into it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

enum class RegexOptions { None, IgnoreCase };

class Regex;

// The outcome of one search: whether it matched, where, and what each group captured.
class RegexMatch {
 public:
  bool Success() const { return success_; }
  // Byte offset and byte length of the matched text in the searched text; 0 without a match.
  std::size_t Index() const { return index_; }
  std::size_t Length() const { return value_.size(); }
  const std::string& Value() const { return value_; }
  // The text the named group captured; nullopt when the match did not pass through the group or the
  // pattern has no group of that name.
  std::optional<std::string> Group(std::string_view name) const;

 private:
  friend class Regex;
  struct Pattern;

  bool success_ = false;
  std::size_t index_ = 0;
  std::string value_;
  std::vector<std::optional<std::string>> groups_;  // by group number, 1 first
  std::shared_ptr<const Pattern> pattern_;
};

class Regex {
 public:
  // sys::ArgumentException naming the pattern and the parser's complaint for a malformed pattern.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

  // The first match at or after byte offset `startAt` (clamped to the text).
  RegexMatch Match(std::string_view input, std::size_t startAt = 0) const;
  bool IsMatch(std::string_view input) const { return Match(input).Success(); }
  // Every match replaced by `replacement`, in which "$1" and "${name}" stand for a group's text.
  std::string Replace(std::string_view input, std::string_view replacement) const;

 private:
  std::shared_ptr<const RegexMatch::Pattern> pattern_;
};

}  // namespace stavo
