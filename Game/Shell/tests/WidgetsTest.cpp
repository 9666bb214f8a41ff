// The small UI pieces the screens share: the level bar's animations, the floating texts' life, the
// buttons' click sounds and the about panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Testing/ImageDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/Widgets/AboutUsPanel.h"
#include "Game/Shell/Widgets/AnchorTransformToUI.h"
#include "Game/Shell/Widgets/AudioManager.h"
#include "Game/Shell/Widgets/ButtonAudio.h"
#include "Game/Shell/Widgets/FloatingTextManager.h"
#include "Game/Shell/Widgets/LevelWidget.h"
#include "Game/Shell/tests/ScreenStackScene.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Persistence = TovelGames::Framework::Services::Persistence;

// Takes the place of the audio service and keeps the names of the played effects in order, so a
// test can tell which sounds came and which did not. It reports itself as unmuted, so no caller
// skips an effect on that ground.
class EffectLog final : public Core::AbstractService, public Core::Audio::IAudio {
 public:
  void PlayEffect(std::string_view effect, float, float, bool) override { effects.emplace_back(effect); }
  bool IsMuted() override { return false; }
  void ToggleAudio() override {}
  std::vector<std::string> effects;
};

class WidgetsTest : public MenuSystem::Testing::ScreenStackScene {
 protected:
  WidgetsTest() {
    // At 0.05 s a frame, 20 frames make one second; the frame counts in the tests below rest on
    // this.
    Host().SetFrameDelta(0.05);
    // Audio and persistence are members, so they exist before this body runs, and the tests can
    // read from them what the widgets played or stored.
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<Core::Audio::IAudio>(audio)
                                                      .Add<Persistence::IPersistencyService>(persistence));
    // The floating text settings are static and a scene's manager overrides them, so they are
    // reset before and after each test to keep one test's values out of the next.
    FloatingTextManager::ResetDefaults();
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
  }
  ~WidgetsTest() override {
    FloatingTextManager::ResetDefaults();
    Core::ServiceLocator::Instance().Destroy();
  }

  // The object gets its parent before its component, so the component is already in its place in
  // the hierarchy when it is added.
  template <class T>
  stavo::Ref<T> Child(stavo::SceneObject& parent, const std::string& name) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<T>();
  }

  stavo::Ref<LevelWidget> MakeWidget() {
    stavo::SceneObject& object = NewObject("LevelWidget");
    auto widget = object.AddComponent<LevelWidget>();
    widget->levelText = Child<Testing::TextLabel>(object, "Level");
    widget->progressImage = Child<Testing::FillImage>(object, "Progress");
    stavo::SceneObject& mark = NewObject("QuestionMark");
    // The mark starts hidden, so a visible mark after a frame is the widget's own doing.
    mark.SetActive(false);
    widget->questionMarkObject = stavo::Ref<stavo::SceneObject>(mark);
    return widget;
  }
  static std::string LevelShown(const stavo::Ref<LevelWidget>& widget) {
    // A cast to a reference throws std::bad_cast if the widget holds another kind of label, so a
    // wrong setup cannot pass as an empty text.
    return dynamic_cast<const Testing::TextLabel&>(*widget->levelText.Get()).GetText();
  }

  std::shared_ptr<EffectLog> audio = std::make_shared<EffectLog>();
  std::shared_ptr<Persistence::IPersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
};

TEST_F(WidgetsTest, ALevelUpFromThreeToFiveFillsTwiceShowingEachLevelThenEndsAtItsProgress) {
  auto widget = MakeWidget();
  widget->SetLevel(3);
  widget->SetProgress(0.5f);
  bool completed = false;
  // The bar fills from 0.5 to full and shows 4, fills again and shows 5, then ends at 0.4: two
  // fills for two levels.
  widget->AnimateLevelUp(3, 5, 0.4f, [&] { completed = true; });
  // The list starts with the level shown right after the call, so the loop records only changes.
  std::vector<std::string> levels{LevelShown(widget)};
  std::vector<float> fills;
  while (!completed && Host().Step()) {
    if (LevelShown(widget) != levels.back()) {
      levels.push_back(LevelShown(widget));
      // The fill is read in the same frame in which the label changed, which ties each new level
      // to the state of the bar.
      fills.push_back(widget->progress());
    }
    // The limit on frames ends the loop if the completion callback never comes.
    ASSERT_LT(stavo::Time::frameCount(), 200);
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"3", "4", "5"}));
  // Each new level shows when the bar is full.
  EXPECT_EQ(fills, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(widget->progress(), 0.4f);
  EXPECT_EQ(LevelShown(widget), "5");
}

