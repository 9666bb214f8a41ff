/*
 * Drives UsercentricsAdapter against a scripted SDK and checks what reaches the SDK, the
 * listeners, the log and the stored preferences. A test usually puts settings into the context,
 * calls Configure, scripts the SDK's answer and then calls Initialize; the script must come before
 * the call it answers. The fixture records each availability update and each initialisation result
 * in order, so tests can assert on counts as well as values. Tests that skip Configure run on the
 * adapter's built-in template map.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Consent/Usercentrics.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/UsercentricsAdapter.h"
#include "Source/Framework/Services/ConsentManagement/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::ConsentManagement::Testing {
namespace {

using Settings = CMPServiceConsts::Context;
using ::testing::ElementsAre;

// Owns one adapter per test, wired to the persistence service and to two recording listeners. Both
// are attached in the constructor, before any test body can start the adapter, so no early event
// is lost.
class UsercentricsAdapterTest : public ConsentTest {
 protected:
  UsercentricsAdapterTest() {
    adapter_->SetPersistencyService(persistence_);
    adapter_->OnUpdateFeaturesAvailability().Subscribe(
        [this](const ICMPAdapter*, const UpdateFeaturesEventArgs& args) { updates_.push_back(args.Availability); });
    adapter_->OnInitialized().Subscribe([this](const ICMPAdapter*, bool success) { initialized_.push_back(success); });
  }

  // Loads the options from the shared context. Settings must be put there first, since later ones
  // are not seen by this call. The error text is dropped; tests of refusals call TrySetOptions
  // themselves.
  bool Configure() {
    std::string error;
    return adapter_->TrySetOptions(Core::Context::GetInstance(), error);
  }

  // Returns what the completion callback reported, or nullopt if it had not run by the time the
  // adapter's Initialize returned. That third state is how a start still in progress is told from
  // a failed one.
  std::optional<bool> Initialize() {
    std::optional<bool> result;
    adapter_->Initialize([&](bool success) { result = success; });
    return result;
  }

  // Declared before the adapter, so capturing begins before the adapter is constructed and ends
  // after this fixture's reference to it is released.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<UsercentricsAdapter>()};
  std::shared_ptr<UsercentricsAdapter> adapter_ = std::make_shared<UsercentricsAdapter>();
  std::vector<FeatureAvailabilityData> updates_;
  std::vector<bool> initialized_;
};

// An absent context is not an error: TrySetOptions succeeds and the built-in values are used.
// Optional settings such as the ruleset id stay nullopt instead of becoming empty strings.
TEST_F(UsercentricsAdapterTest, WithoutTheSettingsContextTheBuiltInSettingsReachTheSdk) {
  ASSERT_TRUE(Configure());
  ASSERT_EQ(Initialize(), true);

  const auto& configuration = Sdk().LastConfiguration();
  ASSERT_TRUE(configuration);
  EXPECT_EQ(configuration->settingsId, CMPServiceConsts::Usercentrics::QalviSettingId);
  EXPECT_EQ(configuration->rulesetId, std::nullopt);
  EXPECT_EQ(configuration->options.networkMode, stavo::UsercentricsNetworkMode::EU);
  EXPECT_EQ(configuration->options.defaultLanguage, std::nullopt);
  EXPECT_FALSE(configuration->options.debugMode);
  EXPECT_TRUE(configuration->options.android.disableSystemBackButton);
  EXPECT_FALSE(configuration->options.android.fullScreen);
  EXPECT_EQ(configuration->options.android.statusBarColor, "#B3401F");
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      logs_.All(), "No Context data provided therefore Qalvi Defaults will be used for Usercentrics."));

  // The SDK rides on its own object, kept across scene loads.
  auto carrier = GetEngine().Find("Usercentrics");
  ASSERT_TRUE(carrier);
  EXPECT_TRUE(carrier->GetComponent<stavo::Usercentrics>());
  EXPECT_EQ(stavo::Usercentrics::Instance(), carrier->GetComponent<stavo::Usercentrics>());
}

// Every value put into the context must win over its built-in counterpart. The template map is
// replaced as a whole, not merged entry by entry.
TEST_F(UsercentricsAdapterTest, TheSettingsContextReplacesTheBuiltInSettings) {
  PutSetting(Settings::KeyUsercentricsSettingsId, std::string("OwnSettings01"));
  PutSetting(Settings::KeyUsercentricsRulesetId, std::string("ruleset-7"));
  PutSetting(Settings::KeyUsercentricsAndroidStatusBarColor, std::string("#000000"));
  PutSetting(Settings::KeyUsercentricsFeatureTemplateIdMap, FeatureTemplateIdMap{{CMPFeatures::Anzu, "own-template"}});
  ASSERT_TRUE(Configure());
  // The leading false says that no consent has to be collected, which makes the adapter publish
  // the list during Initialize. Each record holds template id, consent, name and a last flag;
  // FeatureData takes the same values as feature, consent, flag, id, name.
  Sdk().AnswerInitializationWith({false, {{"own-template", true, "Anzu", false}, {"42vRvlulK96R-F", true, "Firebase", false}}});
  ASSERT_EQ(Initialize(), true);

  EXPECT_EQ(Sdk().LastConfiguration()->settingsId, "OwnSettings01");
  EXPECT_EQ(Sdk().LastConfiguration()->rulesetId, "ruleset-7");
  EXPECT_EQ(Sdk().LastConfiguration()->options.android.statusBarColor, "#000000");
  // Only the context's map counts: the built-in Firebase template is unknown now.
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_THAT(*updates_[0].Value,
              ElementsAre(FeatureData(CMPFeatures::Anzu, true, false, "own-template", "Anzu"),
                          FeatureData(CMPFeatures::Unknown, true, false, "42vRvlulK96R-F", "Firebase")));
}

// One row of the refusal table: the value stored under key must make TrySetOptions fail with
// exactly message. The name becomes part of the test's name, so GoogleTest needs it unique and
// made of letters, digits or underscores.
struct RefusedContext {
  std::string name;
  std::string key;
  sys::Object value;
  std::string message;
};

// A separate fixture, because TEST_P needs the parameter interface while the TEST_F cases stay on
// the plain one.
class UsercentricsAdapterRefusedContextTest : public UsercentricsAdapterTest,
                                              public ::testing::WithParamInterface<RefusedContext> {};

// Compares the whole message, so rewording it in the adapter means changing the table too.
TEST_P(UsercentricsAdapterRefusedContextTest, AnUnusableSettingRefusesTheOptionsWithItsReason) {
  PutSetting(GetParam().key, GetParam().value);
  std::string error;
  EXPECT_FALSE(adapter_->TrySetOptions(Core::Context::GetInstance(), error));
  EXPECT_EQ(error, GetParam().message);
}

// Shared by three rows: an empty map, a map with an Unknown key and a map with an empty template
// id are refused with the same text.
const std::string kEmptyMapMessage =
    "Context 'CMPService' of 'UsercentricsFeatureTemplateIdMap' data cannot be empty or empty template id or Unknown "
    "feature as map key.";

// One bad entry refuses the entire map: in UnknownFeature the Anzu entry is fine, yet the options
// fail. The two wrong-type rows differ in wording, since a map of another type is only called not
// valid, while a text setting names the requested and the actual type.
INSTANTIATE_TEST_SUITE_P(
    Settings, UsercentricsAdapterRefusedContextTest,
    ::testing::Values(
        RefusedContext{"MapOfAnotherType", std::string(Settings::KeyUsercentricsFeatureTemplateIdMap),
                       std::string("Anzu=x"),
                       "Context 'CMPService' of 'UsercentricsFeatureTemplateIdMap' data is not valid."},
        RefusedContext{"EmptyMap", std::string(Settings::KeyUsercentricsFeatureTemplateIdMap), FeatureTemplateIdMap{},
                       kEmptyMapMessage},
        RefusedContext{"UnknownFeature", std::string(Settings::KeyUsercentricsFeatureTemplateIdMap),
                       FeatureTemplateIdMap{{CMPFeatures::Anzu, "a"}, {CMPFeatures::Unknown, "b"}}, kEmptyMapMessage},
        RefusedContext{"EmptyTemplateId", std::string(Settings::KeyUsercentricsFeatureTemplateIdMap),
                       FeatureTemplateIdMap{{CMPFeatures::Anzu, ""}}, kEmptyMapMessage},
        RefusedContext{"SettingsIdNotText", std::string(Settings::KeyUsercentricsSettingsId), std::int32_t{5},
                       "Data type is not matched with given template. Requested Type='System.String', "
                       "Actual='System.Int32'."}),
    [](const auto& info) { return info.param.name; });

// With the collect flag false, the stored consents go out once during Initialize.
// FirebaseAndAppsflyer(true, false) gives consent to Firebase and refuses it to AppsFlyer, and the
// refused entry is published too rather than left out.
TEST_F(UsercentricsAdapterTest, ConsentsArePublishedAtStartOnlyWhenNoneAreToBeCollected) {
  Sdk().AnswerInitializationWith({false, FirebaseAndAppsflyer(true, false)});
  ASSERT_EQ(Initialize(), true);

  EXPECT_TRUE(adapter_->IsInitialized());
  EXPECT_FALSE(adapter_->ShouldCollectConsent());
  EXPECT_THAT(initialized_, ElementsAre(true));
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_THAT(*updates_[0].Value,
              ElementsAre(FeatureData(CMPFeatures::Firebase, true, false, "42vRvlulK96R-F", "Firebase Analytics"),
                          FeatureData(CMPFeatures::Appsflyer, false, true, "Gx9iMF__f", "AppsFlyer")));
  // Nothing was asked of the player.
  EXPECT_FALSE(adapter_->IsConsentCollected());
}

// With the collect flag true, Initialize publishes nothing; the single update comes from the
// player's answer. That answer also runs the dismissed callback once and sets IsConsentCollected,
// which publishing at start does not.
TEST_F(UsercentricsAdapterTest, ThePlayersAnswerOnTheConsentScreenIsPublishedAndRemembered) {
  Sdk().AnswerInitializationWith({true, {}});
  ASSERT_EQ(Initialize(), true);
  EXPECT_TRUE(updates_.empty());

  int dismissed = 0;
  int failed = 0;
  adapter_->ShowConsentDialog([&] { ++dismissed; }, [&] { ++failed; });
  EXPECT_EQ(Sdk().ShownLayer(), UsercentricsPlatform::Layer::First);
  Sdk().AnswerShownLayer(FirebaseAndAppsflyer(false, true));

  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(failed, 0);
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_EQ(updates_[0].Value->at(1), FeatureData(CMPFeatures::Appsflyer, true, true, "Gx9iMF__f", "AppsFlyer"));
  EXPECT_TRUE(adapter_->IsConsentCollected());
  // Looks in the preferences on disk, not in the service, so a value held only in memory would
  // fail here.
  EXPECT_NE(Persistence::Testing::PreferencesOnDisk(folder_.Path()).find("cmp_consent_collected"), std::string::npos)
      << "written with a flush";

  // Both dialog callbacks may be null. Settings open the SDK's second layer, whereas the consent
  // dialog opens the first.
  adapter_->ShowSettingsDialog(nullptr, nullptr);
  EXPECT_EQ(Sdk().ShownLayer(), UsercentricsPlatform::Layer::Second);
}

// A template id missing from the map is not dropped: listeners still get its consent under
// Unknown, and the error log names the id so that the map can be completed.
TEST_F(UsercentricsAdapterTest, AnUnmappedTemplateStaysAsUnknownWithItsIdAndName) {
  Sdk().AnswerInitializationWith({false, {{"not-a-template", true, "Somebody Else", false}}});
  ASSERT_EQ(Initialize(), true);

  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_THAT(*updates_[0].Value,
              ElementsAre(FeatureData(CMPFeatures::Unknown, true, false, "not-a-template", "Somebody Else")));
  EXPECT_TRUE(
      Core::Testing::AnyLineContains(logs_.Errors(),
                                     "Usercentrics Template Id 'not-a-template' 'Somebody Else' is not mapped trough "
                                     "the Context. Please fix this ASAP."));
}

// All three starts use the same adapter. A reported failure and a thrown exception both end as
// false for the callback and the event, and neither blocks the next attempt.
TEST_F(UsercentricsAdapterTest, AFailedOrThrowingStartReportsFalseAndALaterStartMaySucceed) {
  Sdk().FailInitializationWith("no network");
  EXPECT_EQ(Initialize(), false);
  EXPECT_TRUE(
      Core::Testing::AnyLineContains(logs_.Errors(), "Usercentrics Initialization has failed with error=no network"));

  Sdk().ThrowOnInitialization("broken SDK");
  EXPECT_EQ(Initialize(), false);
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      logs_.Errors(), "An exception raised from Usercentrics SDK while the initialization: broken SDK"));
  EXPECT_FALSE(adapter_->IsInitialized());

  Sdk().AnswerInitializationWith({true, {}});
  EXPECT_EQ(Initialize(), true);
  // Each attempt raises OnInitialized, so a listener may hear false several times before true.
  EXPECT_THAT(initialized_, ElementsAre(false, false, true));
  EXPECT_EQ(Sdk().Initializations(), 3);
}

// The SDK holds its answer, so the adapter is started but not ready. Requests made now are
// answered by the adapter itself and are not queued: both dialogs fail, the consent string comes
// back as none, and DeleteAll leaves the SDK's session alone.
TEST_F(UsercentricsAdapterTest, BeforeTheSdkIsReadyNothingIsAskedOfIt) {
  Sdk().HoldInitializations();
  EXPECT_EQ(Initialize(), std::nullopt);

  int failed = 0;
  adapter_->ShowConsentDialog(nullptr, [&] { ++failed; });
  adapter_->ShowSettingsDialog(nullptr, [&] { ++failed; });
  // The outer optional tells whether the callback ran, the inner one holds what it was given. A
  // plain optional could not tell no answer from an answer of none.
  std::optional<std::optional<std::string>> tcString;
  adapter_->GetTCFString([&](const std::optional<std::string>& value) { tcString = value; });
  FeatureAvailabilityData data;
  EXPECT_FALSE(adapter_->TryGetConsent(data));
  adapter_->DeleteAll();

  // One failure from each dialog, 1 + 1 = 2.
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(Sdk().ShownLayer(), std::nullopt);
  ASSERT_TRUE(tcString) << "answered";
  EXPECT_EQ(*tcString, std::nullopt);
  EXPECT_EQ(Sdk().TCFDataRequests(), 0);
  EXPECT_EQ(Sdk().SessionClears(), 0);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Usercentrics is not ready yet."));
}

// The caller's callback runs for both requests, but OnTCString is raised only for the one that
// yields a string: two entries received, one announced.
TEST_F(UsercentricsAdapterTest, TheConsentStringIsAnnouncedOnlyWhenThereIsOne) {
  ASSERT_EQ(Initialize(), true);
  std::vector<std::string> announced;
  adapter_->OnTCString().Subscribe(
      [&](const ICMPAdapter*, const TCStringEventArgs& args) { announced.push_back(args.TCString); });
  std::vector<std::optional<std::string>> received;
  const auto receive = [&](const std::optional<std::string>& value) { received.push_back(value); };

  // An empty string from the SDK counts as none and reaches the callback as nullopt.
  Sdk().SetTCString(std::string());
  adapter_->GetTCFString(receive);
  Sdk().SetTCString("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA");
  adapter_->GetTCFString(receive);

  EXPECT_THAT(received, ElementsAre(std::nullopt, "CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA"));
  EXPECT_THAT(announced, ElementsAre("CPXxRfAPXxRfAAfKABENB-CgAAAAAAAAAAYgAAAAAAAA"));
}

// TryGetConsent can read the SDK's list even while consent still has to be collected, a state in
// which Initialize does not publish it.
TEST_F(UsercentricsAdapterTest, TheSdksConsentsAndItsSessionClearOnceReady) {
  Sdk().AnswerInitializationWith({true, FirebaseAndAppsflyer(true, true)});
  ASSERT_EQ(Initialize(), true);

  FeatureAvailabilityData data;
  ASSERT_TRUE(adapter_->TryGetConsent(data));
  EXPECT_EQ(data.Value->size(), 2u);

  // The list is read from the SDK again on each call, so the earlier success does not hide that it
  // is gone now.
  Sdk().SetConsents(std::nullopt);
  EXPECT_FALSE(adapter_->TryGetConsent(data));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "GetConsents on Usercentrics returned a null object."));

  adapter_->DeleteAll();
  EXPECT_EQ(Sdk().SessionClears(), 1);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Resetting all data for Usercentrics!"));
}

// A null service is rejected when it is set, not at the first attempt to store something.
TEST_F(UsercentricsAdapterTest, AMissingPersistenceServiceIsRefused) {
  EXPECT_THROW(adapter_->SetPersistencyService(nullptr), sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ConsentManagement::Testing
