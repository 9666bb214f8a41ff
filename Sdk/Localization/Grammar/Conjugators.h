#pragma once
// The contraction rules of German, Spanish, French, Italian and Portuguese, each a Conjugator over
// its language's culture (for case) and plug-in (made on first use and kept; safe from any thread).
// The contracted form comes out in lower case whatever the case of the antecedent ("Zu" + "der Baum"
// gives "zum Baum"); without a contraction the antecedent and phrase are joined as they are.

#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Core/Globalization/CultureInfo.h"
#include "Sdk/Localization/Grammar/IConjugatorPlugin.h"

namespace Qalvi::Content::QLocalization {

class Conjugators {
 public:
  static std::string De(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace);
  static std::string Es(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace);
  static std::string Fr(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace);
  static std::string It(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace);
  static std::string Pt(std::string_view antecedent, std::optional<std::string_view> replacement, bool useSpace);

  // Without a replacement, logs a warning and gives the antecedent (and a space when `useSpace`).
  static std::string Conjugate(std::string_view antecedent, std::optional<std::string_view> replacement,
                               bool useSpace, const Core::Util::CultureInfo& culture, const IConjugatorPlugin& plugin);
};

}  // namespace Qalvi::Content::QLocalization
