// The settings page shows what is stored (or the defaults) when it wakes, sets the facade's
// implementation switch from it, and writes every change through: to the preferences, to the menu's
// flags and to the facade. Worked through its lists and switches as a tester does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIBannerManager.h"
#include "Sdk/Ads/DebugMenu/QADEUISettingsManager.h"
#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;
using stavo::Valstash;
using Settings = QADEUISettingsManager;

// The switches as the page lays them out: object name, key.
struct Switch {
  const char* name;
  std::string_view key;
};
// Position matters here: OpenPage names its toggles and attaches their handlers by the same index,
// so an entry added or moved here must be added or moved in its toggle and handler lists too.
// Index 2, for example, ties "PurchaseTracking" to the automated in-app purchase toggle and its
// handler.
constexpr Switch kSwitches[] = {
    {"DevelopmentMode", Settings::DevelopmentModeEnabledKey},
    {"ContinueLoadingI12", Settings::ContinueLoadingI12Key},
    {"PurchaseTracking", Settings::AutomatedInAppPurchaseTrackingEnabledKey},
    {"AutomationDialog", Settings::AutomationDialogEnabledKey},
    {"SafeArea", Settings::UseSafeAreaOnlyForBannersKey},
    {"NetworksTestMode", Settings::NetworksTestModeEnabledKey},
    {"QadeSDK", Settings::QadeSDKEnabledKey},
    {"Experimentation", Settings::IsImplementationExperimentationEnabledKey},
    {"DestroyOnExit", Settings::DestroyOnExitKey},
    {"LimitedLogin", Settings::LimitedLoginEnabledKey},
};

class SettingsPageTest : public PanelTestScene {
 protected:
  // The event is static and outlives the test, while a subscribed handler may capture the test's
  // locals by reference; without the clearing, a toggle in a later test would call into a dead
  // stack frame.
  ~SettingsPageTest() override { Settings::OnLimitedLoginToggled.Clear(); }

  // "Settings" with its lists and switches bound to the page's handlers, as the menu's scene does;
  // made inactive when `closed`, as in the menu built closed.
  Ref<Settings> OpenPage(bool closed = false) {
    SceneObject& page = Child(Canvas(), "Settings", {0, 200}, {1080, 1200});
    // The object is switched off before the component is added, so a closed page receives its
    // component while inactive.
    page.SetActive(!closed);
    float y = 1100;
    // Steps down by 80 before answering, so the first control sits at y 1020, the second at 940
    // and the thirteenth and last, the banner location, at 60.
    const auto next = [&y] { return stavo::Vector2{0, y -= 80}; };
    Settings::Controls c;
    c.qapEnvironmentDropdown = NewDropdown(page, "Environment", next());
    c.mediatorDropdown = NewDropdown(page, "Mediator", next());
    // Pointers to the fields of c, so the loop below fills the controls in place; they must all be
    // set before c is handed to the component.
    std::vector<Ref<stavo::Toggle>*> toggles = {&c.developmentModeToggle,
                                                &c.continueLoadingI12Toggle,
                                                &c.automatedInAppPurchaseTrackingEnabledToggle,
                                                &c.automationDialogEnabledToggle,
                                                &c.useSafeAreaOnlyForBannersToggle,
                                                &c.networksTestModeEnabledToggle,
                                                &c.qadeSDKEnabledToggle,
                                                &c.implementationExperimentationEnabledToggle,
                                                &c.destroyOnExitToggle,
                                                &c.limitedLoginEnabledToggle};
    for (std::size_t i = 0; i < toggles.size(); ++i) *toggles[i] = NewToggle(page, kSwitches[i].name, next());
    // Must follow the loop that creates the toggle. The page does not read this switch back from
    // the store, so the state given here is the one the tests find.
    c.destroyOnExitToggle->SetIsOnWithoutNotify(true);  // the scene's state

    auto settings = page.AddComponent<Settings>(c);
    // The listeners keep this plain pointer, so it is good only while the page lives; the lists
    // and switches that call through it are children of that same page.
    Settings* s = settings.Get();
    // The handler is given the list and the index is dropped, so it has to take the choice from
    // the list's own state.
    c.qapEnvironmentDropdown->AddValueChangedListener(
        [s, list = c.qapEnvironmentDropdown](int) { s->OnSettingsEnvironmentSelected(*list); });
    c.mediatorDropdown->AddValueChangedListener([s, list = c.mediatorDropdown](int) { s->OnMediatorSelected(*list); });
    // The banner location list is the scene's alone: the page only hears it.
    const auto location = NewDropdown(page, "BannerLocation", next());
    location->AddOptions({"Bottom", "Top", "Middle"});
    location->AddValueChangedListener([s, location](int) { s->OnSettingsBannerLocationSelected(*location); });
    using Handler = void (Settings::*)(bool);
    const Handler handlers[] = {&Settings::OnDevelopmentModeToggle,
                                &Settings::OnContinueLoadingI12Toggle,
                                &Settings::OnAutomatedInAppPurchaseTrackingEnabledToggle,
                                &Settings::OnAutomationDialogEnabledToggle,
                                &Settings::OnSettingsUseSafeAreaOnlyForBannerToggle,
                                &Settings::OnNetworksTestModeEnabledToggle,
                                &Settings::OnSettingsQadeSDKEnabledToggle,
                                &Settings::OnSettingsImplementationExperimentationEnabledToggle,
                                &Settings::OnSettingsDestroyOnExitToggle,
                                &Settings::OnSettingsLimitedLoginEnabledToggle};
    // Each listener copies its handler pointer, because the handlers array and the index are gone
    // once OpenPage returns.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
      (*toggles[i])->AddValueChangedListener([s, handler = handlers[i]](bool on) { (s->*handler)(on); });
    }
    return settings;
  }

  bool IsOn(const char* name) const {
    return probe.Get(std::string("Settings/") + name).GetComponent<stavo::Toggle>()->isOn();
  }

  // Takes two clicks: the first opens the list, the second hits an option by its object name,
  // which carries position and text, as in "Item 1: chartboost" for the second mediator.
  void Choose(const char* list, const std::string& option) {
    probe.Click(std::string("Settings/") + list);
    probe.Click(option);
  }
};

