#pragma once
// A contraction plug-in that finds the article by a pattern of the language's article keys, tried in
// the order given, letter case ignored. A key is followed by a space in the phrase unless it ends with
// an apostrophe, which binds to the next word ("l'acqua").

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Regex.h"
#include "Sdk/Localization/Grammar/IConjugatorPlugin.h"

namespace Qalvi::Content::QLocalization {

class ConjugatorPluginBase : public IConjugatorPlugin {
 public:
  std::optional<std::string> GetConjunction(std::string_view replacement) const override;

 protected:
  explicit ConjugatorPluginBase(const std::vector<std::string>& articleKeys);

  // The articles of a table keyed by article, in the table's order.
  template <class Table>
  static std::vector<std::string> ArticleKeys(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& entry : table) keys.push_back(entry.first);
    return keys;
  }

  const stavo::Regex conjugationRegex;

 private:
  static std::string ArticlePattern(const std::vector<std::string>& articleKeys);
};

}  // namespace Qalvi::Content::QLocalization
