/*
 * Checks the region lookup and platform names as plain functions, and the currency lookups through
 * the engine's Java registry. The currency tests choose the device's locale by setting LC_ALL for
 * one scope at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Source/Framework/Services/Common/Locale/CountryCodeProvider.h"
#include "Source/Framework/Services/Common/Locale/LocaleUtil.h"

namespace TovelGames::Framework::Services::Common::Locale {
namespace {

TEST(LocaleUtilTest, LocaleTextsResolveToTheirThreeLetterRegion) {
  struct Case {
    const char* locale;
    const char* expected;
  };
  // The table covers both separators, a lower-case region, a script between language and region,
  // and Kosovo's special code. The last four have no usable region and must give the empty text
  // instead of throwing.
  for (const Case c : {Case{"en_US", "USA"}, Case{"en-US", "USA"}, Case{"de_DE", "DEU"}, Case{"pt-br", "BRA"},
                       Case{"ar-EG", "EGY"}, Case{"sw_KE", "KEN"}, Case{"es_PY", "PRY"}, Case{"zh-Hans-CN", "CHN"},
                       Case{"sq_XK", "XKS"}, Case{"en", ""}, Case{"", ""}, Case{"xx_YY", ""}, Case{"-_", ""}}) {
    EXPECT_EQ(Util::GetIso3Country(c.locale), c.expected) << c.locale;
  }
}

TEST(LocaleUtilTest, WebStorePlatformNames) {
  using Core::Infra::Platform;
  EXPECT_EQ(ToQWebStorePlatform(Platform::Android), "android");
  EXPECT_EQ(ToQWebStorePlatform(Platform::StavoEditor), "editor");
  // 99 is no named member, so it takes the path behind the switch.
  EXPECT_EQ(ToQWebStorePlatform(static_cast<Platform>(99)), std::nullopt);
}

class CountryCodeProviderTest : public stavo::testing::EngineTest {};

TEST_F(CountryCodeProviderTest, TheCurrencyFactsComeFromTheStoreCurrencyPlugin) {
  CountryCodeProvider provider;
  EXPECT_EQ(provider.FetchIso3CountryCodeFromStoreApi(), std::nullopt);
  {
    const stavo::testing::ScopedVariable locale("LC_ALL", "de_AT.UTF-8");
    EXPECT_EQ(provider.FetchCurrencyCodeFromCurrentLocale(), "EUR");
  }
  {
    const stavo::testing::ScopedVariable locale("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(provider.FetchCurrencyCodeFromCurrentLocale(), "JPY");
  }
  {
    const stavo::testing::ScopedVariable locale("LC_ALL", "en.UTF-8");
    EXPECT_EQ(provider.FetchCurrencyCodeFromCurrentLocale(), std::nullopt) << "a locale without a region";
  }
  // Many locales use the euro, so the test does not fix which one comes back. It sets that locale
  // instead and expects its currency to be EUR again.
  const auto euroLocale = provider.FetchLocaleFromCurrencyCode("EUR");
  ASSERT_TRUE(euroLocale);
  const stavo::testing::ScopedVariable locale("LC_ALL", *euroLocale);
  EXPECT_EQ(provider.FetchCurrencyCodeFromCurrentLocale(), "EUR") << *euroLocale;
  EXPECT_EQ(provider.FetchLocaleFromCurrencyCode("QQQ"), std::nullopt);
}

TEST_F(CountryCodeProviderTest, WithoutThePluginClassTheCurrencyFactsAreNone) {
  // The registry is shared by the whole process, so the class must be restored at the end. The
  // checks use EXPECT, which lets the test reach Reset() even when one fails.
  stavo::JavaRegistry::Shared().Remove(CountryCodeProviderPInvoke::PluginClassName);
  CountryCodeProvider provider;
  EXPECT_EQ(provider.FetchCurrencyCodeFromCurrentLocale(), std::nullopt);
  EXPECT_EQ(provider.FetchLocaleFromCurrencyCode("EUR"), std::nullopt);
  stavo::JavaRegistry::Shared().Reset();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Common::Locale
