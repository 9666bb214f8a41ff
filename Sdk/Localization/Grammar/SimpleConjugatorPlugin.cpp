/*
 * Answers each contraction with two lookups, article first and preposition second, and gives none
 * when either is missing.
 */
#include "Sdk/Localization/Grammar/SimpleConjugatorPlugin.h"

#include <utility>

namespace Qalvi::Content::QLocalization {

// The base class is initialised before the member, so the articles are read before the table is
// moved away.
SimpleConjugatorPlugin::SimpleConjugatorPlugin(ConjugationTable table)
    : ConjugatorPluginBase(ArticleKeys(table)), conjugations(std::move(table)) {}

std::optional<std::string> SimpleConjugatorPlugin::Conjugate(std::string_view conjunction, std::string_view antecedent,
                                                             std::string_view) const {
  const auto* forms = conjugations.Find(std::string(conjunction));
  if (forms == nullptr) return std::nullopt;
  const auto form = forms->find(antecedent);
  if (form == forms->end()) return std::nullopt;
  return form->second;
}

}  // namespace Qalvi::Content::QLocalization
