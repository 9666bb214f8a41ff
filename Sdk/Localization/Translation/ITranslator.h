#pragma once
// The library's entry point for callers: translated texts, tokens of words to insert, existence
// checks and the loading of a locale's strings. The forms without a locale serve the selector's
// current locale. Texts fall back to the message key and never raise. Belongs to the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Object.h"
#include "Base/OrderedMap.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Localization/Localizer/ILocalizer.h"

namespace Qalvi::Content::QLocalization {

using LocaleHandle = std::shared_ptr<const QLocalization::Locale>;
using TokenHandle = std::shared_ptr<LocalizerToken>;
// Parameter name to value.
using NamedReplacements = sys::OrderedMap<std::string, sys::Object>;
// Name, value, name, value …
using FlatNamedReplacements = std::vector<sys::Object>;

// May replace any of the values before a lookup.
using LookupStringInterceptor = std::function<void(LocaleHandle& locale, std::string& bundleName, std::string& key,
                                                   std::optional<Replacements>& replacements)>;

class ITranslator {
 public:
  virtual ~ITranslator() = default;

  virtual const QLocalization::LookupStringInterceptor& LookupStringInterceptor() const = 0;
  virtual void LookupStringInterceptor(QLocalization::LookupStringInterceptor interceptor) = 0;

  virtual std::string T(const std::string& bundleName, const std::string& key, std::optional<Replacements> replacements) = 0;
  // The values bound where the caller made them, so that a braced call moves none of them.
  virtual std::string T(const std::string& bundleName, const std::string& key, Replacements&& replacements) = 0;
  virtual std::string TNamed(const std::string& bundleName, const std::string& key,
                             std::optional<NamedReplacements> namedReplacements) = 0;
  virtual std::string TNamed2(const std::string& bundleName, const std::string& key,
                              std::optional<FlatNamedReplacements> namedReplacements) = 0;
  virtual TokenHandle TK(const std::string& bundleName, const std::string& key, std::optional<sys::Decimal> count) = 0;
  virtual TokenHandle TK(const std::string& bundleName, const std::string& key) = 0;
  // A token of a name looked up nowhere, with the name mark.
  virtual TokenHandle TN(const std::string& name, std::optional<Gender> gender) = 0;
  virtual bool Exists(const std::string& bundleName, const std::string& key) = 0;
  // Whether the current locale has the bundle loaded.
  virtual bool Exists(const std::string& bundleName) = 0;

  virtual std::string T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                        std::optional<Replacements> replacements) = 0;
  virtual std::string T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                        Replacements&& replacements) = 0;
  virtual std::string TNamed(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                             std::optional<NamedReplacements> namedReplacements) = 0;
  virtual std::string TNamed2(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                              std::optional<FlatNamedReplacements> namedReplacements) = 0;
  virtual TokenHandle TK(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                         std::optional<sys::Decimal> count) = 0;
  virtual TokenHandle TK(LocaleHandle locale, const std::string& bundleName, const std::string& key) = 0;
  virtual TokenHandle TN(LocaleHandle locale, const std::string& name, std::optional<Gender> gender) = 0;
  virtual bool Exists(LocaleHandle locale, const std::string& bundleName, const std::string& key) = 0;

  // Loads the locale's packages (all, or those of one bundle) afresh; null is the current locale.
  virtual Core::Util::Result<Core::Util::LoadError> ReloadStrings(LocaleHandle locale,
                                                                  std::optional<std::string> bundleName) = 0;
  virtual void UnloadStrings(LocaleHandle locale, std::optional<std::string> bundleName) = 0;
};

}  // namespace Qalvi::Content::QLocalization
