#pragma once
// The letters before which French elides ("d'Eric", "d'amis"): a, e, i, o, u with their grave,
// acute, circumflex and diaeresis forms, 25 in all, in lower case.

#include <array>
#include <string_view>

namespace Qalvi::Content::QLocalization {

inline constexpr std::array<std::string_view, 25> FrenchVowels = {
    "a", "à", "á", "â", "ä", "e", "è", "é", "ê", "ë", "i", "ì", "í",
    "î", "ï", "o", "ò", "ó", "ô", "ö", "u", "ù", "ú", "û", "ü",
};

// Whether `letter`, one character already lower-cased in French, is one of FrenchVowels.
bool IsFrenchVowel(std::string_view letter);

}  // namespace Qalvi::Content::QLocalization
