#pragma once
// French contractions, whose form may depend on whether the phrase after the article opens with a
// vowel ("de" + "des amis" gives "d'amis", + "des chats" gives "de chats").

#include <map>
#include <string>

#include "Base/OrderedMap.h"
#include "Engine/Text/Regex.h"
#include "Sdk/Localization/Grammar/ConjugatorPluginBase.h"

namespace Qalvi::Content::QLocalization {

struct ConjugatedForms {
  std::string VowelForm;
  std::string ConsonantForm;
};

class FrenchConjugatorPlugin final : public ConjugatorPluginBase {
 public:
  // The first character that is not white space.
  static constexpr std::string_view FirstLetterRegex = "(?<firstLetter>\\S)";

  FrenchConjugatorPlugin();

  std::optional<std::string> Conjugate(std::string_view conjunction, std::string_view antecedent,
                                       std::string_view phrase) const override;

 private:
  using FormsTable = sys::OrderedMap<std::string, std::map<std::string, ConjugatedForms, std::less<>>>;
  static const FormsTable& Conjugations();

  const stavo::Regex firstLetter_{FirstLetterRegex};
};

}  // namespace Qalvi::Content::QLocalization
