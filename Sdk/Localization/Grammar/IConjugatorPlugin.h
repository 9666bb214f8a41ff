#pragma once
// One language's contraction of a preposition with the article that opens the inserted phrase.

#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Content::QLocalization {

class IConjugatorPlugin {
 public:
  virtual ~IConjugatorPlugin() = default;
  // The article (with its following space, if any) the replacement starts with; none when it opens
  // with no article the language contracts.
  virtual std::optional<std::string> GetConjunction(std::string_view replacement) const = 0;
  // The contracted form of the lower-case `conjunction` (article) and `antecedent`, given the rest of
  // the phrase; none when the two do not contract.
  virtual std::optional<std::string> Conjugate(std::string_view conjunction, std::string_view antecedent,
                                               std::string_view phrase) const = 0;
};

}  // namespace Qalvi::Content::QLocalization
