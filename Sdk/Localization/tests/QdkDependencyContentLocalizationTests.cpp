/*
 * Builds a dependency container with the localization module and checks which translator comes
 * out. The module alone has no resource loader, so it hands out the no-op translator and logs a
 * warning; an application module that supplies translator settings with a loader gets the real
 * one. Formatter, translator and selector come from the same container, so a locale change through
 * the selector shows in what the translator returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"
#include "Sdk/Core/Qdk/QdkSettings.h"
#include "Sdk/Localization/Formatting/LocaleFormatter.h"
#include "Sdk/Localization/Modules/QdkDependencyContentLocalization.h"
#include "Sdk/Localization/Translation/StavoQLocAssetLoader.h"
#include "Sdk/Localization/Translation/Translator.h"
#include "Sdk/Localization/Translation/TranslatorNoOp.h"
#include "Sdk/Localization/tests/FixtureEngine.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::QLogger::testing::LogCapture;
using Core::Util::Qdk;
using Core::Util::QdkSettings;

// Has to match the logged text word for word, since the tests search the captured records for it.
constexpr std::string_view kNoLoaderWarning =
    "FindResource function was not provided with TranslatorSettings for TranslatorBase initialization. No-op "
    "translator is substituted.";

// What an application that wants translations registers after the library's module.
class ApplicationLocalization : public Qdk::Dependency<QdkDependencyContentLocalization> {
 public:
  void Init(Qdk::Builder& builder) override {
    // Supplies the settings with a loader, which the library module does without. The localization
    // settings and the selector are taken from the container, so that the translator follows the
    // same selector that the application changes.
    builder.SetFactory<TranslatorSettings>([](const Qdk::Initializer& init) {
      return std::make_shared<TranslatorSettings>(TranslatorSettings::Builder(init.Get<LocalizationSettings>(),
                                                                              init.Get<LocaleSelectorBase>(),
                                                                              StavoQLocAssetLoader::FindResource)
                                                      .Build());
    });
  }
};

template <class Module>
Qdk BuildWith() {
  Qdk::Builder builder(std::make_shared<QdkSettings>("app", "1.0"));
  builder.Register<Module>();
  return builder.Build();
}

TEST(QdkDependencyContentLocalization, AloneItServesTheNoOpTranslatorAndTheDefaultSelector) {
  // The capture starts before the container is built, so a warning is caught whether it is raised
  // at build or at first use.
  LogCapture log;
  Qdk qdk = BuildWith<QdkDependencyContentLocalization>();
  const auto translator = qdk.Get<TranslatorBase>();
  EXPECT_TRUE(std::dynamic_pointer_cast<TranslatorNoOp>(translator));
  EXPECT_EQ(log.Containing(std::string(kNoLoaderWarning)).size(), 1u);
  EXPECT_EQ(qdk.Get<LocaleFormatter>()->Translator(), translator);
  EXPECT_EQ(qdk.Get<LocalizationSettings>()->ManifestFile, "Localization/manifest");

  const auto selector = qdk.Get<LocaleSelectorBase>();
  EXPECT_EQ(selector->CurrentLocale()->Code(), "en_US");
  EXPECT_EQ(selector->DefaultLocale(), selector->CurrentLocale());
  EXPECT_EQ(selector->AllLocales().size(), 1u);
  qdk.Dispose();
}

TEST(QdkDependencyContentLocalization, AnApplicationsLoaderMakesItTranslateFromTheEnginesAssets) {
  // The fixture engine must be alive before the reloads below read assets through it.
  const Testing::FixtureEngine engine;
  LogCapture log;
  Qdk qdk = BuildWith<ApplicationLocalization>();
  const auto translator = qdk.Get<TranslatorBase>();
  ASSERT_TRUE(std::dynamic_pointer_cast<Translator>(translator));
  EXPECT_TRUE(log.Containing(std::string(kNoLoaderWarning)).empty());

  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hello Ann!");
  EXPECT_EQ(qdk.Get<LocaleFormatter>()->formatNumber(2500000, "shortNumber", false), "2M");

  qdk.Get<LocaleSelectorBase>()->RegisterLocale(std::make_shared<const Locale>("de_DE"));
  qdk.Get<LocaleSelectorBase>()->ChangeLocale("de_DE");
  // de_DE was not registered at the first reload, so its strings have to be loaded now. The
  // translator obtained earlier stays in use and answers in the new locale.
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hallo Ann!");
  qdk.Dispose();
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