TEST_F(WidgetsTest, ExperienceGainTweensTheBarAndTheQuestionMarkGoesAtTheFirstLook) {
  auto widget = MakeWidget();
  // The widget decides about its question mark during a frame, so one has to pass before the mark
  // is looked at.
  Host().Step();
  EXPECT_TRUE(widget->questionMarkObject->ActiveSelf()) << "never looked at the level information";
  widget->SetProgress(0.2f);
  widget->AnimateExperienceGain(0.8f);
  // After 3 frames, 0.15 s, the bar is still on its way; after 8, 0.4 s, it has arrived.
  Host().RunFrames(3);
  EXPECT_GT(widget->progress(), 0.2f);
  EXPECT_LT(widget->progress(), 0.8f);
  Host().RunFrames(5);
  EXPECT_FLOAT_EQ(widget->progress(), 0.8f);

  widget->OnClick();
  EXPECT_FALSE(widget->questionMarkObject->ActiveSelf());
  // The default passed in is true, so a false answer proves that the click stored the value.
  EXPECT_FALSE(persistence->GetBool(LevelWidget::LEVEL_INFO_FIRST_DISPLAY_KEY, true));
  // A second widget shares only the persistence service with the first, so its hidden mark comes
  // from the stored flag.
  auto next = MakeWidget();
  Host().Step();
  EXPECT_FALSE(next->questionMarkObject->ActiveSelf());
}

TEST_F(WidgetsTest, AFloatingTextRisesStartsFadingAtHalfItsTimeAndIsGoneAtTheEnd) {
  stavo::SceneObject& canvas = NewObject("Canvas");
  canvas.AddComponent<stavo::Canvas>();
  FloatingTextOptions options;
  options.popupPosition = stavo::Vector3{10, 20, 0};
  // An empty text is replaced by "ERROR" instead of giving an invisible label.
  const auto text = FloatingTextManager::CreateFloatingText("", options);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "ERROR");
  EXPECT_EQ(text->GetTransform().Parent(), &canvas.GetTransform());
  EXPECT_FLOAT_EQ(text->fontSize(), 50);
  EXPECT_EQ(text->color(), stavo::Color::White());
  Host().RunFrames(10);  // 0.5 s
  // Over the screen the world is the screen's pixels: the text stands where it was put, half risen.
  EXPECT_NEAR(stavo::WorldPositionOf(text->GetSceneObject()).x, 10, 0.01);
  // The whole rise is 50 units in a second, so half of it is 25. One frame moves the text 50 ×
  // 0.05 = 2.5 units, and the tolerance of 2.6 allows for being one frame off.
  EXPECT_NEAR(stavo::WorldPositionOf(text->GetSceneObject()).y, 20 + 25, 2.6);
  EXPECT_FLOAT_EQ(text->color().a, 1) << "fading only from half its time";
  Host().RunFrames(4);  // 0.7 s
  EXPECT_GT(text->color().a, 0.1f);
  EXPECT_LT(text->color().a, 0.9f);
  Host().RunFrames(4);  // 0.9 s
  // The fade is over before the text's life is: at 0.95 s the object still exists, fully
  // transparent, and it goes once the full second has passed.
  EXPECT_FLOAT_EQ(text->color().a, 0);
  Host().RunFrames(1);  // 0.95 s
  EXPECT_TRUE(text);
  Host().RunFrames(2);  // past 1 s
  EXPECT_FALSE(text);
}

