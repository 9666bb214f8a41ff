/*
 * Checks how the platform layer turns engine facts into what the compliance dialogs need:
 * language, sorting order, orientation and root view. The layer gets the system language and the
 * UI templates through two functions, so a test can change the answers between calls. A language
 * change is noticed on resume after a pause, and the screen comes from the engine configuration,
 * so tests of another screen restart the host before they build a layer. Failures to load a
 * template are logged and not thrown, which is why the root view tests examine the log together
 * with the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/SystemLanguage.h"
#include "Engine/Scene/World.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformExtension.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using stavo::SystemLanguage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Chinese without a script is left unmapped although both written forms have a name, as nothing
// tells which of them is meant.
TEST(StavoPlatformExtensionTest, MapsTheTenLegalTextLanguagesAndNothingElse) {
  const std::pair<SystemLanguage, std::optional<LocalizationNames>> cases[] = {
      {SystemLanguage::English, LocalizationNames::EN},  {SystemLanguage::German, LocalizationNames::DE},
      {SystemLanguage::Spanish, LocalizationNames::ES},  {SystemLanguage::French, LocalizationNames::FR},
      {SystemLanguage::Italian, LocalizationNames::IT},  {SystemLanguage::ChineseSimplified, LocalizationNames::CH},
      {SystemLanguage::Japanese, LocalizationNames::JP}, {SystemLanguage::Korean, LocalizationNames::KR},
      {SystemLanguage::Russian, LocalizationNames::RU},  {SystemLanguage::ChineseTraditional, LocalizationNames::CH_TW},
      {SystemLanguage::Chinese, std::nullopt},           {SystemLanguage::Portuguese, std::nullopt},
      {SystemLanguage::Unknown, std::nullopt},
  };
  for (const auto& [language, expected] : cases) {
    SCOPED_TRACE(std::string(stavo::ToString(language)));
    // Starts with a value that is not the fallback, so a failed lookup passes only if it writes EN
    // itself. For Portuguese the call returns false and name goes from RU to EN.
    LocalizationNames name = LocalizationNames::RU;
    EXPECT_EQ(StavoPlatformExtension::TryGetLocalizationName(language, name), expected.has_value());
    EXPECT_EQ(name, expected.value_or(LocalizationNames::EN));
  }
}

class StavoPlatformLayerTest : public stavo::testing::EngineTest {
 protected:
  // Drops the sorting order a test has put, so that the next test starts without the setting.
  void TearDown() override {
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // The pause and its end each get a frame of their own, so the engine delivers both before the
  // test goes on.
  void Resume() {
    Host().InjectPause(true);
    Host().Step();
    Host().InjectPause(false);
    Host().Step();
  }
  // The final true lets a second value replace the first, even one of another type; the sorting
  // order test depends on it.
  void PutSortingOrder(sys::Object value) {
    Core::Context::GetInstance().CreateContext("ComplianceService");
    Core::Context::GetInstance().PutData("ComplianceService", "UiCanvasSortingOrder", std::move(value), true);
  }

  SystemLanguage systemLanguage = SystemLanguage::German;
  // The language function reads the field above when it is called, so assigning the field acts as
  // a change of the system setting. The template function finds nothing, as these tests load no
  // UI.
  StavoPlatformLayer layer{[this] { return systemLanguage; }, [](std::string_view) { return std::nullopt; }};
  std::vector<LanguageResolveData> changes;
};

TEST_F(StavoPlatformLayerTest, ReportsALanguageChangeFoundOnResumeButNotTheFirstReading) {
  layer.OnSystemLanguageChanged().Subscribe([this](const LanguageResolveData& data) { changes.push_back(data); });
  // There is no language before Initialize, which takes the first reading.
  EXPECT_FALSE(layer.Language());

  layer.Initialize(Core::Context::GetInstance());
  EXPECT_EQ(layer.Language(), (LanguageResolveData{LocalizationNames::DE, true}));
  Resume();
  // A resume with the language unchanged is silent, and the first reading itself was not reported
  // either.
  EXPECT_TRUE(changes.empty());

  systemLanguage = SystemLanguage::French;
  Resume();
  systemLanguage = SystemLanguage::Portuguese;
  Resume();
  // French has legal texts and gives FR with true. Portuguese has none and falls back to EN, with
  // false to tell the fallback from real English.
  EXPECT_THAT(changes, ElementsAre(LanguageResolveData{LocalizationNames::FR, true},
                                   LanguageResolveData{LocalizationNames::EN, false}));
  EXPECT_EQ(layer.GetSystemLanguage(), "Portuguese");
}

TEST_F(StavoPlatformLayerTest, InitializingTwiceStillReportsEachChangeOnce) {
  layer.OnSystemLanguageChanged().Subscribe([this](const LanguageResolveData& data) { changes.push_back(data); });
  layer.Initialize(Core::Context::GetInstance());
  // The second call must not listen for the resume a second time, or the one change would be
  // reported twice.
  layer.Initialize(Core::Context::GetInstance());
  systemLanguage = SystemLanguage::Japanese;
  Resume();
  EXPECT_THAT(changes, ElementsAre(LanguageResolveData{LocalizationNames::JP, true}));
}

TEST_F(StavoPlatformLayerTest, SortingOrderIsTheShortSettingElseTheTopmost) {
  layer.Initialize(Core::Context::GetInstance());
  // Without a setting the layer takes 32767, the largest signed 16-bit value, which puts the
  // dialogs on top.
  EXPECT_EQ(layer.CanvasSortingOrder(), 32767);

  PutSortingOrder(sys::Object(std::int16_t{12}));
  layer.Initialize(Core::Context::GetInstance());
  EXPECT_EQ(layer.CanvasSortingOrder(), 12);

  Core::Testing::LogCapture logs;
  // The number is the same 12, but held as 32 bits. It is not converted: the layer goes back to
  // 32767, drops the 12 it had before and logs one error.
  PutSortingOrder(sys::Object(std::int32_t{12}));
  layer.Initialize(Core::Context::GetInstance());
  EXPECT_EQ(layer.CanvasSortingOrder(), 32767);
  EXPECT_THAT(logs.Errors(),
              ElementsAre(HasSubstr("Context data to override Sorting Order is not in data type short.")));
}

TEST_F(StavoPlatformLayerTest, OrientationFollowsTheScreenWithASquareCountingAsPortrait) {
  const std::pair<stavo::ScreenFacts, StavoPlatformLayer::ScreenOrientation> cases[] = {
      {{1080, 2340, 420}, StavoPlatformLayer::ScreenOrientation::Portrait},
      {{2340, 1080, 420}, StavoPlatformLayer::ScreenOrientation::Landscape},
      {{1000, 1000, 420}, StavoPlatformLayer::ScreenOrientation::Portrait},
  };
  for (const auto& [screen, orientation] : cases) {
    stavo::EngineConfig config = Config();
    config.screen = screen;
    StartHost(std::move(config));
    StavoPlatformLayer screenLayer;
    screenLayer.Initialize(Core::Context::GetInstance());
    EXPECT_EQ(screenLayer.Orientation(), orientation);
  }
}

TEST_F(StavoPlatformLayerTest, UnknownLanguageIsNamedUnknownOnTheWire) {
  // The layer has not been initialized: this call asks the language function directly and does not
  // depend on the first reading.
  systemLanguage = SystemLanguage::Unknown;
  EXPECT_EQ(layer.GetSystemLanguage(), "Unknown");
}

// The UI templates a test offers the layer, by name.
class Templates {
 public:
  // The function refers to this object and searches its list at the time of the call, so the
  // object has to outlive the layer. An unlisted name gives nullopt, which stands for a template
  // that cannot be loaded.
  StavoPlatformLayer::TemplateSource Source() {
    return [this](std::string_view name) -> std::optional<stavo::Prefab> {
      for (const stavo::Prefab& prefab : prefabs) {
        if (prefab.Name() == name) return prefab;
      }
      return std::nullopt;
    };
  }
  std::vector<stavo::Prefab> prefabs;
};

// A top object with the root view controller and a main canvas whose scaler sits one level below it.
stavo::Prefab ComplianceTemplate() {
  return stavo::Prefab("Compliance", [](stavo::SceneObject& root) {
    stavo::World& world = root.GetWorld();
    stavo::Ref<stavo::SceneObject> canvas = world.CreateObject("MainCanvas");
    canvas->GetTransform().SetParent(&root.GetTransform(), false);
    stavo::Ref<stavo::SceneObject> scaled = world.CreateObject("Scaled");
    scaled->GetTransform().SetParent(&canvas->GetTransform(), false);
    scaled->AddComponent<stavo::CanvasScaler>();
    // The controller is bound to the canvas after the objects below it exist, so the scaler can be
    // found through it.
    root.AddComponent<DialogRootViewController>()->BindMainCanvas(*canvas);
  });
}

stavo::Prefab EventSystemTemplate() {
  return stavo::Prefab("EventSystem", [](stavo::SceneObject& root) { root.AddComponent<stavo::EventSystem>(); });
}

class StavoPlatformLayerRootViewTest : public stavo::testing::EngineTest {
 protected:
  // Restarts the host with the given screen before the layer is built. The layer ends with this
  // call; the root view it returned lives on in the world of the host.
  stavo::Ref<DialogRootViewController> Load(stavo::ScreenFacts screen) {
    stavo::EngineConfig config = Config();
    config.screen = screen;
    StartHost(std::move(config));
    StavoPlatformLayer layer([] { return SystemLanguage::English; }, templates.Source());
    layer.Initialize(Core::Context::GetInstance());
    return layer.LoadDialogRootView();
  }

  Templates templates;
  // Captures from the start of the test over all loads, so a test with several cases clears it
  // between them.
  Core::Testing::LogCapture logs;
};

TEST_F(StavoPlatformLayerRootViewTest, LoadsAnInactiveRootViewScaledForTheOrientationAndAnEventSystem) {
  templates.prefabs = {ComplianceTemplate(), EventSystemTemplate()};
  // The reference resolution depends on the orientation alone and not on the screen's size: a
  // height of 2340 still gives 1080 by 1920, and landscape swaps the two numbers.
  const std::pair<stavo::ScreenFacts, stavo::Vector2> cases[] = {
      {{1080, 2340, 420}, {1080, 1920}},
      {{2340, 1080, 420}, {1920, 1080}},
  };
  for (const auto& [screen, resolution] : cases) {
    const stavo::Ref<DialogRootViewController> root = Load(screen);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
    EXPECT_EQ(root->CanvasSortingOrder(), 32767);
    // The root view is still inactive at this point, so the search is told to include inactive
    // objects.
    const auto scaler = root->MainCanvas()->GetComponentInChildren<stavo::CanvasScaler>(true);
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->referenceResolution().x, resolution.x);
    EXPECT_EQ(scaler->referenceResolution().y, resolution.y);
    // The event system becomes the current one once a frame has run.
    Host().Step();
    EXPECT_TRUE(stavo::EventSystem::current());
  }
  EXPECT_THAT(logs.Errors(), ::testing::IsEmpty());
}

TEST_F(StavoPlatformLayerRootViewTest, BrokenTemplatesGiveNoRootView) {
  struct Case {
    const char* name;
    std::vector<stavo::Prefab> prefabs;
    std::string fatal;
  };
  // Each case breaks a later step: finding the template, finding the controller on its top object,
  // running its builder. The builder's exception does not leave the layer; its text ends up behind
  // the colon of the log entry.
  const Case cases[] = {
      {"no template", {}, "The UI template 'Compliance' cannot be loaded."},
      {"no controller",
       {stavo::Prefab("Compliance", [](stavo::SceneObject&) {})},
       "The top object of the UI template 'Compliance' has no DialogRootViewController."},
      {"failing builder",
       {stavo::Prefab("Compliance", [](stavo::SceneObject&) { throw std::runtime_error("broken"); })},
       "The UI template 'Compliance' cannot be instantiated: broken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    templates.prefabs = c.prefabs;
    logs.Clear();
    EXPECT_FALSE(Load({1080, 1920, 420}));
    // Exactly one error is expected, although the event system template is absent in these cases
    // too: the load gives up before it asks for it.
    EXPECT_THAT(logs.Errors(), ElementsAre(HasSubstr(c.fatal)));
  }
}

TEST_F(StavoPlatformLayerRootViewTest, AMissingEventSystemIsReportedButTheRootViewStillComes) {
  templates.prefabs = {ComplianceTemplate()};
  EXPECT_TRUE(Load({1080, 1920, 420}));
  // Two errors in this order: first the template that was not found, then the event system that is
  // therefore absent. Neither keeps the root view from being returned.
  EXPECT_THAT(logs.Errors(), ElementsAre(HasSubstr("The UI template 'EventSystem' cannot be loaded."),
                                         HasSubstr("There is no UI event system")));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
