/*
 * Drives a Translator from loading to lookup against asset files in a fixture folder, and checks
 * the do-nothing translator at the end. The fixture shares one settings object and one locale
 * selector with the translators it makes, so a test steers them by changing the selected locale or
 * the manifest path. Nothing is translated until ReloadStrings has run; before that, lookups fall
 * back to the key or an empty token. The later tests cover failed, damaged and cut packages, and
 * what stays loaded after each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Localization/Locales/LocaleSelector.h"
#include "Sdk/Localization/Testing/LocalizationFixtures.h"
#include "Sdk/Localization/Translation/StavoQLocAssetLoader.h"
#include "Sdk/Localization/Translation/Translator.h"
#include "Sdk/Localization/Translation/TranslatorNoOp.h"
#include "Sdk/Localization/tests/FixtureEngine.h"
#include "Sdk/Localization/tests/TestBytes.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::QLogger::testing::LogCapture;
using Core::Util::LoadError;

// A headless engine whose assets are the fixture folder, and translators reading them through the
// engine's loader; every path the translator asks for is noted.
class TranslatorTest : public ::testing::Test {
 protected:
  // Only de_DE is added here; en_US is already the selected locale, as the first reload shows by
  // asking for en_US paths.
  TranslatorTest() { selector_->RegisterLocale(std::make_shared<const Locale>("de_DE")); }

  std::shared_ptr<Translator> MakeTranslator(GetLocaleFilesFunction getLocaleFiles = {}) {
    // The lambda keeps a pointer to the fixture, so translators made here must not load after the
    // fixture is gone. The tests hold them as locals, which end first.
    const FindResourceFunction find = [this](const std::string& path) {
      requested_.push_back(path);
      return StavoQLocAssetLoader::FindResource(path);
    };
    return MakeTranslator(find, std::move(getLocaleFiles));
  }
  std::shared_ptr<Translator> MakeTranslator(FindResourceFunction find, GetLocaleFilesFunction getLocaleFiles = {}) {
    // The settings and the Translator get the same localizationSettings_ object. Tests that need
    // another ManifestFile set it before calling MakeTranslator.
    auto settings = std::make_shared<const TranslatorSettings>(
        TranslatorSettings::Builder(localizationSettings_, selector_, std::move(find), std::move(getLocaleFiles)).Build());
    return std::make_shared<Translator>(settings, localizationSettings_);
  }

  void WriteAsset(const std::string& path, const std::string& bytes) { engine_.WriteAsset(path, bytes); }

  // Declared first, so the engine exists before the other members are built and is destroyed after
  // them.
  Testing::FixtureEngine engine_;
  std::shared_ptr<LocalizationSettings> localizationSettings_ = std::make_shared<LocalizationSettings>();
  std::shared_ptr<LocaleSelector> selector_ = std::make_shared<LocaleSelector>();
  std::vector<std::string> requested_;
};

// The manifest is read first, then its packages in order, each path being a manifest line plus the
// locale code: "Localization/Main" becomes "Localization/Main/en_US". Reloading one bundle reads
// the manifest again but opens only that bundle's package.
TEST_F(TranslatorTest, AReloadLoadsThePackagesTheManifestNames) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  EXPECT_EQ(requested_, (std::vector<std::string>{"Localization/manifest", "Localization/Main/en_US",
                                                  "Localization/Shop/en_US", "Localization/QLocDateTimeFormats/en_US"}));
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hello Ann!");
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "Buy");
  EXPECT_TRUE(translator->Exists("QLocDateTimeFormats"));
  EXPECT_TRUE(translator->Exists("Main", "apple"));
  EXPECT_FALSE(translator->Exists("Main", "nope"));

  requested_.clear();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, "Shop").IsSuccessful());
  EXPECT_EQ(requested_, (std::vector<std::string>{"Localization/manifest", "Localization/Shop/en_US"}));
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hello Ann!") << "other bundles stay";
}

// Strings are kept per locale. Changing the selection loads nothing, so "buy" comes back as its
// own key, told from the translation "Buy" only by its lower-case b. After the reload the German
// strings answer, and the English ones loaded earlier can still be reached by passing the locale.
// A null locale means the selected one.
TEST_F(TranslatorTest, SwitchesLocaleReloadsAndTranslatesWithAgreement) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  selector_->ChangeLocale("de_DE");
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "buy") << "nothing loads by itself";
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "Kaufen");
  // Passing a token rather than plain text lets the sentence agree with the noun, giving "zum"
  // before "Baum".
  EXPECT_EQ(translator->T("Main", "go_to", Replacements{translator->TK("Main", "tree")}), "Geh zum Baum");
  EXPECT_EQ(translator->T(selector_->GetLocale("en_US"), "Shop", "buy", std::nullopt), "Buy");
}

// Lookups before any load must not throw. T and GetOriginalString return the key, TK returns a
// token with an empty value rather than null, and Exists returns false. The log capture is created
// first so that it sees each error, and T, TK and Exists must each log theirs exactly once.
TEST_F(TranslatorTest, AnUnloadedBundleGivesTheKeyAndLogsIt) {
  LogCapture log;
  const auto translator = MakeTranslator();
  EXPECT_EQ(translator->T("Main", "greeting", std::nullopt), "greeting");
  EXPECT_EQ(log.Containing("Error translating Main/greeting for en_US.").size(), 1u);
  EXPECT_EQ(translator->TK("Main", "apple")->Value(), "");
  EXPECT_EQ(log.Containing("Error creating token for Main/apple.").size(), 1u);
  EXPECT_FALSE(translator->Exists("Main", "apple"));
  EXPECT_EQ(log.Containing("Error checking if Main/apple exists.").size(), 1u);
  EXPECT_EQ(translator->GetOriginalString("Main", "gave"), "gave");
  EXPECT_EQ(translator->Truncate("abcdefghijklmnopq stuvwxyz12345", 20, 5), "abcdefghijklmnopq stuvwxyz12345")
      << "a locale never loaded truncates nothing";
}

// Names without a slot in the text, such as "unknown", are ignored, and the order in which names
// are set does not matter.
TEST_F(TranslatorTest, NamedReplacementsFillTheirSlots) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  NamedReplacements named;
  named.Set("giver", "Bob");
  named.Set("unknown", "x");
  named.Set("receiver", "Ann");
  EXPECT_EQ(translator->TNamed("Main", "gave", named), "Bob gave Ann a gift");
  // The flat list is read as name and value pairs. A repeated name takes its last value, so Bob
  // replaces Eve, and a final name with no value is dropped.
  EXPECT_EQ(translator->TNamed2("Main", "gave", FlatNamedReplacements{"receiver", "Ann", "giver", "Eve", "giver", "Bob",
                                                                      "dangling"}),
            "Bob gave Ann a gift");
  EXPECT_EQ(translator->GetOriginalString("Main", "gave"), "{giver} gave {receiver} a gift");
  // The same call on a locale never loaded returned the text whole; here it is cut after the space
  // and ends in three dots.
  EXPECT_EQ(translator->Truncate("abcdefghijklmnopq stuvwxyz12345", 20, 5), "abcdefghijklmnopq ...");
}

TEST_F(TranslatorTest, TokensTakeTheAttributesNamedInTheirText) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  // The count of 1 is overruled by the word "plural" in the list, since named attributes win over
  // the one derived from the count.
  const auto token = translator->TK("Main", "apple", "fem,definite,possessive,plural", 1);
  EXPECT_EQ(token->Attributes().Gender(), Gender::Feminine);
  EXPECT_EQ(token->Attributes().Article(), Article::Definite);
  EXPECT_TRUE(token->Attributes().IsPossessive());
  EXPECT_EQ(token->Attributes().Plural(), Plural::Plural) << "the named plural replaces the count's";
  // Names are split at commas but not trimmed. The " definite" with its leading space matches
  // nothing, so the article stays unset while the gender before it still applies.
  const auto spaced = translator->TK("Main", "apple", "fem, definite", std::nullopt);
  EXPECT_EQ(spaced->Attributes().Gender(), Gender::Feminine);
  EXPECT_EQ(spaced->Attributes().Article(), std::nullopt);

  const auto name = translator->TN("Anna", Gender::Feminine);
  EXPECT_EQ(name->Value(), "Anna");
  EXPECT_TRUE(name->Attributes().IsName());
  // The token holds plain "Anna"; the possessive ending is added when the sentence is filled.
  EXPECT_EQ(translator->T("Main", "gift", Replacements{name}), "Anna's gift");
  EXPECT_EQ(translator->TS(Gender::Masculine)->Value(), "");
}

// The interceptor gets the bundle name by reference and runs before the lookup, so its change
// decides where "buy" is found. No bundle called "Elsewhere" is loaded, and the call would
// otherwise return the key.
TEST_F(TranslatorTest, AnInterceptorMayRedirectTheLookup) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  translator->LookupStringInterceptor(
      [](LocaleHandle&, std::string& bundleName, std::string&, std::optional<Replacements>&) { bundleName = "Shop"; });
  EXPECT_EQ(translator->T("Elsewhere", "buy", std::nullopt), "Buy");
}

// The interceptor runs once per T call, with or without an explicit locale, and what it leaves in
// the replacements is what fills the text. When the caller gives none, the optional is empty and
// must be tested before it is read; the slot then stays as "{0}".
TEST_F(TranslatorTest, AnInterceptorSeesAndMayReplaceTheValuesInBraces) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  std::vector<std::string> seen;
  translator->LookupStringInterceptor(
      [&seen](LocaleHandle&, std::string&, std::string&, std::optional<Replacements>& replacements) {
        seen.push_back(replacements ? (*replacements)[0].ToString() : "none");
        if (replacements) replacements = Replacements{"Bob"};
      });
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hello Bob!");
  EXPECT_EQ(translator->T(selector_->GetLocale("en_US"), "Main", "greeting", Replacements{"Ann"}), "Hello Bob!");
  EXPECT_EQ(translator->T("Main", "greeting", std::nullopt), "Hello {0}!");
  EXPECT_EQ(seen, (std::vector<std::string>{"Ann", "Ann", "none"}));
}

// A missing file is reported through the returned result, not thrown, and the message carries the
// path that was asked for.
TEST_F(TranslatorTest, FailedLoadsComeBackAsTheirFailures) {
  LogCapture log;
  localizationSettings_->ManifestFile = "Localization/none";
  const auto noManifest = MakeTranslator()->ReloadStrings(nullptr, std::nullopt);
  ASSERT_FALSE(noManifest.IsSuccessful());
  EXPECT_EQ(noManifest.ErrorValue(), LoadError::NotFound);
  EXPECT_EQ(noManifest.ErrorInfo()->Message(), "Could not find Stavo asset at: Localization/none");

  // A package that is missing, and lines that would leave the asset root although the file exists.
  for (const std::string line : {"Localization/Gone", "../assets/Localization/Shop", "/Localization/Shop"}) {
    // Main is listed first so that it loads before the second line fails. That shows a missing
    // package stops the reload without undoing the packages already loaded.
    WriteAsset("Localization/lines", "Localization/Main\n" + line + "\n");
    localizationSettings_->ManifestFile = "Localization/lines";
    const auto translator = MakeTranslator();
    const auto reload = translator->ReloadStrings(nullptr, std::nullopt);
    ASSERT_FALSE(reload.IsSuccessful()) << line;
    const std::string message = "Could not find Stavo asset at: " + line + "/en_US";
    EXPECT_EQ(reload.ErrorValue(), LoadError::NotFound) << line;
    EXPECT_EQ(reload.ErrorInfo()->Message(), message);
    // One log capture serves all three rounds. The count stays 1 because each line gives a
    // different message.
    EXPECT_EQ(log.Containing(message).size(), 1u) << "logged as a warning";
    EXPECT_EQ(translator->T("Main", "greeting", std::nullopt), "Hello {0}!") << "packages loaded before stay";
  }
}

// Unlike a missing package, one that cannot be parsed costs loaded strings. When a single bundle
// is reloaded, only that bundle is lost; when the whole locale is reloaded, Main goes as well,
// although its own file is intact.
TEST_F(TranslatorTest, ADamagedPackageUnloadsItsBundle) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  WriteAsset("Localization/Shop/en_US", Testing::Bytes("01 41 00"));
  const auto shop = translator->ReloadStrings(nullptr, "Shop");
  ASSERT_FALSE(shop.IsSuccessful());
  EXPECT_EQ(shop.ErrorValue(), LoadError::InvalidFormat);
  EXPECT_FALSE(translator->Exists("Shop"));
  EXPECT_TRUE(translator->Exists("Main"));

  const auto all = translator->ReloadStrings(nullptr, std::nullopt);
  EXPECT_FALSE(all.IsSuccessful());
  EXPECT_FALSE(translator->Exists("Main")) << "a whole-locale reload drops the locale";
}

// Shop is translated just before it is unloaded or reloaded, so a lookup remembered from that call
// would show up as a stale "Buy". The lower-case key proves the bundle is really gone. Unloading
// without a bundle name drops the selected locale's bundles together.
TEST_F(TranslatorTest, UnloadsAndReloadsReachTheBundleJustTranslated) {
  const auto translator = MakeTranslator();
  ASSERT_TRUE(translator->ReloadStrings(nullptr, std::nullopt).IsSuccessful());
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "Buy");
  translator->UnloadStrings(nullptr, "Shop");
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "buy");
  ASSERT_TRUE(translator->ReloadStrings(nullptr, "Shop").IsSuccessful());
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "Buy");

  WriteAsset("Localization/Shop/en_US", Testing::Bytes("01 41 00"));
  EXPECT_FALSE(translator->ReloadStrings(nullptr, "Shop").IsSuccessful());
  EXPECT_EQ(translator->T("Shop", "buy", std::nullopt), "buy") << "the damaged package's bundle is gone";
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "Hello Ann!");
  translator->UnloadStrings(nullptr, std::nullopt);
  EXPECT_EQ(translator->T("Main", "greeting", Replacements{"Ann"}), "greeting");
}

// A package that ends too early raises an exception instead of returning a failed result, so the
// stream must be released while the exception unwinds.
TEST_F(TranslatorTest, ACutPackageRaisesAfterItsStreamIsClosed) {
  std::weak_ptr<std::istream> opened;
  // The first 40 bytes of a valid package, so that reading starts normally and then runs out of
  // data.
  const std::string cut = Testing::MainPackage("en_US").Serialize().substr(0, 40);
  const auto translator = MakeTranslator(
      [&](const std::string&) {
        auto stream = std::make_shared<std::istringstream>(cut);
        // Only a weak pointer is kept, and the strong one is moved into the result. If it has
        // expired after the throw, nothing still holds the stream.
        opened = stream;
        return StreamResult(std::move(stream));
      },
      [](const std::string& code) { return std::vector<std::string>{"Localization/Main/" + code}; });
  EXPECT_ANY_THROW(translator->ReloadStrings(nullptr, std::nullopt));
  EXPECT_TRUE(opened.expired());
}

// Texts come back empty instead of as their keys, and TK and TN return null where Translator gives
// a token, so callers must check before using one. A reload still counts as successful, though no
// bundle exists afterwards.
TEST(TranslatorNoOp, AnswersEmptyAndLoadsNothing) {
  TranslatorNoOp translator;
  EXPECT_EQ(translator.T("Main", "greeting", Replacements{"Ann"}), "");
  EXPECT_EQ(translator.TNamed2("Main", "gave", std::nullopt), "");
  EXPECT_EQ(translator.TK("Main", "apple"), nullptr);
  EXPECT_EQ(translator.TN("Anna", std::nullopt), nullptr);
  EXPECT_FALSE(translator.Exists("Main"));
  EXPECT_TRUE(translator.ReloadStrings(nullptr, std::nullopt).IsSuccessful());
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
