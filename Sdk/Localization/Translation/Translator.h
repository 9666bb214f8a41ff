#pragma once
// The working translator: it loads a locale's packages as the manifest (or the settings' file list)
// names them, one localizer per package file, entered under every bundle name that file holds, and
// answers for the current locale or an explicit one. Nothing loads by itself: the owner reloads after
// a locale change. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Sdk/Localization/Localizer/LocalizationSettings.h"
#include "Sdk/Localization/Translation/TranslatorBase.h"
#include "Sdk/Localization/Translation/TranslatorSettings.h"

namespace Qalvi::Content::QLocalization {

class Translator final : public TranslatorBase {
 public:
  Translator(std::shared_ptr<const TranslatorSettings> translatorSettings,
             std::shared_ptr<const LocalizationSettings> localizationSettings);

  using TranslatorBase::TK;

  const QLocalization::LookupStringInterceptor& LookupStringInterceptor() const override { return interceptor_; }
  void LookupStringInterceptor(QLocalization::LookupStringInterceptor interceptor) override {
    interceptor_ = std::move(interceptor);
  }

  std::string T(const std::string& bundleName, const std::string& key, std::optional<Replacements> replacements) override;
  std::string T(const std::string& bundleName, const std::string& key, Replacements&& replacements) override;
  std::string TNamed(const std::string& bundleName, const std::string& key,
                     std::optional<NamedReplacements> namedReplacements) override;
  std::string TNamed2(const std::string& bundleName, const std::string& key,
                      std::optional<FlatNamedReplacements> namedReplacements) override;
  TokenHandle TK(const std::string& bundleName, const std::string& key, const std::string& attribute,
                 std::optional<sys::Decimal> count) override;
  TokenHandle TK(const std::string& bundleName, const std::string& key, std::optional<sys::Decimal> count) override;
  TokenHandle TN(const std::string& name, std::optional<Gender> gender) override;
  TokenHandle TS(std::optional<Gender> gender) override;
  // The current locale's first localizer cuts; the text comes back unchanged when the locale has none.
  std::string Truncate(const std::string& str, std::int32_t limit, std::int32_t modRange) override;
  std::string GetOriginalString(const std::string& bundleName, const std::string& key) override;
  bool Exists(const std::string& bundleName, const std::string& key) override;
  bool Exists(const std::string& bundleName) override;

  std::string T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                std::optional<Replacements> replacements) override;
  std::string T(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                Replacements&& replacements) override;
  std::string TNamed(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                     std::optional<NamedReplacements> namedReplacements) override;
  std::string TNamed2(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                      std::optional<FlatNamedReplacements> namedReplacements) override;
  TokenHandle TK(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                 std::optional<sys::Decimal> count) override;
  TokenHandle TN(LocaleHandle locale, const std::string& name, std::optional<Gender> gender) override;
  bool Exists(LocaleHandle locale, const std::string& bundleName, const std::string& key) override;

  // Packages missing or damaged end the reload with their failure; a stream cut inside a record
  // raises once the stream is closed.
  Core::Util::Result<Core::Util::LoadError> ReloadStrings(LocaleHandle locale,
                                                          std::optional<std::string> bundleName) override;
  void UnloadStrings(LocaleHandle locale, std::optional<std::string> bundleName) override;

 private:
  using LocalizerMap = sys::OrderedMap<std::string, std::shared_ptr<ILocalizer>>;

  // CurrentLocale, Translate, MakeToken and GetLocalizer are inline in the translator's own file: every
  // call runs them, and a call through each layer cost more than its work.
  // Lent by the selector: valid until the locale changes.
  [[gnu::always_inline]] inline const LocaleHandle& CurrentLocale() const;
  // T and TK once the interceptor, if any, has had its say.
  [[gnu::always_inline]] inline std::string Translate(const LocaleHandle& locale, const std::string& bundleName,
                                                      const std::string& key, Replacements* replacements);
  [[gnu::always_inline]] inline TokenHandle MakeToken(const LocaleHandle& locale, const std::string& bundleName,
                                                      const std::string& key, const std::optional<sys::Decimal>& count);
  LocalizerMap* MapOf(const QLocalization::Locale& locale);
  LocalizerMap& EnsureMapOf(const LocaleHandle& locale);
  // Valid while the locale's strings stay loaded: callers use it within one call.
  [[gnu::always_inline]] inline ILocalizer* GetLocalizer(const LocaleHandle& locale, const std::string& bundleName);
  // GetLocalizer past the localizer found last, which it remembers. Out of line, so that finding the
  // last one again stays a short call.
  [[gnu::noinline]] ILocalizer* SearchLocalizer(const LocaleHandle& locale, const std::string& bundleName);
  Core::Util::Result<Core::Util::LoadError> ReadManifest(std::vector<std::string>& paths);
  Core::Util::Result<Core::Util::LoadError> LoadStringsFromPath(const std::string& path, const LocaleHandle& locale,
                                                                const std::optional<std::string>& bundleName,
                                                                bool preformatted);

  std::shared_ptr<const LocalizationSettings> localizationSettings_;
  std::shared_ptr<const TranslatorSettings> translatorSettings_;
  // By locale equality, in first-load order.
  std::vector<std::pair<LocaleHandle, LocalizerMap>> localizers_;
  // The localizer found last: a screen asks for the same bundle call after call, and a comparison of
  // the name costs less than its hash. Its locale is held, so that no other locale takes its address;
  // every reload or unload forgets it.
  struct FoundLocalizer {
    LocaleHandle locale;
    std::string bundleName;
    ILocalizer* localizer = nullptr;
  };
  FoundLocalizer lastFound_;
  QLocalization::LookupStringInterceptor interceptor_;
};

}  // namespace Qalvi::Content::QLocalization
