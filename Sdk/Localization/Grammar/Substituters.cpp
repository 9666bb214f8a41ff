/*
 * Builds possessives by looking at one end of the name: French puts a word in front after testing
 * the first letter, the others test the last byte and append.
 */
#include "Sdk/Localization/Grammar/Substituters.h"

#include "Base/Utf16.h"
#include "Sdk/Core/Globalization/CultureUtil.h"
#include "Sdk/Localization/Grammar/FrenchVowels.h"

namespace Qalvi::Content::QLocalization {

std::string Substituters::Da(std::string_view input) { return std::string(input) + (input.ends_with('s') ? "'" : "s"); }

std::string Substituters::En(std::string_view input) { return std::string(input) + (input.ends_with('s') ? "'" : "'s"); }

std::string Substituters::Fr(std::string_view input) {
  if (!input.empty()) {
    // The first character may take several bytes ("É" takes two), so it is cut by its decoded
    // length. Lower case serves the test alone: "Éric" gives "d'Éric".
    const std::string_view first = input.substr(0, sys::DecodeUtf8At(input, 0).byteCount);
    if (IsFrenchVowel(Core::Util::CultureUtil::GetCultureInfo("fr-FR").ToLower(first))) return "d'" + std::string(input);
  }
  return "de " + std::string(input);
}

std::string Substituters::No(std::string_view input) {
  // back() is undefined on an empty view, so this test must come first.
  if (input.empty()) return std::string();
  const char last = input.back();
  return std::string(input) + (last == 's' || last == 'x' || last == 'z' ? "'" : "s");
}

std::string Substituters::Sv(std::string_view input) { return std::string(input) + (input.ends_with('s') ? "" : "s"); }

}  // namespace Qalvi::Content::QLocalization
