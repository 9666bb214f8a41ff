/*
 * Checks how the device's language settings lead to one of the registered locales. The first test
 * sets environment variables, or a substitute Java class, and reads the codes back through
 * DeviceLocale. The second gives literal lists to the choice itself, and the last maps the host's
 * system language to a culture. Environment, Java registry and console sinks outlive a test, so
 * what a test changes there is undone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Java/JavaInstance.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Sdk/Localization/Locales/DeviceLocale.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Codes = std::vector<std::string>;

// Keeps the order of the codes, which matters to the choice: without preferences the first
// registered locale wins.
std::vector<std::shared_ptr<const Locale>> Registered(const Codes& codes) {
  std::vector<std::shared_ptr<const Locale>> locales;
  for (const auto& code : codes) locales.push_back(std::make_shared<const Locale>(code));
  return locales;
}

class DeviceLocaleTest : public stavo::testing::EngineTest {
 protected:
  // The registry is shared by the process; without the reset, the replaced getDefault of one test
  // would answer in the next.
  void TearDown() override { stavo::JavaRegistry::Shared().Reset(); }

  // Unset while the fixture lives: in POSIX, LC_ALL overrides LANG, so a value on the machine that
  // runs the tests would hide the ones set here.
  stavo::testing::ScopedVariable all_{"LC_ALL", std::nullopt};
};

TEST_F(DeviceLocaleTest, ReadsTheDeviceCodesThroughTheJavaClasses) {
  {
    // Each block restores its variables at its end, so the next one starts clear of them. The
    // encoding suffix is not part of the expected code.
    stavo::testing::ScopedVariable lang("LANG", "de_DE.UTF-8");
    stavo::testing::ScopedVariable language("LANGUAGE", "fr_CA:en_US:de");
    EXPECT_EQ(DeviceLocale::GetDeviceLocaleCode(), "de_DE");
    EXPECT_EQ(DeviceLocale::GetPreferredLocaleCodes(), (Codes{"fr_ca", "en_us", "de"}));
    // The result has the registered spelling, en_US, not the preferred en_us.
    EXPECT_EQ(DeviceLocale::GetBestDeviceLocale(Registered({"en_US", "fr_FR"})), "en_US");
  }
  {
    stavo::testing::ScopedVariable lang("LANG", "pt");
    // Without LANGUAGE the preferences consist of the LANG code alone.
    stavo::testing::ScopedVariable language("LANGUAGE", std::nullopt);
    EXPECT_EQ(DeviceLocale::GetDeviceLocaleCode(), "pt");
    EXPECT_EQ(DeviceLocale::GetPreferredLocaleCodes(), (Codes{"pt"}));
  }
  // A script variant, as the platform writes it.
  stavo::JavaRegistry::Shared().Define("java.util.Locale")->Statics().SetMethod("getDefault", [](const stavo::JavaArgs&) {
    // An instance whose toString gives the code is all that the test has to supply; the script is
    // expected back in upper case.
    auto locale = stavo::MakeJavaInstance("java.util.Locale");
    locale->Members().SetMethod("toString", [](const stavo::JavaArgs&) { return stavo::JavaValue("zh_CN_#Hans"); });
    return stavo::JavaValue(locale);
  });
  EXPECT_EQ(DeviceLocale::GetDeviceLocaleCode(), "zh_CN_#HANS");
}

// Three rules in order: an exact match of some preference, ignoring case, then a match by
// language, then the first registered locale. For pt_pt and es_ar nothing is exact, so pt is tried
// first and finds pt_BR, although es_ES is registered before it.
TEST_F(DeviceLocaleTest, PicksAnExactPreferenceBeforeALanguageMatch) {
  const struct {
    Codes preferred;
    Codes registered;
    std::string expected;
  } cases[] = {
      {{"fr_ca", "en_us"}, {"en_US", "fr_FR"}, "en_US"},  // exact on the second beats language on the first
      {{"fr_ca", "en_us"}, {"de_DE", "fr_FR"}, "fr_FR"},
      {{"fr_ca", "en_us"}, {"de_DE"}, "de_DE"},
      {{"it_it", "de_ch"}, {"en_US", "de_DE", "it_CH", "it_IT"}, "it_IT"},
      {{"pt_pt", "es_mx"}, {"es_ES", "pt_BR", "es_MX"}, "es_MX"},
      {{"pt_pt", "es_ar"}, {"es_ES", "pt_BR", "es_MX"}, "pt_BR"},  // the earliest preferred language's first
      {{}, {"de_DE", "en_US"}, "de_DE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceLocale::GetBestLocaleCode(c.preferred, Registered(c.registered)), c.expected) << c.expected;
  }
  // With nothing registered there is no first locale to fall back on, so the call throws.
  EXPECT_THROW(DeviceLocale::GetBestLocaleCode({"en_us"}, {}), sys::ArgumentException);
  // The language is the part before the underscore, or the whole code, in lower case.
  EXPECT_EQ(DeviceLocale::GetLanguage("PT_br"), "pt");
  EXPECT_EQ(DeviceLocale::GetLanguage("EN"), "en");
}

TEST_F(DeviceLocaleTest, FindsTheCultureOfTheSystemLanguage) {
  std::vector<std::string> errors;
  // The sink refers to the local list, so it has to be removed before the test returns.
  const int sink = stavo::Console::AddSink([&](const stavo::ConsoleLine& line) {
    if (line.type == stavo::LogType::Error) errors.push_back(line.text);
  });
  const struct {
    stavo::SystemLanguage language;
    std::string expected;
  } cases[] = {
      {stavo::SystemLanguage::English, "en-US"},
      {stavo::SystemLanguage::German, "de-DE"},
      {stavo::SystemLanguage::Thai, "th-TH"},
      {stavo::SystemLanguage::ChineseSimplified, "en_US"},  // no display name holds it
  };
  for (const auto& c : cases) {
    // Taken anew for each row, as the host gets the configuration by move.
    auto config = Config();
    config.systemLanguage = c.language;
    StartHost(std::move(config));
    EXPECT_EQ(DeviceLocale::GetCultureIdByLanguage(), c.expected) << stavo::ToString(c.language);
  }
  stavo::Console::RemoveSink(sink);
  // One error for four rows: only the language without a match reports one.
  EXPECT_EQ(errors, (std::vector<std::string>{"Language not found!"}));
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
