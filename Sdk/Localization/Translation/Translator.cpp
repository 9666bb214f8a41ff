/*
 * Finds the localizer for a locale and bundle, asks it for texts, tokens or existence, and answers
 * with a fallback and a log entry when there is none. Calls without a locale take the selector's
 * current one. T and TK run the interceptor, if one is set, and then end in Translate or
 * MakeToken; the named forms first turn names into slot positions and then go through T. All these
 * lookups share the localizer map of each locale and the memory of the localizer found last.
 */
#include "Sdk/Localization/Translation/Translator.h"

#include <algorithm>
#include <exception>

#include "Base/ShortText.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Content::QLocalization {

namespace {

using Core::Util::LoadError;
using LoadResult = Core::Util::Result<LoadError>;
using TranslatorLog = Core::QLogger::Log<Translator>;

constexpr std::string_view kTranslateError = "Error translating {0}/{1} for {2}.";
constexpr std::string_view kTokenError = "Error creating token for {0}/{1}.";
constexpr std::string_view kExistsError = "Error checking if {0}/{1} exists.";

// The first family that knows the word takes it, in the order gender, article, plural, case, then
// the four flags; a word nobody knows is ignored. Parts are not trimmed here, so " silent" with
// its leading blank does not equal the flag word.
void ApplyAttributePart(LocStringAttributes& attributes, const std::string& part) {
  if (const auto gender = LocaleEnums::GenderFromString(part)) {
    attributes.Gender(gender);
  } else if (const auto article = LocaleEnums::ArticleFromString(part)) {
    attributes.Article(article);
  } else if (const auto plural = LocaleEnums::PluralFromString(part)) {
    attributes.Plural(plural);
  } else if (const auto grammaticalCase = LocaleEnums::CaseFromString(part)) {
    attributes.Case(grammaticalCase);
  } else if (part == "possessive") {
    attributes.IsPossessive(true);
  } else if (part == "object") {
    attributes.IsObject(true);
  } else if (part == "silent") {
    attributes.IsSilent(true);
  } else if (part == "name") {
    attributes.IsName(true);
  }
}

// The locale, lent or given, and the name are copied once, straight into the token.
template <class Handle>
TokenHandle NameToken(Handle&& locale, const std::string& name, std::optional<Gender> gender) {
  auto token = std::make_shared<LocalizerToken>(std::forward<Handle>(locale), name);
  token->Attributes().Gender(gender);
  token->Attributes().IsName(true);
  return token;
}

}  // namespace

Translator::Translator(std::shared_ptr<const TranslatorSettings> translatorSettings,
                       std::shared_ptr<const LocalizationSettings> localizationSettings)
    : localizationSettings_(std::move(localizationSettings)), translatorSettings_(std::move(translatorSettings)) {}

inline const LocaleHandle& Translator::CurrentLocale() const {
  return translatorSettings_->LocaleSelector()->CurrentLocale();
}

// A linear search over the loaded locales, null when none is equal. The pointer leads into the
// vector, so it must not be kept across EnsureMapOf, which may append and move the entries.
Translator::LocalizerMap* Translator::MapOf(const QLocalization::Locale& locale) {
  // The selector hands out the same locale objects: most lookups end at the first comparison of addresses.
  const auto found = std::find_if(localizers_.begin(), localizers_.end(),
                                  [&](const auto& entry) { return entry.first.get() == &locale || *entry.first == locale; });
  return found == localizers_.end() ? nullptr : &found->second;
}

// The reference holds until another locale is appended.
Translator::LocalizerMap& Translator::EnsureMapOf(const LocaleHandle& locale) {
  if (LocalizerMap* map = MapOf(*locale)) return *map;
  return localizers_.emplace_back(locale, LocalizerMap()).second;
}

// The null test must stay ahead of SearchLocalizer, which dereferences the locale. The remembered
// locale is compared by address only: an equal locale in another object misses here, is found by
// the search, and is then the one remembered.
inline ILocalizer* Translator::GetLocalizer(const LocaleHandle& locale, const std::string& bundleName) {
  if (bundleName.empty() || !locale) return nullptr;
  if (lastFound_.localizer && lastFound_.locale == locale && sys::SameText(lastFound_.bundleName, bundleName)) {
    return lastFound_.localizer;
  }
  return SearchLocalizer(locale, bundleName);
}

ILocalizer* Translator::SearchLocalizer(const LocaleHandle& locale, const std::string& bundleName) {
  LocalizerMap* map = MapOf(*locale);
  // A failed search leaves the memory as it was, so a missing bundle is searched for again on each
  // call.
  if (!map) return nullptr;
  const std::shared_ptr<ILocalizer>* localizer = map->Find(bundleName);
  if (!localizer) return nullptr;
  // The remembered pointer is plain and keeps nothing alive; the map's shared pointer does. Code
  // that removes or replaces a map entry must therefore clear this memory too.
  lastFound_ = {locale, bundleName, localizer->get()};
  return localizer->get();
}

