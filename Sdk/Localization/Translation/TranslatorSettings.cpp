/*
 * Carries four values from a Builder into finished settings. A builder starts from a library-made
 * localizer factory, from the caller's own factory or from existing settings; its setters each
 * replace one value, and Build copies all four into a new object. Nothing is checked on the way,
 * so an empty function or a null selector is passed on as it is.
 */
#include "Sdk/Localization/Translation/TranslatorSettings.h"

#include "Sdk/Localization/Localizer/FastLocalizer.h"
#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"

namespace Qalvi::Content::QLocalization {

// Private, but within reach of Build because Builder is a nested class.
TranslatorSettings::TranslatorSettings(FindResourceFunction findResource, CreateLocalizerFunction createLocalizer,
                                       std::shared_ptr<ILocaleSelector> localeSelector,
                                       GetLocaleFilesFunction getLocaleFiles)
    : findResource_(std::move(findResource)),
      createLocalizer_(std::move(createLocalizer)),
      localeSelector_(std::move(localeSelector)),
      getLocaleFiles_(std::move(getLocaleFiles)) {}

TranslatorSettings::Builder::Builder(std::shared_ptr<const LocalizationSettings> localizationSettings,
                                     std::shared_ptr<ILocaleSelector> localeSelector, FindResourceFunction findResource,
                                     GetLocaleFilesFunction getLocaleFiles)
    : findResource_(std::move(findResource)),
      localeSelector_(std::move(localeSelector)),
      getLocaleFiles_(std::move(getLocaleFiles)) {
  // The factory's capture owns the serializer, so it lives as long as a copy of the factory does,
  // even when the builder is gone.
  auto serializer = std::make_shared<StringBinarySerializer>();
  // Each call makes a new lookup, so localizers do not share strings; the serializer and the
  // localization settings are shared by pointer.
  createLocalizer_ = [serializer, localizationSettings](std::shared_ptr<const QLocalization::Locale> locale) {
    return std::make_shared<FastLocalizer>(std::make_shared<InMemoryStringLookup>(serializer), std::move(locale),
                                           localizationSettings);
  };
}

TranslatorSettings::Builder::Builder(FindResourceFunction findResource, CreateLocalizerFunction createLocalizer,
                                     std::shared_ptr<ILocaleSelector> localeSelector,
                                     GetLocaleFilesFunction getLocaleFiles)
    : findResource_(std::move(findResource)),
      createLocalizer_(std::move(createLocalizer)),
      localeSelector_(std::move(localeSelector)),
      getLocaleFiles_(std::move(getLocaleFiles)) {}

// Serves to derive settings with one value changed while the source stays as it was. The selector
// and whatever the functions captured by pointer are then shared by both.
TranslatorSettings::Builder::Builder(const TranslatorSettings& settings)
    : findResource_(settings.FindResource()),
      createLocalizer_(settings.CreateLocalizer()),
      localeSelector_(settings.LocaleSelector()),
      getLocaleFiles_(settings.GetLocaleFiles()) {}

// Returns this builder, not a copy, so a chain changes the one object and the reference is good
// only while that object lives.
TranslatorSettings::Builder& TranslatorSettings::Builder::FindResource(FindResourceFunction findResource) {
  findResource_ = std::move(findResource);
  return *this;
}

// Replaces the factory of the first constructor together with the serializer and localization
// settings it captured.
TranslatorSettings::Builder& TranslatorSettings::Builder::CreateLocalizer(CreateLocalizerFunction createLocalizer) {
  createLocalizer_ = std::move(createLocalizer);
  return *this;
}

TranslatorSettings::Builder& TranslatorSettings::Builder::LocaleSelector(std::shared_ptr<ILocaleSelector> localeSelector) {
  localeSelector_ = std::move(localeSelector);
  return *this;
}

// Passing an empty function goes back to the manifest.
TranslatorSettings::Builder& TranslatorSettings::Builder::GetLocaleFiles(GetLocaleFilesFunction getLocaleFiles) {
  getLocaleFiles_ = std::move(getLocaleFiles);
  return *this;
}

// Copies instead of moving, so a builder can build again after further changes, and settings built
// earlier do not change with it.
TranslatorSettings TranslatorSettings::Builder::Build() const {
  return TranslatorSettings(findResource_, createLocalizer_, localeSelector_, getLocaleFiles_);
}

}  // namespace Qalvi::Content::QLocalization
