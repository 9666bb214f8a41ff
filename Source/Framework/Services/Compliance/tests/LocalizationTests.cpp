// The compliance localization: the language it starts in and follows, texts with their arguments,
// extensions, and the views it re-localises.

#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationView.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationConfig.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/Platform/LanguageResolveData.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using Keys = LocalizationKeys;

// Each successful pass adds the notice title in the language current at that moment, so the list
// shows both how often the view was localised and in which languages.
class RecordingView final : public ILocalizationView {
 public:
  explicit RecordingView(bool visible = true, bool fails = false) : visible_(visible), fails_(fails) {}
  bool IsVisible() const override { return visible_; }
  void Localize(ILocalization& localization) override {
    // Throws before anything is recorded, so a failing view keeps an empty list.
    if (fails_) throw std::runtime_error("broken view");
    titles.push_back(localization.GetDefault(Keys::Notice_Title));
  }
  std::vector<std::string> titles;

 private:
  bool visible_;
  bool fails_;
};

class LocalizationTest : public ::testing::Test {
 protected:
  // Writes the platform's language first because Initialize reads it; with no argument any earlier
  // language is cleared and the localization starts in English.
  Localization& Started(std::optional<LanguageResolveData> language = std::nullopt) {
    platform->language = language;
    localization->Initialize();
    return *localization;
  }

  // Must stay above the localization: members are initialised in declaration order, and the
  // localization's constructor is handed this pointer.
  std::shared_ptr<DialogTesting::ScriptedPlatformLayer> platform = std::make_shared<DialogTesting::ScriptedPlatformLayer>();
  std::unique_ptr<Localization> localization = std::make_unique<Localization>(DialogTesting::BagWithUser(), platform);
  Core::Testing::LogCapture logs;
};

TEST_F(LocalizationTest, StartsInTheResolvedSystemLanguageElseInEnglish) {
  // Before Initialize there is no current language at all, not an English default.
  EXPECT_FALSE(localization->Current().has_value());
  Started(LanguageResolveData{LocalizationNames::KR, true});
  EXPECT_EQ(localization->Current(), LocalizationNames::KR);
  EXPECT_TRUE(localization->IsCurrentNonLatinAlphabet());

  // Two ways of having no usable language: no answer, and Japanese flagged as unresolved. Both
  // must end in English, so the flag outweighs the name that comes with it.
  for (const auto& language : {std::optional<LanguageResolveData>{}, std::optional(LanguageResolveData{LocalizationNames::JP, false})}) {
    // A new object for each round, because the fixture's own localization has already started in
    // Korean.
    Localization fresh(DialogTesting::BagWithUser(), platform);
    platform->language = language;
    fresh.Initialize();
    EXPECT_EQ(fresh.Current(), LocalizationNames::EN);
    EXPECT_FALSE(fresh.IsCurrentNonLatinAlphabet());
  }
}

TEST_F(LocalizationTest, FollowsTheSystemLanguageOnceEvenWhenInitialisedTwiceAndKeepsItWhenUnresolved) {
  Started();
  // A second Initialize must not subscribe again. With two subscriptions the single German event
  // below would localise the view twice and the list would hold "Hinweis" two times.
  localization->Initialize();
  RecordingView view;
  localization->RegisterLocalizationView(view);

  platform->languageChanged.Raise(LanguageResolveData{LocalizationNames::DE, true});
  EXPECT_EQ(localization->Current(), LocalizationNames::DE);
  EXPECT_EQ(view.titles, (std::vector<std::string>{"Hinweis"}));

  // The false flag makes this event a failed resolve: German stays, an error is logged, and the
  // view is not localised again, so its list still has one entry.
  platform->languageChanged.Raise(LanguageResolveData{LocalizationNames::EN, false});
  EXPECT_EQ(localization->Current(), LocalizationNames::DE);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "Switching by System Language has failed."));
  EXPECT_EQ(view.titles.size(), 1u);
}

