#include "Sdk/Core/Globalization/CultureUtil.h"

#include <algorithm>
#include <span>

#include "Base/Format.h"

namespace Qalvi::Core::Util::CultureUtil {

namespace {

std::span<const CultureInfo> Cultures() {
  static const CultureInfo cultures[] = {
      {"", "Invariant Language (Invariant Country)", "Invariant Language (Invariant Country)"},
      {"ar", "Arabic", "العربية"},
      {"ar-SA", "Arabic (Saudi Arabia)", "العربية (المملكة العربية السعودية)"},
      {"cs", "Czech", "čeština"},
      {"cs-CZ", "Czech (Czechia)", "čeština (Česko)"},
      {"da", "Danish", "dansk"},
      {"da-DK", "Danish (Denmark)", "dansk (Danmark)"},
      {"de", "German", "Deutsch"},
      {"de-AT", "German (Austria)", "Deutsch (Österreich)"},
      {"de-CH", "German (Switzerland)", "Deutsch (Schweiz)"},
      {"de-DE", "German (Germany)", "Deutsch (Deutschland)"},
      {"el", "Greek", "Ελληνικά"},
      {"el-GR", "Greek (Greece)", "Ελληνικά (Ελλάδα)"},
      {"en", "English", "English"},
      {"en-AU", "English (Australia)", "English (Australia)"},
      {"en-CA", "English (Canada)", "English (Canada)"},
      {"en-GB", "English (United Kingdom)", "English (United Kingdom)"},
      {"en-US", "English (United States)", "English (United States)"},
      {"es", "Spanish", "español"},
      {"es-ES", "Spanish (Spain)", "español (España)"},
      {"es-MX", "Spanish (Mexico)", "español (México)"},
      {"fi", "Finnish", "suomi"},
      {"fi-FI", "Finnish (Finland)", "suomi (Suomi)"},
      {"fr", "French", "français"},
      {"fr-CA", "French (Canada)", "français (Canada)"},
      {"fr-FR", "French (France)", "français (France)"},
      {"he", "Hebrew", "עברית"},
      {"he-IL", "Hebrew (Israel)", "עברית (ישראל)"},
      {"hi", "Hindi", "हिन्दी"},
      {"hi-IN", "Hindi (India)", "हिन्दी (भारत)"},
      {"hu", "Hungarian", "magyar"},
      {"hu-HU", "Hungarian (Hungary)", "magyar (Magyarország)"},
      {"id", "Indonesian", "Indonesia"},
      {"id-ID", "Indonesian (Indonesia)", "Indonesia (Indonesia)"},
      {"it", "Italian", "italiano"},
      {"it-IT", "Italian (Italy)", "italiano (Italia)"},
      {"ja", "Japanese", "日本語"},
      {"ja-JP", "Japanese (Japan)", "日本語 (日本)"},
      {"ko", "Korean", "한국어"},
      {"ko-KR", "Korean (South Korea)", "한국어(대한민국)"},
      {"nb-NO", "Norwegian Bokmål (Norway)", "norsk bokmål (Norge)"},
      {"nl", "Dutch", "Nederlands"},
      {"nl-NL", "Dutch (Netherlands)", "Nederlands (Nederland)"},
      {"pl", "Polish", "polski"},
      {"pl-PL", "Polish (Poland)", "polski (Polska)"},
      {"pt", "Portuguese", "português"},
      {"pt-BR", "Portuguese (Brazil)", "português (Brasil)"},
      {"pt-PT", "Portuguese (Portugal)", "português (Portugal)"},
      {"ro-RO", "Romanian (Romania)", "română (România)"},
      {"ru", "Russian", "русский"},
      {"ru-RU", "Russian (Russia)", "русский (Россия)"},
      {"sv", "Swedish", "svenska"},
      {"sv-SE", "Swedish (Sweden)", "svenska (Sverige)"},
      {"th", "Thai", "ไทย"},
      {"th-TH", "Thai (Thailand)", "ไทย (ไทย)"},
      {"tr", "Turkish", "Türkçe"},
      {"tr-TR", "Turkish (Türkiye)", "Türkçe (Türkiye)"},
      {"uk-UA", "Ukrainian (Ukraine)", "українська (Україна)"},
      {"vi-VN", "Vietnamese (Vietnam)", "Tiếng Việt (Việt Nam)"},
      {"zh-CN", "Chinese (Simplified, China)", "中文（中国）"},
  };
  return cultures;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

const CultureInfo& GetCultureInfo(std::string_view languageCode) {
  for (const CultureInfo& culture : Cultures()) {
    if (EqualIgnoringAsciiCase(culture.Name(), languageCode)) return culture;
  }
  throw CultureNotFoundException(
      sys::Format("Culture is not supported. {0} is an invalid culture identifier.", std::string(languageCode)));
}

}  // namespace Qalvi::Core::Util::CultureUtil