std::string Translator::T(const std::string& bundleName, const std::string& key,
                          std::optional<Replacements> replacements) {
  // The interceptor runs in the form with a locale, on a copy of the handle that it may replace.
  // Without one, the selector's handle is lent and not copied.
  if (interceptor_) return T(CurrentLocale(), bundleName, key, std::move(replacements));
  return Translate(CurrentLocale(), bundleName, key, replacements ? &*replacements : nullptr);
}

std::string Translator::T(const std::string& bundleName, const std::string& key, Replacements&& replacements) {
  if (interceptor_) return T(CurrentLocale(), bundleName, key, std::optional<Replacements>(std::move(replacements)));
  return Translate(CurrentLocale(), bundleName, key, &replacements);
}

std::string Translator::T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                          std::optional<Replacements> replacements) {
  if (!interceptor_) return Translate(locale, bundleName, key, replacements ? &*replacements : nullptr);
  // Only an interceptor may rewrite the names: they are copied for it alone.
  std::string bundle = bundleName;
  std::string messageKey = key;
  try {
    interceptor_(locale, bundle, messageKey, replacements);
  } catch (...) {
    // Whatever the interceptor changed before it threw stays changed: if it had already turned the
    // key "a" into "b", then "b" is logged and returned.
    TranslatorLog::Error(std::current_exception(), kTranslateError, bundle, messageKey, locale ? locale->Code() : std::string());
    return messageKey;
  }
  return Translate(locale, bundle, messageKey, replacements ? &*replacements : nullptr);
}

std::string Translator::T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                          Replacements&& replacements) {
  if (!interceptor_) return Translate(locale, bundleName, key, &replacements);
  // The explicit optional chooses the overload above. A bare list would choose this overload again
  // and recurse without end.
  return T(std::move(locale), bundleName, key, std::optional<Replacements>(std::move(replacements)));
}

inline std::string Translator::Translate(const LocaleHandle& locale, const std::string& bundleName,
                                         const std::string& key, Replacements* replacements) {
  try {
    if (ILocalizer* const localizer = GetLocalizer(locale, bundleName)) {
      // A localizer that answers without a text gives an empty string; the key comes back only
      // when no localizer was found or one threw.
      return localizer->Translate(bundleName, key, replacements).value_or("");
    }
    // A null locale is one of the ways to get here, so its code is read only after a test.
    TranslatorLog::Error(kTranslateError, bundleName, key, locale ? locale->Code() : std::string());
  } catch (...) {
    TranslatorLog::Error(std::current_exception(), kTranslateError, bundleName, key, locale ? locale->Code() : std::string());
  }
  return key;
}

std::string Translator::TNamed(const std::string& bundleName, const std::string& key,
                               std::optional<NamedReplacements> namedReplacements) {
  return TNamed(CurrentLocale(), bundleName, key, std::move(namedReplacements));
}

std::string Translator::TNamed(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                               std::optional<NamedReplacements> namedReplacements) {
  // The slots belong to the names the caller gave: they are looked up before T lets the
  // interceptor change anything.
  ILocalizer* const localizer = GetLocalizer(locale, bundleName);
  if (!localizer) {
    TranslatorLog::Error(kTranslateError, bundleName, key, locale ? locale->Code() : std::string());
    return key;
  }
  std::optional<Replacements> replacements;
  if (namedReplacements) {
    if (const auto slots = localizer->GetNamedReplacements(bundleName, key)) {
      // One place for each parameter name of the message. If "receiver" is slot 0 and "giver" slot
      // 1, passing only "giver" makes a list of two whose first value stays a default object. A
      // message without named parameters leaves the list absent.
      replacements.emplace().resize(slots->Size());
      for (const auto& [name, value] : *namedReplacements) {
        const std::int32_t* slot = slots->Find(name);
        // Names the message does not have, and slots outside the list, are passed over.
        if (slot && *slot >= 0 && static_cast<std::size_t>(*slot) < replacements->size()) {
          (*replacements)[static_cast<std::size_t>(*slot)] = value;
        }
      }
    }
  }
  return T(std::move(locale), bundleName, key, std::move(replacements));
}

std::string Translator::TNamed2(const std::string& bundleName, const std::string& key,
                                std::optional<FlatNamedReplacements> namedReplacements) {
  return TNamed2(CurrentLocale(), bundleName, key, std::move(namedReplacements));
}

std::string Translator::TNamed2(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                                std::optional<FlatNamedReplacements> namedReplacements) {
  std::optional<NamedReplacements> named;
  if (namedReplacements) {
    // An empty list becomes an empty map, which is not the same as none: TNamed then still passes
    // on a list, with default values in every slot.
    named.emplace();
    // A last name without its value is left out.
    for (std::size_t i = 0; i + 1 < namedReplacements->size(); i += 2) {
      // With five values, i takes 0 and 2 and stops, since 4 + 1 is not below 5. Testing i + 1
      // instead of size() - 1 also keeps an empty list from wrapping around.
      named->Set((*namedReplacements)[i].ToString(), (*namedReplacements)[i + 1]);
    }
  }
  return TNamed(std::move(locale), bundleName, key, std::move(named));
}

