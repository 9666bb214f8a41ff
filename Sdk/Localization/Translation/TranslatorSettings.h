#pragma once
// What a translator depends on: how it opens resources, how it makes a localizer for a locale, whose
// current locale it serves, and optionally which package files a locale has (the manifest otherwise).
// Immutable once built; shared by the translator and whoever built it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Sdk/Localization/Localizer/ILocalizer.h"
#include "Sdk/Localization/Localizer/LocalizationSettings.h"
#include "Sdk/Localization/Locales/ILocaleSelector.h"
#include "Sdk/Localization/Translation/StreamResult.h"

namespace Qalvi::Content::QLocalization {

using FindResourceFunction = std::function<StreamResult(const std::string& path)>;
using CreateLocalizerFunction = std::function<std::shared_ptr<ILocalizer>(std::shared_ptr<const QLocalization::Locale>)>;
// The resource paths of a locale's packages, used as they are.
using GetLocaleFilesFunction = std::function<std::vector<std::string>(const std::string& localeCode)>;

class TranslatorSettings {
 public:
  class Builder;

  // Empty when no resource loader was given.
  const FindResourceFunction& FindResource() const { return findResource_; }
  const CreateLocalizerFunction& CreateLocalizer() const { return createLocalizer_; }
  const std::shared_ptr<ILocaleSelector>& LocaleSelector() const { return localeSelector_; }
  // Empty: the manifest lists the packages.
  const GetLocaleFilesFunction& GetLocaleFiles() const { return getLocaleFiles_; }

 private:
  TranslatorSettings(FindResourceFunction findResource, CreateLocalizerFunction createLocalizer,
                     std::shared_ptr<ILocaleSelector> localeSelector, GetLocaleFilesFunction getLocaleFiles);

  FindResourceFunction findResource_;
  CreateLocalizerFunction createLocalizer_;
  std::shared_ptr<ILocaleSelector> localeSelector_;
  GetLocaleFilesFunction getLocaleFiles_;
};

class TranslatorSettings::Builder {
 public:
  // Localizers made by the library: each a FastLocalizer over its own InMemoryStringLookup, all
  // lookups reading through one package serializer made for this builder.
  Builder(std::shared_ptr<const LocalizationSettings> localizationSettings,
          std::shared_ptr<ILocaleSelector> localeSelector, FindResourceFunction findResource,
          GetLocaleFilesFunction getLocaleFiles = {});
  Builder(FindResourceFunction findResource, CreateLocalizerFunction createLocalizer,
          std::shared_ptr<ILocaleSelector> localeSelector, GetLocaleFilesFunction getLocaleFiles = {});
  explicit Builder(const TranslatorSettings& settings);

  Builder& FindResource(FindResourceFunction findResource);
  Builder& CreateLocalizer(CreateLocalizerFunction createLocalizer);
  Builder& LocaleSelector(std::shared_ptr<ILocaleSelector> localeSelector);
  Builder& GetLocaleFiles(GetLocaleFilesFunction getLocaleFiles);

  TranslatorSettings Build() const;

 private:
  FindResourceFunction findResource_;
  CreateLocalizerFunction createLocalizer_;
  std::shared_ptr<ILocaleSelector> localeSelector_;
  GetLocaleFilesFunction getLocaleFiles_;
};

}  // namespace Qalvi::Content::QLocalization
