/*
 * Maps POSIX locale names to SystemLanguage values and those values to their names. Detection goes
 * through the environment variables in order of precedence and hands the first usable value to the
 * locale parser, which cuts out the language code, lowercases it and looks it up in a table.
 * Chinese alone takes a second step, in which the parts after the code choose the script. No state
 * is kept, so each detection reads the environment again.
 */
#include "Engine/Core/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace stavo {

namespace {

// Indexed by the enumerator's value, so the order must match the enum exactly. The assertion below
// compares only the counts: two swapped names would still compile and be reported for the wrong
// languages.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",  "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",       "Chinese",
    "Czech",      "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",       "Finnish",
    "French",     "German",    "Greek",      "Hebrew",     "Hungarian", "Icelandic",     "Indonesian",
    "Italian",    "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian",    "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak", "Slovenian",     "Spanish",
    "Swedish",    "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Hindi", "Unknown"};
// Unknown has to stay the last enumerator: its value 43 plus one equals the 44 entries. ToString
// also relies on it being last when it falls back to the final name.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// ISO 639 codes, including the retired ones older systems still report ("iw", "in", "no", "sh").
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},       {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},    {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},        {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},      {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},      {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},        {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},    {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},   {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},       {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},    {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},       {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},      {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},         {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},   {"hi", SystemLanguage::Hindi},
};

// Locale names are ASCII; the C++ locale must not take part.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The region or script after the language ("zh_TW", "zh-Hant", "zh_Hans_CN") picks the Chinese script.
SystemLanguage ChineseVariant(std::string_view rest) {
  const std::string lower = AsciiLower(rest);
  // The text starts with its separator, so the first part is empty and matches nothing: "_hans_cn"
  // is read as "", then "hans". For the last part min turns npos into the length, and start then
  // moves past the end and stops the loop.
  for (std::size_t start = 0; start < lower.size();) {
    const std::size_t end = std::min(lower.find_first_of("_-", start), lower.size());
    const std::string_view part = std::string_view(lower).substr(start, end - start);
    // The first part that matches decides, so a script wins over a region behind it: "zh_Hant_CN"
    // is Traditional.
    if (part == "hans" || part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return SystemLanguage::ChineseTraditional;
    start = end + 1;
  }
  return SystemLanguage::Chinese;
}

bool IsNeutralLocale(std::string_view locale) {
  // The codeset is dropped before comparing, so "C.UTF-8" is as neutral as "C". The comparison is
  // case-sensitive.
  const std::string_view base = locale.substr(0, locale.find('.'));
  return base == "C" || base == "POSIX";
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // A value outside the enum gives "Unknown"; a negative one becomes a huge index and ends there
  // too.
  return index < kNames.size() ? kNames[index] : kNames.back();
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // "language[_territory][.codeset][@modifier]"
  const std::string_view withoutModifier = locale.substr(0, locale.find('@'));
  // "de_DE.UTF-8@euro" has become "de_DE.UTF-8" and is now "de_DE", which leaves the code "de".
  // When a mark is absent, find gives npos and substr keeps the whole text.
  const std::string_view name = withoutModifier.substr(0, withoutModifier.find('.'));
  const std::size_t separator = std::min(name.find_first_of("_-"), name.size());
  const std::string code = AsciiLower(name.substr(0, separator));
  for (const auto& [languageCode, language] : kLanguageCodes) {
    // The whole code must match, so a three-letter code such as "fil" is not taken for "fi".
    if (code != languageCode) continue;
    // For a bare "zh" the separator equals the length; substr accepts that and gives an empty
    // rest, which yields plain Chinese.
    return language == SystemLanguage::Chinese ? ChineseVariant(name.substr(separator)) : language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0' || IsNeutralLocale(value)) continue;
    // The first usable variable settles the result even if its language is not in the table:
    // LC_ALL=xx_YY gives Unknown without a look at LANG. LC_ALL=C, by contrast, is passed over
    // above.
    return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

}  // namespace stavo
