/*
 * Registers a factory for each localisation service, to be run when the container is asked for
 * that service. The formatter draws on the translator, which draws on the translator settings,
 * which in turn draw on the general settings and the locale selector. Each factory fetches what it
 * needs through the initializer, so replacing one registration also changes what is built on top
 * of it.
 */
#include "Sdk/Localization/Modules/QdkDependencyContentLocalization.h"

#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Localization/Formatting/LocaleFormatter.h"
#include "Sdk/Localization/Locales/LocaleSelector.h"
#include "Sdk/Localization/Translation/Translator.h"
#include "Sdk/Localization/Translation/TranslatorNoOp.h"

namespace Qalvi::Content::QLocalization {

namespace {

using Core::Util::Qdk;
using Core::Util::QdkModuleDeclaration;
using Core::Util::QdkModuleType;

// Found by Builder::RegisterAll, which nothing in this system calls.
const QdkModuleDeclaration kDeclaration(QdkModuleType::Of<QdkDependencyContentLocalization>());

// Made once and shared by every builder the module initialises.
struct Factories {
  Qdk::Factory<LocalizationSettings> localizationSettings = [](const Qdk::Initializer&) {
    return std::make_shared<LocalizationSettings>();
  };
  Qdk::Factory<LocaleSelectorBase> localeSelector = [](const Qdk::Initializer&) -> std::shared_ptr<LocaleSelectorBase> {
    return std::make_shared<LocaleSelector>();
  };
  Qdk::Factory<TranslatorSettings> translatorSettings = [](const Qdk::Initializer& init) {
    return std::make_shared<TranslatorSettings>(
        TranslatorSettings::Builder(init.Get<LocalizationSettings>(), init.Get<LocaleSelectorBase>(), {}).Build());
  };
  // The return type is spelled out because the two branches make different classes, from which the
  // lambda could not deduce one type.
  Qdk::Factory<TranslatorBase> translator = [](const Qdk::Initializer& init) -> std::shared_ptr<TranslatorBase> {
    const auto settings = init.Get<TranslatorSettings>();
    // Missing settings and settings without a resource finder end the same way: a warning and a
    // translator that does nothing, so whoever asks still gets an object.
    if (settings && settings->FindResource()) {
      return std::make_shared<Translator>(settings, init.Get<LocalizationSettings>());
    }
    Core::QLogger::Log<QdkDependencyContentLocalization>::Warn(
        "FindResource function was not provided with TranslatorSettings for TranslatorBase initialization. No-op "
        "translator is substituted.");
    return std::make_shared<TranslatorNoOp>();
  };
  Qdk::Factory<LocaleFormatter> localeFormatter = [](const Qdk::Initializer& init) {
    return std::make_shared<LocaleFormatter>(init.Get<TranslatorBase>(), init.Get<LocaleSelectorBase>());
  };
};

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects of different files are initialised.
const Factories& SharedFactories() {
  static const Factories factories;
  return factories;
}

}  // namespace

// Only hands over the factories and builds no service itself, so an application can still register
// its own settings factory afterwards and have the translator use it.
void QdkDependencyContentLocalization::Init(Core::Util::Qdk::Builder& dazBuilder) {
  const Factories& factories = SharedFactories();
  dazBuilder.SetFactory<LocalizationSettings>(factories.localizationSettings);
  dazBuilder.SetFactory<LocaleSelectorBase>(factories.localeSelector);
  dazBuilder.SetFactory<TranslatorSettings>(factories.translatorSettings);
  dazBuilder.SetFactory<TranslatorBase>(factories.translator);
  dazBuilder.SetFactory<LocaleFormatter>(factories.localeFormatter);
}

}  // namespace Qalvi::Content::QLocalization
