#include "Sdk/Core/Globalization/CultureInfo.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <memory>

#include "Base/Format.h"

namespace Qalvi::Core::Util {
namespace {

constexpr std::string_view kInvariantName = "Invariant Language (Invariant Country)";
// ICU's root locale names months "M01"…; the invariant culture speaks English.
constexpr const char* kInvariantSymbols = "en_US_POSIX";

bool IsAsciiAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// language[-Script][-REGION]: one to three parts of one to eight letters or digits, nothing else.
bool IsWellFormed(std::string_view name) {
  int parts = 0;
  while (true) {
    const auto hyphen = name.find('-');
    const auto part = name.substr(0, hyphen);
    if (part.empty() || part.size() > 8 || !std::ranges::all_of(part, IsAsciiAlphanumeric) || ++parts > 3) return false;
    if (hyphen == std::string_view::npos) return true;
    name.remove_prefix(hyphen + 1);
  }
}

// ICU answers every name with some locale; only data of the named locale itself (or of its alias, as
// zh_CN is of zh_Hans_CN) makes it a culture.
bool HasLocaleData(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UResourceBundle, decltype(&ures_close)> bundle(ures_open(nullptr, locale.getName(), &status),
                                                                  &ures_close);
  return status == U_ZERO_ERROR;
}

std::string Utf8Text(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

std::string CanonicalName(const icu::Locale& locale) {
  std::string name = locale.getLanguage();
  for (const char* part : {locale.getScript(), locale.getCountry()}) {
    if (*part != '\0') name = name + "-" + part;
  }
  return name;
}

// ICU reads an empty name as the process's default locale; the invariant culture maps case by the root.
icu::Locale CaseMappingLocale(const std::string& icuLocale) {
  return icuLocale.empty() ? icu::Locale::getRoot() : icu::Locale(icuLocale.c_str());
}

}  // namespace

CultureInfo::CultureInfo(std::string_view name) {
  if (name.empty()) {
    englishName_ = nativeName_ = kInvariantName;
    dateTimeFormat_ = DateTimeFormatInfo::FromIcu(kInvariantSymbols);
    return;
  }
  std::string id(name);
  std::replace(id.begin(), id.end(), '-', '_');
  const icu::Locale locale(id.c_str());
  if (!IsWellFormed(name) || locale.isBogus() || *locale.getVariant() != '\0' || !HasLocaleData(locale)) {
    throw CultureNotFoundException(
        sys::Format("Culture is not supported. {0} is an invalid culture identifier.", std::string(name)));
  }
  name_ = CanonicalName(locale);
  icuLocale_ = locale.getName();
  icu::UnicodeString displayName;
  englishName_ = Utf8Text(locale.getDisplayName(icu::Locale::getEnglish(), displayName));
  nativeName_ = Utf8Text(locale.getDisplayName(locale, displayName));
  dateTimeFormat_ = DateTimeFormatInfo::FromIcu(icuLocale_.c_str());
}

std::string CultureInfo::TwoLetterISOLanguageName() const {
  if (name_.empty()) return "iv";
  return name_.substr(0, name_.find('-'));
}

std::string CultureInfo::ToLower(std::string_view text) const {
  auto unicode = icu::UnicodeString::fromUTF8(text);
  return Utf8Text(unicode.toLower(CaseMappingLocale(icuLocale_)));
}

std::string CultureInfo::ToUpper(std::string_view text) const {
  // ASCII maps to upper case alike under every culture's rules, except the Turkic dotted i: such text
  // needs no trip through ICU.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != 'i'; })) {
    std::string upper(text);
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
  }
  auto unicode = icu::UnicodeString::fromUTF8(text);
  return Utf8Text(unicode.toUpper(CaseMappingLocale(icuLocale_)));
}

}  // namespace Qalvi::Core::Util
