/*
 * Looks up a French contraction by article and then by preposition, and picks between two
 * spellings by the first letter of the phrase that follows. The articles handed to the base class
 * come from the same table, so a new entry there serves both. A pair the table lacks, such as "à"
 * with "un", gives none.
 */
#include "Sdk/Localization/Grammar/FrenchConjugatorPlugin.h"

#include "Sdk/Core/Globalization/CultureUtil.h"
#include "Sdk/Localization/Grammar/FrenchVowels.h"

namespace Qalvi::Content::QLocalization {

const FrenchConjugatorPlugin::FormsTable& FrenchConjugatorPlugin::Conjugations() {
  static const FormsTable table = [] {
    FormsTable forms;
    forms.Add("le", {{"de", {"du", "du"}}, {"à", {"au", "au"}}});
    forms.Add("les", {{"de", {"des", "des"}}, {"à", {"aux", "aux"}}});
    forms.Add("un", {{"de", {"d'un", "d'un"}}});
    forms.Add("une", {{"de", {"d'une", "d'une"}}});
    // The one entry whose two forms differ: "d'" before a vowel, "de" otherwise.
    forms.Add("des", {{"de", {"d'", "de"}}});
    return forms;
  }();
  return table;
}

FrenchConjugatorPlugin::FrenchConjugatorPlugin() : ConjugatorPluginBase(ArticleKeys(Conjugations())) {}

std::optional<std::string> FrenchConjugatorPlugin::Conjugate(std::string_view conjunction, std::string_view antecedent,
                                                             std::string_view phrase) const {
  const auto* byAntecedent = Conjugations().Find(std::string(conjunction));
  if (byAntecedent == nullptr) return std::nullopt;
  const auto forms = byAntecedent->find(antecedent);
  if (forms == byAntecedent->end()) return std::nullopt;
  const stavo::RegexMatch match = firstLetter_.Match(phrase);
  // A phrase that is empty or all white space has no first letter and takes the consonant form.
  const auto letter = match.Group("firstLetter");
  const auto& french = Core::Util::CultureUtil::GetCultureInfo("fr-FR");
  if (letter && IsFrenchVowel(french.ToLower(*letter))) return forms->second.VowelForm;
  return forms->second.ConsonantForm;
}

}  // namespace Qalvi::Content::QLocalization