TEST_F(SettingsPageTest, WithNothingStoredThePageShowsTheDefaultsAndSwitchesExperimentationOn) {
  // Both flags start at the opposite of the expected result, so the checks below can pass only if
  // the page set them.
  facade_->SetImplementationExperimentationEnabled(false);
  Commons::ShowAutomationDialog = false;
  OpenPage();

  EXPECT_EQ(probe.TextOf("Settings/Environment"), "production");
  EXPECT_EQ(probe.TextOf("Settings/Mediator"), "gam");
  EXPECT_EQ(probe.Get("Settings/Mediator").GetComponent<stavo::Dropdown>()->options(),
            (std::vector<std::string>{"gam", "chartboost", "admob", "applovin"}));
  // Nine of the ten are expected on, destroy-on-exit because OpenPage turned it on. The name is
  // compared as a string_view, since two const char pointers would compare by address.
  for (const auto& s : kSwitches) {
    EXPECT_EQ(IsOn(s.name), std::string_view(s.name) != "PurchaseTracking") << s.name;
  }
  EXPECT_TRUE(facade_->IsImplementationExperimentationEnabled());
  EXPECT_TRUE(Commons::ShowAutomationDialog);
  // Showing the stored values runs no handler: nothing is stored or toasted.
  for (const auto& s : kSwitches) EXPECT_FALSE(Valstash::HasKey(s.key)) << s.key;
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(SettingsPageTest, StoredValuesAreShownAndTheMirroredFlagsFollowThem) {
  // The value 7 is neither 0 nor 1 and must still read as on. The other nine keys get 0, the
  // opposite of what the page shows with an empty store.
  for (const auto& s : kSwitches)
    Valstash::SetInt(s.key, s.key == Settings::AutomatedInAppPurchaseTrackingEnabledKey ? 7 : 0);
  Valstash::SetString(Settings::EnvironmentDropDownValueKey, "staging");
  // Stored with capitals that the option lacks; the list must still settle on "admob", because
  // mediator names match regardless of case.
  Valstash::SetString(Settings::MediatorKey, "AdMob");
  facade_->SetImplementationExperimentationEnabled(true);
  OpenPage();

  EXPECT_EQ(probe.TextOf("Settings/Environment"), "staging");
  EXPECT_EQ(probe.TextOf("Settings/Mediator"), "admob");
  for (const auto& s : kSwitches) {
    // The destroy-on-exit switch is not read back: it keeps the scene's state, and so does its flag.
    const std::string_view name = s.name;
    EXPECT_EQ(IsOn(s.name), name == "PurchaseTracking" || name == "DestroyOnExit") << s.name;
  }
  EXPECT_FALSE(facade_->IsImplementationExperimentationEnabled());
  EXPECT_FALSE(Commons::ShowAutomationDialog);
  EXPECT_FALSE(Commons::UseSafeAreaForBanners);
  EXPECT_FALSE(Commons::QadeSDKEnabled);
  EXPECT_FALSE(Commons::LimitedLoginEnabled);
  EXPECT_TRUE(Commons::DestroyOnExitEnabled);
  EXPECT_FALSE(Settings::isQadeSDKEnabled());
}

TEST_F(SettingsPageTest, APageMadeClosedSetsTheFacadesSwitchAtOnce) {
  Valstash::SetInt(Settings::IsImplementationExperimentationEnabledKey, 0);
  facade_->SetImplementationExperimentationEnabled(true);
  OpenPage(/*closed=*/true);
  // Checked before the page has ever been active: the stored 0 must reach the facade when the
  // component is made, not when the page is first shown.
  EXPECT_FALSE(facade_->IsImplementationExperimentationEnabled());
  probe.Get("Settings", true).SetActive(true);
  EXPECT_FALSE(IsOn("Experimentation"));
}

TEST_F(SettingsPageTest, StoredNamesOfNoOptionLeaveTheListsAtTheirDefaults) {
  Valstash::SetString(Settings::EnvironmentDropDownValueKey, "Production");
  Valstash::SetString(Settings::MediatorKey, "unknown");
  OpenPage();
  // The default environment is not the first option: staging is at position 0 and production at 1,
  // whereas the default mediator, gam, is at 0.
  EXPECT_EQ(probe.TextOf("Settings/Environment"), "production");
  EXPECT_EQ(probe.TextOf("Settings/Mediator"), "gam");
}

TEST_F(SettingsPageTest, EachSwitchStoresAndSavesItsStateAndSetsItsFlag) {
  OpenPage();
  int limitedLoginHeard = 0;
  Settings::OnLimitedLoginToggled.Subscribe([&limitedLoginHeard](Settings&) {
    // The fallback of -1 tells a missing key from a stored 0, so this also fails if the event
    // comes before the write.
    EXPECT_EQ(Valstash::GetInt(Settings::LimitedLoginEnabledKey, -1), 0);  // stored before it is raised
    ++limitedLoginHeard;
  });
  // One click each flips the defaults: nine switches go from on to off and purchase tracking goes
  // from off to on, hence the single 1 among the values checked after the restart.
  for (const auto& s : kSwitches) probe.Click(std::string("Settings/") + s.name);

  EXPECT_EQ(limitedLoginHeard, 1);
  EXPECT_FALSE(facade_->IsImplementationExperimentationEnabled());
  EXPECT_FALSE(Commons::ShowAutomationDialog);
  EXPECT_FALSE(Commons::UseSafeAreaForBanners);
  EXPECT_FALSE(Commons::QadeSDKEnabled);
  EXPECT_FALSE(Commons::DestroyOnExitEnabled);
  EXPECT_FALSE(Commons::LimitedLoginEnabled);

  StartHost(Config());  // a new run reads what was saved
  for (const auto& s : kSwitches) {
    EXPECT_EQ(Valstash::GetInt(s.key, -1), s.key == Settings::AutomatedInAppPurchaseTrackingEnabledKey ? 1 : 0)
        << s.key;
  }
}

TEST_F(SettingsPageTest, ChoosingAnEnvironmentStoresItTellsTheFacadeAndSaysSo) {
  OpenPage();
  // The page opens on production, so picking staging is a real change and must give exactly one
  // toast.
  Choose("Environment", "Item 0: staging");
  EXPECT_EQ(Valstash::GetString(Settings::EnvironmentDropDownValueKey), "staging");
  EXPECT_EQ(facade_->GetEnvironment(), QAPEnvironment::staging);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Environment changed to staging"});
}

TEST_F(SettingsPageTest, ANewMediatorIsStoredAndAsksForARestartWhileTheStoredOneDoesNothing) {
  OpenPage();
  // With nothing stored, gam already counts as the current mediator, so picking it must neither
  // create the key nor ask for a restart.
  Choose("Mediator", "Item 0: gam");
  EXPECT_FALSE(Valstash::HasKey(Settings::MediatorKey));
  EXPECT_TRUE(Toasts().empty());

  // Before the start the facade keeps the choice for its runner, by number: chartboost is helium there.
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::gam;
  // The runner's default is static and may hold a value from elsewhere; putting gam there first
  // means that helium can only come from this choice.
  Choose("Mediator", "Item 1: chartboost");
  EXPECT_EQ(Valstash::GetString(Settings::MediatorKey), "chartboost");
  EXPECT_EQ(AdsRunnerBase::DefaultMediatorType, QADEConstants::Mediator::helium);
  EXPECT_EQ(Toasts(),
            std::vector<std::string>{"Mediator changed to chartboost. Restart the app to use the new mediator."});

  // Drops the toast of the first choice, so the next check sees only what the repeated one adds.
  // By now chartboost is the stored mediator.
  ClearMessages();
  Choose("Mediator", "Item 1: chartboost");
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(SettingsPageTest, TheBannerLocationSetsTheBannerPanelsPositionAndStoresNothing) {
  OpenPage();
  Choose("BannerLocation", "Item 1: Top");
  EXPECT_EQ(QADEUIBannerManager::BannerPosition, BannerPosition::Top);
  EXPECT_TRUE(Toasts().empty());
  // The position is static and would otherwise stay at Top after this page is gone.
  QADEUIBannerManager::BannerPosition = BannerPosition::Bottom;
}

TEST_F(SettingsPageTest, StoredSettingsArePushedIntoTheFacadeOnlyWhenPresent) {
  // Runs without any page open, as the function is static. With an empty store it must leave the
  // facade as it started: production, and no continued loading.
  Settings::SetSettingsFromPrefs();
  EXPECT_EQ(facade_->GetEnvironment(), QAPEnvironment::production);
  EXPECT_FALSE(facade_->ContinueLoadingI12Enabled());

  Valstash::SetString(Settings::EnvironmentDropDownValueKey, "staging");
  Valstash::SetString(Settings::MediatorKey, "applovin");
  Valstash::SetInt(Settings::ContinueLoadingI12Key, 1);
  Valstash::SetInt(Settings::AutomatedInAppPurchaseTrackingEnabledKey, 1);
  Valstash::SetInt(Settings::NetworksTestModeEnabledKey, 1);
  // The same call now finds all five keys. The mediator is checked on the runner's static default,
  // the other four on the facade itself.
  Settings::SetSettingsFromPrefs();
  EXPECT_EQ(facade_->GetEnvironment(), QAPEnvironment::staging);
  EXPECT_EQ(AdsRunnerBase::DefaultMediatorType, QADEConstants::Mediator::applovin);
  EXPECT_TRUE(facade_->ContinueLoadingI12Enabled());
  EXPECT_TRUE(facade_->AutomatedInAppPurchaseTrackingEnabled());
  EXPECT_TRUE(facade_->NetworksTestModeEnabled());
}

TEST_F(SettingsPageTest, NamesConvertByTheirExactOrCaseFreeText) {
  // Environment names must match to the letter, so "Staging" gives no value, while mediator names
  // ignore case.
  EXPECT_EQ(Settings::EnvironmentFromString("staging"), QAPEnvironment::staging);
  EXPECT_EQ(Settings::EnvironmentFromString("Staging"), std::nullopt);
  EXPECT_EQ(Settings::MediatorFromString("ChartBoost"), QADEConstants::MediatorType::chartboost);
  // Here helium is only the runner's name for the mediator; the settings know it as chartboost, so
  // the runner's name is refused.
  EXPECT_EQ(Settings::MediatorFromString("helium"), std::nullopt);
  // These answers are list positions, not enum values: production is the second environment and
  // applovin the fourth mediator. A name without an option gives -1, which is no valid position,
  // so callers must check for it before selecting.
  EXPECT_EQ(Settings::EnvironmentDropDownValueFromString("production"), 1);
  EXPECT_EQ(Settings::MediatorDropDownValueFromString("APPLOVIN"), 3);
  EXPECT_EQ(Settings::MediatorDropDownValueFromString(""), -1);
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
