/*
 * Builds one anchored, case-blind pattern from a language's article keys and uses it to find the
 * article that opens a phrase.
 */
#include "Sdk/Localization/Grammar/ConjugatorPluginBase.h"

namespace Qalvi::Content::QLocalization {

ConjugatorPluginBase::ConjugatorPluginBase(const std::vector<std::string>& articleKeys)
    : conjugationRegex(ArticlePattern(articleKeys), stavo::RegexOptions::IgnoreCase) {}

std::string ConjugatorPluginBase::ArticlePattern(const std::vector<std::string>& articleKeys) {
  std::string alternatives;
  for (const std::string& key : articleKeys) {
    if (!alternatives.empty()) alternatives += '|';
    alternatives += key;
    // The space stops "la" from matching the start of "lago". The keys "le" and "l'" give "^(le
    // |l')".
    if (!key.ends_with('\'')) alternatives += ' ';
  }
  return "^(" + alternatives + ")";
}

std::optional<std::string> ConjugatorPluginBase::GetConjunction(std::string_view replacement) const {
  const stavo::RegexMatch match = conjugationRegex.Match(replacement);
  if (!match.Success()) return std::nullopt;
  return match.Value();
}

}  // namespace Qalvi::Content::QLocalization
