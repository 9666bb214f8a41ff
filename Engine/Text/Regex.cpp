/*
 * Searches and replaces in UTF-8 text through ICU. A pattern is compiled once and then shared,
 * read-only, by the Regex and its successful matches, while each Match or Replace call makes its
 * own matcher to hold the changing search state. Match runs straight over the UTF-8 bytes so that
 * ICU's positions are byte offsets; Replace reports no positions and converts to UTF-16 and back.
 * ICU signals errors through a status value, which is turned into exceptions here.
 */
#include "Engine/Text/Regex.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <algorithm>

#include "Base/Exception.h"

namespace stavo {

// Keeps ICU types out of the header. A match shares ownership of it, so Group can still resolve
// names after the Regex is gone.
struct RegexMatch::Pattern {
  std::unique_ptr<icu::RegexPattern> compiled;
};

namespace {

struct UTextCloser {
  void operator()(UText* text) const { utext_close(text); }
};
using UTextPtr = std::unique_ptr<UText, UTextCloser>;

// A read-only view of UTF-8 text whose native indices are byte offsets; `text` must outlive it.
UTextPtr OpenUtf8(std::string_view text, UErrorCode& status) {
  return UTextPtr(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
}

std::unique_ptr<icu::RegexPattern> Compile(std::string_view pattern, RegexOptions options) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  auto source = OpenUtf8(pattern, status);
  const uint32_t flags = options == RegexOptions::IgnoreCase ? UREGEX_CASE_INSENSITIVE : 0;
  // ICU calls do nothing when the status already holds a failure, so the one check below also
  // covers opening the source.
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source.get(), flags, where, status));
  if (U_FAILURE(status)) {
    throw sys::ArgumentException("Invalid pattern '" + std::string(pattern) + "' at offset " +
                                 std::to_string(where.offset) + ". " + u_errorName(status));
  }
  return compiled;
}

void ThrowOnFailure(UErrorCode status) {
  if (U_FAILURE(status)) throw sys::InvalidOperationException(std::string("Regular expression failed: ") + u_errorName(status));
}

}  // namespace

std::optional<std::string> RegexMatch::Group(std::string_view name) const {
  if (!pattern_) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t number = pattern_->compiled->groupNumberFromName(icu::UnicodeString::fromUTF8(name), status);
  // An unknown name comes back as a failed status. Group 0, the whole match, is not stored, so
  // group 2 is read from groups_[1].
  if (U_FAILURE(status) || number < 1 || static_cast<std::size_t>(number) > groups_.size()) return std::nullopt;
  return groups_[static_cast<std::size_t>(number) - 1];
}

Regex::Regex(std::string_view pattern, RegexOptions options)
    : pattern_(std::make_shared<const RegexMatch::Pattern>(RegexMatch::Pattern{Compile(pattern, options)})) {}

RegexMatch Regex::Match(std::string_view input, std::size_t startAt) const {
  UErrorCode status = U_ZERO_ERROR;
  auto text = OpenUtf8(input, status);
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->compiled->matcher(status));
  ThrowOnFailure(status);
  matcher->reset(text.get());
  RegexMatch match;
  // Clamping keeps ICU from rejecting an offset past the end; a search at the very end can still
  // find an empty match.
  const bool found = matcher->find(static_cast<int64_t>(std::min(startAt, input.size())), status);
  ThrowOnFailure(status);
  if (!found) return match;
  auto captured = [&](int32_t group) -> std::optional<std::string> {
    const int64_t start = matcher->start64(group, status);
    const int64_t end = matcher->end64(group, status);
    // ICU gives -1 for a group the match did not pass through, unlike an empty capture, where
    // start equals end. For "(a)|(b)" on "b", group 1 is nullopt and group 2 is "b".
    if (U_FAILURE(status) || start < 0) return std::nullopt;
    return std::string(input.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
  };
  match.success_ = true;
  match.index_ = static_cast<std::size_t>(matcher->start64(status));
  match.value_ = captured(0).value_or(std::string());
  for (int32_t group = 1; group <= matcher->groupCount(); ++group) match.groups_.push_back(captured(group));
  // The captures above turn an ICU failure into nullopt, so it has to be raised here before the
  // match is handed out.
  ThrowOnFailure(status);
  match.pattern_ = pattern_;
  return match;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string rather than copying it, so it must stay a named local that
  // outlives the matcher.
  const auto text = icu::UnicodeString::fromUTF8(input);
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->compiled->matcher(text, status));
  ThrowOnFailure(status);
  // A replacement that refers to a group the pattern lacks fails here and ends in the exception
  // below.
  const icu::UnicodeString replaced = matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
  ThrowOnFailure(status);
  std::string result;
  replaced.toUTF8String(result);
  return result;
}

}  // namespace stavo
