/*
 * Exercises the registry of locales: lookup by code, change of the current locale with its event,
 * replacement and subscription. A change resolves its code as a lookup does, so a request for an
 * unregistered region can land on another region of that language. Many checks compare pointers,
 * which tells a replaced object from an equal one. Events are observed through callbacks and log
 * messages through a capture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Localization/Locales/LocaleSelector.h"
#include "Sdk/Localization/Plurals/Pluralizers.h"

namespace Qalvi::Content::QLocalization {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;

std::shared_ptr<const Locale> MakeLocale(const std::string& code) { return std::make_shared<const Locale>(code); }

// Writes a failed lookup's null as "(none)", so that hits and misses fit in one table.
std::string CodeOf(const std::shared_ptr<const Locale>& locale) { return locale ? locale->Code() : "(none)"; }

TEST(LocaleSelector, StartsWithItsDefaultLocaleRegisteredAndCurrent) {
  LocaleSelector selector;
  EXPECT_EQ(CodeOf(selector.DefaultLocale()), "en_US");
  EXPECT_EQ(selector.CurrentLocale(), selector.DefaultLocale());
  ASSERT_EQ(selector.AllLocales().size(), 1u);
  EXPECT_EQ(selector.AllLocales()[0], selector.DefaultLocale());

  const auto german = MakeLocale("de_DE");
  LocaleSelector withDefault(german);
  EXPECT_EQ(withDefault.CurrentLocale(), german);
  EXPECT_EQ(withDefault.GetLocale("de_DE"), german);
}

TEST(LocaleSelector, ResolvesCodesByOverrideThenExactCodeThenLanguage) {
  LocaleSelector selector;
  // Registration order matters here: fr_FR comes before fr_CH, so fr_CA, which has neither an
  // entry nor an override, resolves to fr_FR.
  for (const char* code : {"fr_FR", "pt_BR", "zh_TW", "fr_CH"}) selector.RegisterLocale(MakeLocale(code));
  selector.RegisterLocaleOverride("pt_pt", "pt_BR");
  selector.RegisterLocaleOverride("zh_cn", "zh_TW");
  const struct {
    std::string requested;
    std::string expected;
  } cases[] = {
      {"fr_FR", "fr_FR"},
      {"fr_CH", "fr_CH"},
      {"fr_CA", "fr_FR"},  // the first registered locale of the language
      {"de_DE", "(none)"},
      {"EN_US", "(none)"},  // lookup and language prefix are case-sensitive
      {"en", "(none)"},     // no "_": no language fallback
      {"_US", "(none)"},
      {"pt_PT", "pt_BR"},         // the override key is lower-cased
      {"zh_CN_#Hans", "zh_TW"},   // a script after the region plays no part in the override
      {"zh_HK", "zh_TW"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeOf(selector.GetLocale(c.requested)), c.expected) << c.requested;
}

TEST(LocaleSelector, ChangingRaisesTheEventWithThePreviousLocale) {
  LogCapture log;
  LocaleSelector selector;
  selector.RegisterLocale(MakeLocale("de_DE"));
  std::vector<std::string> seen;
  // The callback runs after the switch, so sender already reports the new locale while the old one
  // comes in the arguments.
  const auto subscription = selector.SubscribeLocaleChanged([&](ILocaleSelector& sender, const LocaleChangedEventArgs& args) {
    EXPECT_EQ(&sender, &selector);
    seen.push_back(CodeOf(args.PrevLocale) + "->" + CodeOf(sender.CurrentLocale()));
  });

  EXPECT_EQ(CodeOf(selector.ChangeLocale("de_AT")), "de_DE");
  EXPECT_EQ(CodeOf(selector.ChangeLocale("de_DE")), "de_DE");  // the same locale again
  EXPECT_EQ(CodeOf(selector.ChangeLocale("xx_XX")), "de_DE");  // unknown: unchanged, no event
  EXPECT_EQ(seen, (std::vector<std::string>{"en_US->de_DE", "de_DE->de_DE"}));

  std::vector<std::string> messages;
  for (const auto& line : log.Lines()) {
    if (line.category == "Qalvi.Content.QLocalization.LocaleSelector") messages.push_back(line.message);
  }
  // The message carries the code as requested, before it is resolved: de_AT appears although de_DE
  // was chosen, and xx_XX appears although nothing changed. A repeated de_DE is logged and raises
  // the event as well.
  EXPECT_EQ(messages, (std::vector<std::string>{"Registering locale de_DE.", "Changing locale from en_US to de_AT.",
                                                "Changing locale from de_DE to de_DE.",
                                                "Changing locale from de_DE to xx_XX."}));

  EXPECT_TRUE(selector.UnsubscribeLocaleChanged(subscription));
  selector.ChangeLocale("en_US");
  EXPECT_EQ(seen.size(), 2u);
}

TEST(LocaleSelector, ARegistrationReplacesTheLocaleOfItsCodeEverywhere) {
  LocaleSelector selector;
  selector.RegisterLocale(MakeLocale("fr_FR"));
  // Same code with French plural rules: a different object, which the default and current
  // references must follow, or callers would keep using the old rules.
  const auto replacement = std::make_shared<const Locale>("en_US", &Pluralizers::Fr);
  selector.RegisterLocale(replacement);
  EXPECT_EQ(selector.DefaultLocale(), replacement);
  EXPECT_EQ(selector.CurrentLocale(), replacement);
  const auto all = selector.AllLocales();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], replacement) << "a replaced locale keeps its place";
  EXPECT_EQ(CodeOf(all[1]), "fr_FR");
  EXPECT_THROW(selector.RegisterLocale(nullptr), sys::ArgumentNullException);
}

TEST(LocaleSelector, SubscriptionsFromManyThreadsAreAllKept) {
  LocaleSelector selector;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // Each round adds two handlers and removes one, so 4 threads times 50 rounds leave 200.
      // Distinct tokens matter, because a shared one could remove the wrong handler.
      for (int i = 0; i < 50; ++i) {
        const auto kept = selector.SubscribeLocaleChanged([&](ILocaleSelector&, const LocaleChangedEventArgs&) { ++calls; });
        const auto dropped = selector.SubscribeLocaleChanged([&](ILocaleSelector&, const LocaleChangedEventArgs&) { ++calls; });
        EXPECT_NE(kept, dropped);
        EXPECT_TRUE(selector.UnsubscribeLocaleChanged(dropped));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // The threads are joined first, so that the list is complete. en_US is already current, and the
  // change still calls the handlers.
  selector.ChangeLocale("en_US");
  EXPECT_EQ(calls.load(), 200);
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