TEST_F(LocalizationTest, NoLanguageEventReachesALocalizationThatIsGone) {
  Started();
  ASSERT_EQ(platform->languageChanged.Count(), 1u);
  // Destroys only the localization; the fixture still holds the platform and its event, so the
  // listener count can be read afterwards.
  localization.reset();
  EXPECT_EQ(platform->languageChanged.Count(), 0u) << "the gone localization still listens";
  // Raised once more so that a handler left behind would actually run, not just be counted.
  platform->languageChanged.Raise(LanguageResolveData{LocalizationNames::DE, true});
}

TEST_F(LocalizationTest, SwitchingToTheCurrentLanguageStillRelocalisesTheVisibleViews) {
  Started();
  RecordingView visible;
  RecordingView hidden(false);
  RecordingView broken(true, true);
  // Registered ahead of the working view, because its exception has to be logged without keeping
  // the other views from being localised.
  localization->RegisterLocalizationView(broken);
  localization->RegisterLocalizationView(visible);
  // A duplicate registration counts once: the switch below adds a single "Notice", not two.
  localization->RegisterLocalizationView(visible);
  localization->RegisterLocalizationView(hidden);

  localization->Switch(LocalizationNames::EN);
  EXPECT_EQ(visible.titles, (std::vector<std::string>{"Notice"}));
  EXPECT_TRUE(hidden.titles.empty());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "An error occurred while localization the view. View="));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), ", Message=broken view"));

  localization->UnregisterLocalizationView(visible);
  // Removing a view that is already gone is harmless, and the one removal before it was enough
  // despite the double registration. The notify that follows therefore leaves the list at one
  // title.
  localization->UnregisterLocalizationView(visible);
  localization->NotifyLocalizationViews();
  EXPECT_EQ(visible.titles.size(), 1u);
}

TEST_F(LocalizationTest, ArgumentsFillThePlaceholdersAndDefaultsWin) {
  Started();
  EXPECT_EQ(localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateCounter, {"05", "07", "09"}), "05h 07m 09s");
  // Arguments fill the placeholders in order, hours, minutes, seconds; the surplus "04" is dropped
  // without an exception.
  EXPECT_EQ(localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateCounter, {"01", "02", "03", "04"}), "01h 02m 03s");
  // This text's placeholder has a default, so the caller's "Other Corp" is not used and the
  // default name appears.
  EXPECT_NE(localization->GetDefault(Keys::Consent_Body, {"Other Corp"}).find("Qalvi and its partners"), std::string::npos);
  EXPECT_EQ(localization->GetDefault(Keys::Consent_Body).find("Other Corp"), std::string::npos);
  EXPECT_EQ(localization->GetDefault(Keys::Notice_Title, {"ignored"}), "Notice");
  EXPECT_NE(localization->GetDefault(Keys::AgeGate_HardAgeGate_Body).find("<b>Plovix</b>"), std::string::npos);
}

TEST_F(LocalizationTest, AMissingArgumentIsLoggedAndRefused) {
  Started();
  // Two values fill hours and minutes, so the log names only Seconds as missing. When no value is
  // given at all, a different message lists all three names.
  EXPECT_THROW(localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateCounter, {"05", "07"}), sys::ArgumentException);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(),
                       "'AgeGate_HardAgeGate_UpdateCounter' localization phrase required following argument but it did "
                       "not provided. Argument=Seconds"));
  EXPECT_THROW(localization->GetDefault(Keys::AgeGate_HardAgeGate_UpdateCounter), sys::ArgumentException);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "none of them are provided. Arguments=Hours, Minutes, Seconds"));
}

TEST_F(LocalizationTest, UnknownAndEmptyKeys) {
  EXPECT_EQ(localization->GetDefault("NoSuchKey"), "{NoSuchKey}");  // before any table too
  Started();
  EXPECT_EQ(localization->GetDefault("NoSuchKey"), "{NoSuchKey}");
  // The builder for an unknown key still yields the key in braces, so callers get visible text and
  // a logged error instead of an exception. Only an empty key throws.
  EXPECT_EQ(localization->GetBuilder("NoSuchKey").Get(), "{NoSuchKey}");
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "'NoSuchKey' Localization key is not FOUND."));
  EXPECT_THROW(localization->GetDefault(""), sys::ArgumentNullException);
  EXPECT_THROW(localization->GetBuilder(""), sys::ArgumentNullException);
}