TEST_F(WidgetsTest, AFloatingTextTakesItsAlignmentAndSaysWhenItsFontCannotBeLoaded) {
  NewObject("Canvas").AddComponent<stavo::Canvas>();
  const auto centred = FloatingTextManager::CreateFloatingText("Tap!");
  ASSERT_TRUE(centred);
  EXPECT_EQ(centred->horizontalAlignment(), stavo::HorizontalTextAlignment::Center);
  EXPECT_EQ(centred->verticalAlignment(), stavo::VerticalTextAlignment::Middle);

  FloatingTextOptions options;
  options.horizontalAlignment = stavo::HorizontalTextAlignment::Left;
  options.verticalAlignment = stavo::VerticalTextAlignment::Top;
  options.fontToUse = std::make_shared<const stavo::FontAsset>(stavo::FontAsset{"NoSuchFont.ttf"});
  // The capture starts after the first text was made, so the single line counted below belongs to
  // the text with the unknown font.
  stavo::ConsoleCapture console;
  const auto placed = FloatingTextManager::CreateFloatingText("Tap!", options);

  // A font that cannot be loaded costs only an error line; the text is still made and keeps its
  // alignment.
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->horizontalAlignment(), stavo::HorizontalTextAlignment::Left);
  EXPECT_EQ(placed->verticalAlignment(), stavo::VerticalTextAlignment::Top);
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Error);
  EXPECT_EQ(console.Lines()[0].text, "ERROR: Could not load font 'NoSuchFont.ttf' from resources for floating text: Tap!");
}

TEST_F(WidgetsTest, TheScenesManagerReplacesTheDefaultsWithItsValues) {
  stavo::SceneObject& canvas = NewObject("UiCanvas");
  auto manager = NewObject("FloatingTexts").AddComponent<FloatingTextManager>();
  manager->EDITOR_FONT_SIZE = 70;
  manager->EDITOR_TRANSLATION = 0;  // 0 keeps the default
  // This object has no Canvas component, so the text can get it as parent only through the
  // manager's uiCanvas field.
  manager->uiCanvas = stavo::Ref<stavo::SceneObject>(canvas);
  // The manager hands its values to the static defaults during this frame, so they must be set
  // before it and the text created after it.
  Host().Step();
  const auto text = FloatingTextManager::CreateFloatingText("Hi");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetTransform().Parent(), &canvas.GetTransform());
  EXPECT_FLOAT_EQ(text->fontSize(), 70);
  // Twenty frames make one second, so the text's lifetime is still the default one.
  Host().RunFrames(20);
  EXPECT_FALSE(text);
}

// A world object on UI elements of an overlay canvas: where the main camera shows the element, at its own
// depth, scaled by the element's width; an anchor outside every canvas lends only its position.
TEST_F(WidgetsTest, AnAnchoredObjectSitsWhereItsElementShowsScaledByTheElementsWidth) {
  stavo::SceneObject& cameraObject = NewObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<stavo::Camera>();  // 5 units above and below the screen's centre
  const stavo::ScreenFacts screen = GetEngine().GetScreen();
  // The camera sees 5 units up and down from its centre, and the aspect ratio turns that into the
  // width: a screen twice as wide as high would give 10.
  const float halfWidth = 5.0f * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  stavo::SceneObject& canvas = NewObject("Canvas");
  canvas.AddComponent<stavo::Canvas>();
  const auto slot = [&](const char* name, stavo::Vector2 at, float width) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    stavo::RectTransform& rect = *object.AddComponent<stavo::RectTransform>().Get();
    // With both anchors and the pivot on one point, the size delta is the element's full size and
    // its position is exactly that point of the canvas, so {1, 1} is the top right corner.
    rect.SetAnchorMin(at);
    rect.SetAnchorMax(at);
    rect.SetPivot(at);
    rect.SetSizeDelta({width, width / 2});
    return stavo::Ref<stavo::SceneObject>(object);
  };
  const auto centre = slot("Centre", {0.5f, 0.5f}, 200);
  const auto corner = slot("Corner", {1, 1}, 50);
  stavo::SceneObject& marker = NewObject("Marker");
  marker.GetTransform().SetPosition({3, -4, 7});
  stavo::SceneObject& piece = NewObject("Piece");
  piece.GetTransform().SetPosition({9, 9, 2});
  const auto anchored = piece.AddComponent<AnchorTransformToUI>(centre);
  const auto expectAt = [&](stavo::Vector3 position, float scale) {
    const stavo::Vector3 at = piece.GetTransform().Position();
    EXPECT_NEAR(at.x, position.x, 1e-3f);
    EXPECT_NEAR(at.y, position.y, 1e-3f);
    EXPECT_NEAR(at.z, position.z, 1e-3f);
    EXPECT_NEAR(piece.GetTransform().LocalScale().x, scale, 1e-6f);
    EXPECT_NEAR(piece.GetTransform().LocalScale().z, scale, 1e-6f);
  };

  Host().Step();
  // The centre element shows at the camera's x and y, the piece keeps its own depth of 2, and a
  // width of 200 gives a scale of 0.002 × 200 = 0.4.
  expectAt({0, 0, 2}, 0.002f * 200);

  // No frame runs between this call and the check, so SetAnchorUI has to move and scale the piece
  // at once.
  anchored->SetAnchorUI(corner);
  expectAt({halfWidth, 5, 2}, 0.002f * 50);

  anchored->SetAnchorUI(stavo::Ref<stavo::SceneObject>(marker));
  // The marker gives its whole position, depth 7 included, but has no width to scale by, so the
  // 0.1 from the corner element stays.
  expectAt({3, -4, 7}, 0.002f * 50);
}

