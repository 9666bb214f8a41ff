#pragma once
// The device's language as the engine names it, detected from the POSIX locale variables.

#include <string_view>

namespace stavo {

// The names are part of the wire format; the order is the engine's.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

// The enumerator's name ("English", "ChineseSimplified", …).
std::string_view ToString(SystemLanguage language);

// A POSIX locale name such as "de_DE.UTF-8", "zh_TW", "sr@latin" or "pt"; Unknown when unrecognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// From the first of LC_ALL, LC_MESSAGES, LANG that is set, non-empty and not "C" or "POSIX".
SystemLanguage DetectSystemLanguage();

}  // namespace stavo