TEST_F(LocalizationTest, ABuilderComesWithTheDefaultsSetAndTakesTheRest) {
  Started();
  LocalizationTextBuilder builder = localization->GetBuilder(Keys::Sunset_Phase1_Body);
  EXPECT_TRUE(builder.HasArgumentRequirements());
  std::string message;
  // The app name is already filled in as a default, so the start date is the argument the message
  // reports as missing.
  EXPECT_FALSE(builder.IsValid(message));
  EXPECT_NE(message.find("Argument=Phase2StartDate"), std::string::npos);
  // An unknown argument name is logged and skipped, and the chain goes on to produce the text.
  const std::string text = builder.SetArgument("Phase2StartDate", "1 March 2025").SetArgument("Unknown", "x").Get();
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the text begins with this sentence.
  EXPECT_EQ(text.rfind("Plovix will shut down on 1 March 2025.", 0), 0u);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "Localization does NOT need an argument as named: 'Unknown'. Ignoring it."));
  EXPECT_FALSE(localization->GetBuilder(Keys::Notice_Title).HasArgumentRequirements());
}

TEST_F(LocalizationTest, ThePlayerIdAndTheDeleteLinkAreInEveryLanguage) {
  Started();
  // Switches through each language in turn, so a translation that lost the id placeholder or the
  // link tag fails; the streamed name tells which one.
  for (const LocalizationNames name : localization->GetAllLocalizations()) {
    localization->Switch(name);
    const std::string text = localization->GetDefault(Keys::AgeGate_HardAgeGate_DeleteAccountAndInfo);
    EXPECT_NE(text.find("player-42"), std::string::npos) << LocalizationNamesExtension::EnumName(name);
    EXPECT_NE(text.find("<link=\"ageGateDeleteAccountLink\">"), std::string::npos);
  }
  EXPECT_EQ(localization->GetAllLocalizations().size(), 10u);
  EXPECT_EQ(localization->GetAllLocalizations().back(), LocalizationNames::CH_TW);
}

TEST_F(LocalizationTest, ExtensionsSurviveSwitchesAndNeverReplaceBuiltInTexts) {
  Started();
  // The clash with the built-in title does not reject the batch: "Notice" stays, and "First" from
  // the same call is still added.
  localization->Extend(LocalizationNames::EN, {{"Notice_Title", "Replaced"}, {"First", "1"}});
  localization->Extend(LocalizationNames::EN, {{"Second", "2"}});
  localization->Extend(LocalizationNames::DE, {{"German", "de"}});
  EXPECT_EQ(localization->GetDefault(Keys::Notice_Title), "Notice");
  EXPECT_EQ(localization->GetDefault("Second"), "2");
  // A text added for German is not visible while English is current; it appears after the switch.
  EXPECT_EQ(localization->GetDefault("German"), "{German}");

  localization->Switch(LocalizationNames::DE);
  EXPECT_EQ(localization->GetDefault("German"), "de");
  localization->Switch(LocalizationNames::EN);
  EXPECT_EQ(localization->GetDefault("First"), "1");
  EXPECT_EQ(localization->GetDefault("Second"), "2");

  // Repeating an earlier extension key throws, unlike a clash with a built-in one. "Third" stands
  // before the repeated "First", so its absence afterwards shows that the batch is refused as a
  // whole.
  EXPECT_THROW(localization->Extend(LocalizationNames::EN, {{"Third", "3"}, {"First", "again"}}),
               sys::InvalidOperationException);
  EXPECT_EQ(localization->GetDefault("Third"), "{Third}");
  // Leaving English and coming back checks that the refused batch was not kept for the next time
  // English is loaded either.
  localization->Switch(LocalizationNames::DE);
  localization->Switch(LocalizationNames::EN);
  EXPECT_EQ(localization->GetDefault("Third"), "{Third}");
  EXPECT_THROW(localization->Extend(LocalizationNames::EN, {}), sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
