/*
 * Compares the letter's whole UTF-8 text, so a capital such as "É" finds nothing.
 */
#include "Sdk/Localization/Grammar/FrenchVowels.h"

#include <algorithm>

namespace Qalvi::Content::QLocalization {

bool IsFrenchVowel(std::string_view letter) { return std::ranges::find(FrenchVowels, letter) != FrenchVowels.end(); }

}  // namespace Qalvi::Content::QLocalization