TokenHandle Translator::TK(const std::string& bundleName, const std::string& key, const std::string& attribute,
                           std::optional<sys::Decimal> count) {
  // The attributes are written after the token is made, so they replace what the localizer set for
  // the same attribute.
  TokenHandle token = TK(bundleName, key, std::move(count));
  if (!attribute.empty()) {
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = attribute.find(',', start);
      // For "object,silent" the comma is at 6, giving "object", and the next part starts at 7. The
      // last part has no comma: the length is then far too large and substr cuts it at the end.
      // After a trailing comma, start equals the size, which substr accepts and answers with an
      // empty part.
      ApplyAttributePart(token->Attributes(), attribute.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return token;
}

TokenHandle Translator::TK(const std::string& bundleName, const std::string& key, std::optional<sys::Decimal> count) {
  if (interceptor_) return TK(CurrentLocale(), bundleName, key, std::move(count));
  return MakeToken(CurrentLocale(), bundleName, key, count);
}

TokenHandle Translator::TK(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                           std::optional<sys::Decimal> count) {
  if (!interceptor_) return MakeToken(locale, bundleName, key, count);
  std::string bundle = bundleName;
  std::string tokenKey = key;
  try {
    // Tokens take no replacements: the interceptor sees none, and any it sets are dropped.
    std::optional<Replacements> noReplacements;
    interceptor_(locale, bundle, tokenKey, noReplacements);
  } catch (...) {
    TranslatorLog::Error(std::current_exception(), kTokenError, bundle, tokenKey);
    // The caller gets a token over an empty text instead of a null handle, since the form with
    // attributes dereferences it at once.
    return std::make_shared<LocalizerToken>(std::move(locale), std::string());
  }
  return MakeToken(locale, bundle, tokenKey, count);
}

inline TokenHandle Translator::MakeToken(const LocaleHandle& locale, const std::string& bundleName,
                                         const std::string& key, const std::optional<sys::Decimal>& count) {
  try {
    if (ILocalizer* const localizer = GetLocalizer(locale, bundleName)) return localizer->CreateTokenDecimal(bundleName, key, count);
    TranslatorLog::Error(kTokenError, bundleName, key);
  } catch (...) {
    TranslatorLog::Error(std::current_exception(), kTokenError, bundleName, key);
  }
  // Unlike Translate, the fallback shows nothing: the text is empty, not the key.
  return std::make_shared<LocalizerToken>(locale, std::string());
}

// Names pass through neither the interceptor nor a localizer, so this works with no strings
// loaded.
TokenHandle Translator::TN(const std::string& name, std::optional<Gender> gender) {
  return NameToken(CurrentLocale(), name, gender);
}

TokenHandle Translator::TN(LocaleHandle locale, const std::string& name, std::optional<Gender> gender) {
  return NameToken(std::move(locale), name, gender);
}

// A name token with empty text, carrying just the mark and the gender.
TokenHandle Translator::TS(std::optional<Gender> gender) { return NameToken(CurrentLocale(), {}, gender); }

std::string Translator::Truncate(const std::string& str, std::int32_t limit, std::int32_t modRange) {
  const LocalizerMap* map = MapOf(*CurrentLocale());
  // The test for an empty map must come before begin() is dereferenced.
  if (!map || map->Empty()) return str;
  return map->begin()->second->Truncate(str, limit, modRange);
}

// The interceptor is not run, so the names are looked up as given. The fallbacks are those of
// Translate: empty for no text, the key for no localizer or an exception.
std::string Translator::GetOriginalString(const std::string& bundleName, const std::string& key) {
  const LocaleHandle locale = CurrentLocale();
  try {
    if (ILocalizer* const localizer = GetLocalizer(locale, bundleName)) {
      return localizer->GetOriginalString(bundleName, key).value_or("");
    }
    TranslatorLog::Error(kTranslateError, bundleName, key, locale->Code());
  } catch (...) {
    TranslatorLog::Error(std::current_exception(), kTranslateError, bundleName, key, locale->Code());
  }
  return key;
}

bool Translator::Exists(const std::string& bundleName, const std::string& key) {
  return Exists(CurrentLocale(), bundleName, key);
}

// Asks quietly: a missing bundle is a plain false here, while the forms with a key log it as an
// error.
bool Translator::Exists(const std::string& bundleName) { return GetLocalizer(CurrentLocale(), bundleName) != nullptr; }

// False covers a missing key, a missing bundle, a null locale and an exception alike; the last
// three are logged here. The interceptor is not consulted, so a key that it would rewrite for T is
// checked as given.
bool Translator::Exists(LocaleHandle locale, const std::string& bundleName, const std::string& key) {
  try {
    if (ILocalizer* const localizer = GetLocalizer(locale, bundleName)) return localizer->Exists(bundleName, key);
    TranslatorLog::Error(kExistsError, bundleName, key);
  } catch (...) {
    TranslatorLog::Error(std::current_exception(), kExistsError, bundleName, key);
  }
  return false;
}

}  // namespace Qalvi::Content::QLocalization
