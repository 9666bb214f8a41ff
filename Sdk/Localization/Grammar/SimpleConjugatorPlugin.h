#pragma once
// Contractions that depend only on the article and the preposition (German, Spanish, Italian,
// Portuguese).

#include <map>
#include <string>

#include "Base/OrderedMap.h"
#include "Sdk/Localization/Grammar/ConjugatorPluginBase.h"

namespace Qalvi::Content::QLocalization {

// Article (in the order the pattern tries them), then antecedent to contracted form, all lower case.
using ConjugationTable = sys::OrderedMap<std::string, std::map<std::string, std::string, std::less<>>>;

class SimpleConjugatorPlugin final : public ConjugatorPluginBase {
 public:
  explicit SimpleConjugatorPlugin(ConjugationTable table);

  // The table's entry; the phrase plays no part.
  std::optional<std::string> Conjugate(std::string_view conjunction, std::string_view antecedent,
                                       std::string_view phrase) const override;

 private:
  const ConjugationTable conjugations;
};

}  // namespace Qalvi::Content::QLocalization