TEST_F(WidgetsTest, ButtonsClickWithTheDefaultSoundTheirOwnOrNone) {
  stavo::SceneObject& canvasObject = NewObject("Canvas");
  const auto canvas = canvasObject.AddComponent<stavo::Canvas>();
  const auto plain = Child<stavo::Button>(canvasObject, "Plain");
  const auto named = Child<stavo::Button>(canvasObject, "Named");
  named->GetSceneObject().AddComponent<ButtonAudio>("GAIN_COIN");
  const auto silent = Child<stavo::Button>(canvasObject, "Silent");
  silent->GetSceneObject().AddComponent<ButtonAudio>(std::string(ButtonAudio::Silent));
  const auto hidden = Child<stavo::Button>(canvasObject, "Hidden");
  hidden->GetSceneObject().SetActive(false);
  // The manager is added after the buttons and their own ButtonAudio components. One button is
  // inactive at that moment and switched on only afterwards, which checks that such buttons get
  // the default sound too.
  NewObject("Audio").AddComponent<AudioManager>(std::vector<stavo::Ref<stavo::Canvas>>{canvas});
  hidden->GetSceneObject().SetActive(true);

  for (const auto& button : {plain, named, silent, hidden}) ASSERT_TRUE(button->Click());
  // Four clicks give three effects: the silent button adds none, and the last "CLICK" belongs to
  // the button that was hidden.
  EXPECT_EQ(audio->effects, (std::vector<std::string>{"CLICK", "GAIN_COIN", "CLICK"}));
  // A button that already has its own sound must not be given a second component, or it would play
  // two.
  EXPECT_EQ(named->GetSceneObject().GetComponents<ButtonAudio>().size(), 1U);
}

TEST_F(WidgetsTest, TheAboutPanelScrollsFromTheStartEachTimeAndClosesByButtonOrBackKey) {
  auto root = AddScreen<MenuSystem::Testing::Screen>("Root", MenuSystem::MenuType::Main, false, true);
  stavo::SceneObject& panelObject = NewObject("About");
  panelObject.GetTransform().SetParent(&menus_.GetTransform(), false);
  // The panel stays inactive while its button and credits are assigned, so both are in place
  // before it is first presented.
  panelObject.SetActive(false);
  auto panel = panelObject.AddComponent<MenuSystem::AboutUsPanel>();
  panel->CloseButton = Child<stavo::Button>(panelObject, "Close");
  stavo::SceneObject& credits = NewObject("Credits");
  credits.GetTransform().SetParent(&panelObject.GetTransform(), false);
  panel->SlidingText = stavo::Ref<stavo::SceneObject>(credits);
  StartManager(root);

  // The second round shows that the scroll starts over: without a reset the credits would be near
  // 40 instead of 20. The first round closes by the button, the second by the back key, and both
  // must lead back to the root screen.
  for (int round = 0; round < 2; ++round) {
    manager_->PresentMenu(MenuSystem::MenuType::AboutUs);
    Host().RunFrames(11);
    EXPECT_NEAR(credits.GetTransform().LocalPosition().y, 20, 4) << "about two units a frame";
    if (round == 0) {
      ASSERT_TRUE(panel->CloseButton->Click());
    } else {
      EXPECT_TRUE(manager_->HandleBackButton());
    }
    EXPECT_EQ(manager_->activeMenu(), stavo::Ref<MenuSystem::Menu>(root));
  }
}

}  // namespace
}  // namespace Plovix::Shell
