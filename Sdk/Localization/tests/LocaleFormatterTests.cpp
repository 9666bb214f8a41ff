/*
 * Formats numbers, currencies, dates and durations in five locales and compares the texts with
 * tables of expected strings. One selector is shared by the translator, which supplies the format
 * entries, and the formatter, so a test switches language by changing the selector between calls.
 * The strings of the registered locales are loaded while the fixture is built, before a test
 * formats anything. A currency format or date pattern that a locale lacks has to surface as an
 * exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Localization/Formatting/CodeStrippedCalendars.h"
#include "Sdk/Localization/Formatting/LocaleFormatter.h"
#include "Sdk/Localization/Locales/LocaleSelector.h"
#include "Sdk/Localization/Translation/StavoQLocAssetLoader.h"
#include "Sdk/Localization/Translation/Translator.h"
#include "Sdk/Localization/tests/FixtureEngine.h"

namespace Qalvi::Content::QLocalization {
namespace {

// The fixture format strings of a locale as its only package.
std::shared_ptr<Translator> FormatsTranslator(std::shared_ptr<LocaleSelector> selector) {
  const auto localization = std::make_shared<LocalizationSettings>();
  const auto settings = std::make_shared<const TranslatorSettings>(
      TranslatorSettings::Builder(localization, std::move(selector), StavoQLocAssetLoader::FindResource,
                                  [](const std::string& code) {
                                    return std::vector<std::string>{"Localization/QLocDateTimeFormats/" + code};
                                  })
          .Build());
  return std::make_shared<Translator>(settings, localization);
}

// A formatter over the fixture format strings of every fixture locale, read through the engine.
class LocaleFormatterTest : public ::testing::Test {
 protected:
  LocaleFormatterTest() {
    // The default en_US is already registered, so these four bring the total to five. They must
    // come first, because the next loop loads the strings of what AllLocales returns.
    for (const char* code : {"de_DE", "he_IL", "ar_EG", "ja_JP"}) selector_->RegisterLocale(std::make_shared<const Locale>(code));
    for (const auto& locale : selector_->AllLocales()) {
      // EXPECT is used because ASSERT returns from its function, which GoogleTest does not allow
      // in a constructor.
      EXPECT_TRUE(translator_->ReloadStrings(locale, std::nullopt).IsSuccessful()) << locale->Code();
    }
  }

  // The selector and the returned formatter are shared: a reference kept from an earlier call
  // formats in the locale chosen last, so use it before calling again.
  const LocaleFormatter& In(const std::string& code) {
    selector_->ChangeLocale(code);
    return formatter_;
  }

  // Members are built in this order and destroyed in reverse: translator_ takes selector_,
  // formatter_ takes both, and engine_ has to be there when the constructor body loads strings.
  Testing::FixtureEngine engine_;
  std::shared_ptr<LocaleSelector> selector_ = std::make_shared<LocaleSelector>();
  std::shared_ptr<Translator> translator_ = FormatsTranslator(selector_);
  const LocaleFormatter formatter_{translator_, selector_};
};

TEST_F(LocaleFormatterTest, FormatsNumbersInTheCultureAndShortNumbersByTheirEntries) {
  const struct {
    std::string code;
    double raw;
    std::string type;
    std::string expected;
  } cases[] = {
      {"en_US", 1500, "shortNumber", "1K"},  // the quotient is truncated before formatting
      {"en_US", 2500000, "shortNumber", "2M"},
      {"en_US", 999, "shortNumber", "999"},
      {"en_US", 1234.5678, "number", "1,234.568"},
      {"de_DE", 1234.5678, "number", "1.234,568"},
      {"de_DE", 1234567890, "shortNumber", "1.234M"},
      {"en_US", 0.0005, "number", "0.001"},  // halves away from zero
  };
  // German 1234567890 divided by a million is 1234.56789, cut to 1234 and then grouped as 1.234M.
  for (const auto& c : cases) EXPECT_EQ(In(c.code).formatNumber(c.raw, c.type, false), c.expected) << c.code << " " << c.raw;

  // These forms round where shortNumber truncates: 1550 is 1.55 thousand and becomes 1.6K, 2345678
  // becomes 2.35M. The threshold looks at the unrounded number, so 999.5 stays below 1000, gets no
  // suffix and still rounds to 1000.
  const struct {
    std::string code;
    double raw;
    std::string expected;
  } shortForms[] = {
      {"en_US", 1550, "1.6K"}, {"en_US", 2345678, "2.35M"}, {"en_US", 999.5, "1000"}, {"de_DE", 1550, "1,6K"}};
  for (const auto& c : shortForms) {
    EXPECT_EQ(In(c.code).FormatShortFormatNumber(c.raw, "QLocDateTimeFormats", "shortFormat"), c.expected) << c.raw;
  }
  EXPECT_THROW(In("en_US").FormatShortFormatNumber(1550, "QLocDateTimeFormats", "shortFormatTooPrecise"),
               sys::ArgumentOutOfRangeException);
}

TEST_F(LocaleFormatterTest, ShortFormsOfNumbersTheDecimalCannotHoldAreStillTexts) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    std::string code;
    double raw;
    std::string expected;
  } cases[] = {
      {"en_US", std::numeric_limits<double>::quiet_NaN(), "NaN"},  // below every threshold
      {"en_US", infinity, "\u221EM"},
      {"en_US", -infinity, "-\u221E"},
      {"en_US", 8e34, "8E28M"},
      {"de_DE", 1.5e35, "1,5E29M"},
      {"en_US", -9e28, "-9E28"},
  };
  // The large positive values are divided by a million: 8e34 becomes 8E28M and 1.5e35 becomes
  // 1,5E29M. Negative ones lie below the thresholds whatever their magnitude, so -9e28 and minus
  // infinity get neither division nor suffix.
  for (const auto& c : cases) {
    EXPECT_EQ(In(c.code).FormatShortFormatNumber(c.raw, "QLocDateTimeFormats", "shortFormat"), c.expected) << c.raw;
  }
}

TEST_F(LocaleFormatterTest, FormatsCurrencyOfTheCurrentLocaleOnly) {
  EXPECT_EQ(In("en_US").formatCurrency(1234.5, "current_locale", "number"), "$1,234.5");
  EXPECT_EQ(In("de_DE").formatCurrency(1234.5, "current_locale", "number"), "1.234,5 €");
  // de_DE is registered and loaded, yet naming it is refused: the way to its format is to make it
  // current, as the line above does.
  EXPECT_THROW(In("en_US").formatCurrency(1, "de_DE", "number"), sys::NotImplementedException);
  EXPECT_THROW(In("he_IL").formatCurrency(1, "current_locale", "number"), sys::KeyNotFoundException)
      << "no fallback for a missing format";
}

TEST_F(LocaleFormatterTest, FormatsDatesAndTimesByTheTranslatedPatterns) {
  const sys::DateTime date(2026, 3, 5, 14, 7, 9);
  const struct {
    std::string code;
    std::string type;
    bool time;
    std::string expected;
  } cases[] = {
      {"en_US", "date", false, "March 5, 2026"},  {"de_DE", "date", false, "5. März 2026"},
      {"en_US", "shortDate", false, "3/5/2026"},  {"de_DE", "shortDate", false, "05.03.2026"},
      {"en_US", "unknown", false, "March 5, 2026"}, {"en_US", "time", true, "2:07 PM"},
      {"de_DE", "time", true, "14:07"},
  };
  for (const auto& c : cases) {
    const LocaleFormatter& formatter = In(c.code);
    EXPECT_EQ(c.time ? formatter.formatTime(date, c.type) : formatter.formatDate(date, c.type), c.expected)
        << c.code << " " << c.type;
  }
  // ja_JP loaded its strings without error but has no date pattern, and the lookup throws instead
  // of borrowing one.
  EXPECT_THROW(In("ja_JP").formatDate(date, "date"), sys::KeyNotFoundException);
}

TEST_F(LocaleFormatterTest, FormatsRelativeTimesWithTheLocalesUnitWords) {
  const std::int64_t day = 86400;
  const struct {
    std::string code;
    std::int64_t duration;
    std::string flags;
    std::string expected;
  } cases[] = {
      {"en_US", day + 3600 + 60 + 1, "", "1 day 1 hour"},  // the 61 remaining seconds round away
      {"en_US", 45, "", "45 seconds"},
      {"en_US", 0, "", "0 seconds"},
      {"en_US", 90, "m.", "1.5 minutes"},
      {"en_US", 90, "d", "1 minute"},  // no day fits; the 30 remaining seconds are dropped
      {"en_US", 7200, "+h", "in 2 hours"},
      {"en_US", 60, "-", "1 minute ago"},
      {"en_US", 120, "%m", "2m"},
      {"en_US", 90 * day, "wd", "12 weeks 6 days"},
      {"de_DE", 2 * day, "-", "vor 2 Tage"},
      {"he_IL", 2 * day, "", "יומיים"},
      {"he_IL", 2 * day + 3600, "", "יומיים ו-שעה אחת"},
      {"ar_EG", day, "", "يوم واحد"},
      {"ar_EG", 2 * day, "", "يومان"},
      {"ja_JP", day + 3600, "", "1日1時間"},
  };
  // 90 days with "wd" are 12 weeks of 7 days plus 6. Hebrew and Arabic have a word of their own
  // for two days, so the number vanishes from the text, and Japanese joins its units without a
  // space.
  for (const auto& c : cases) {
    EXPECT_EQ(In(c.code).formatRelativeTime(c.duration, c.flags), c.expected) << c.code << " " << c.duration << c.flags;
  }
  EXPECT_THROW(In("en_US").formatRelativeTime(1, "x"), sys::KeyNotFoundException);
}

TEST(LocaleFormatter, ReadsUnitDefinitionsAndDurations) {
  // Entries are split at the bars and named by the text before the first colon. The second
  // "plural" replaces the first, and what follows a further colon, here "x", is dropped.
  const auto definition = LocaleFormatter::parseReltimeDefinition("singular:{n} day|plural:{n} days|plural:{n} d:x");
  EXPECT_EQ(definition, (std::map<std::string, std::string>{{"singular", "{n} day"}, {"plural", "{n} d"}}));
  EXPECT_EQ(LocaleFormatter::formatDuration(-3600, true, false), "-3600");
}

TEST(CodeStrippedCalendars, HoldTheThreeCalendarSystems) {
  EXPECT_EQ(CodeStrippedCalendars::ThaiBuddhist.Type(), "buddhist");
  EXPECT_EQ(CodeStrippedCalendars::UmAlQura.Type(), "islamic-umalqura");
  EXPECT_EQ(CodeStrippedCalendars::Hijri.Type(), "islamic");
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
