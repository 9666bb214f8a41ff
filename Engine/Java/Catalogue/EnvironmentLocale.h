#pragma once
// The platform's default locale and preferred locales on Linux, read from the locale variables as Java
// reads them. Any thread.

#include <string>
#include <vector>

namespace stavo {

struct LocaleParts {
  std::string language;
  std::string country;
};

// From LC_ALL, else LANG; Java's fallback "en_US" when neither names a language.
LocaleParts LocaleFromEnvironment();

// The user's languages in order of preference: GNU's colon-separated LANGUAGE ("de_DE:en_US:en"),
// else the one default locale.
std::vector<LocaleParts> PreferredLocalesFromEnvironment();

}  // namespace stavo
