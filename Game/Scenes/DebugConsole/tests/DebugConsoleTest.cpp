// The debug console headless, over a board stand-in (a piece under the game's touch input), frame by
// frame with scripted keys and touches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Core/DeepLinks.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TouchScript.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Scenes/DebugConsole/DebugConsole.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Scenes {
namespace {

using stavo::KeyCode;
using stavo::testing::TouchPoint;
using stavo::testing::TouchScript;
using ::testing::Contains;
using ::testing::ElementsAre;
using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;

constexpr const char* kBoardScene = "Board";
constexpr const char* kConsoleOtherScene = "Other";

// Fixture that starts a headless host on the board scene, loads the persistence service, makes the
// console and runs one frame. Tests then queue keys and touches, step the host, and read the
// result from the scene's objects or from the values their lines are bound to.
class DebugConsoleTest : public stavo::testing::EngineTest {
 protected:
  DebugConsoleTest() {
    // The notification centre is shared by the whole process, and a test below counts exactly six
    // scheduled notifications, so it is emptied before and after each test.
    stavo::AndroidNotificationCenter::Shared().Reset();
    stavo::EngineConfig config = Config();
    // The scenes are registered before StartHost because the config is moved into it. The board's
    // builder captures this, as it fills the fixture's camera and piece.
    config.scenes.Register(kBoardScene, [this](stavo::Engine& engine) { BuildBoard(engine); });
    config.scenes.Register(kConsoleOtherScene, [](stavo::Engine& engine) { engine.CreateObject("Other"); });
    config.firstScene = kBoardScene;
    StartHost(std::move(config));
    // The test notifications keep the player's permission answer in the persistence service.
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
            TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()));
    console = DebugConsole::Create();
    Host().Step();
  }
  ~DebugConsoleTest() override {
    ServiceLocator::Instance().Destroy();
    stavo::AndroidNotificationCenter::Shared().Reset();
  }

  // A camera over one piece at the world's origin, in the middle of the screen, that the game's touch
  // input selects.
  void BuildBoard(stavo::Engine& engine) {
    stavo::SceneObject& cameraObject = *engine.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera = cameraObject.AddComponent<stavo::Camera>();
    engine.CreateObject("Input")->AddComponent<Game::InputSystem::InputManager>()->SetCamera(camera);
    stavo::SceneObject& piece = *engine.CreateObject("Piece");
    piece.AddComponent<stavo::BoxCollider2D>();
    // The local object has the same name as the field, so this-> is needed to reach the field.
    this->piece = piece.AddComponent<Game::InputSystem::Selectable>();
  }

  void PressToggleKey() {
    // The press is only queued here; it takes effect in the frames that follow, so a caller can
    // check the console straight after.
    Host().Input().QueueKeyPress(DebugConsole::ToggleKey);
    Host().RunFrames(2);
  }

  // The object that shows the line (or the heading) named so.
  stavo::SceneObject& Row(const std::string& path) {
    // A line's path is its category and name, as in "Values/Sound", and a heading or a part of the
    // panel goes by its name alone. A missing one throws with the path, so the test fails there.
    const stavo::Ref<stavo::SceneObject> row = GetEngine().Find(path);
    if (!row) throw std::runtime_error("no row " + path);
    return *row.Get();
  }
  static stavo::SceneObject& Child(stavo::SceneObject& parent, const std::string& name) {
    // Only direct children are looked at, and the first match wins. That keeps a name such as
    // "Run", which many lines share, to the one line given.
    for (stavo::Transform* child : parent.GetTransform().Children()) {
      if (child->GetSceneObject().Name() == name) return child->GetSceneObject();
    }
    throw std::runtime_error("no child " + name);
  }

  // Every text of the list, from the top down.
  std::vector<std::string> ListedTexts() {
    std::vector<std::string> texts;
    CollectTexts(Row("List").GetTransform(), texts);
    return texts;
  }
  static void CollectTexts(const stavo::Transform& at, std::vector<std::string>& texts) {
    // An object's own text comes before those of its children, and children are taken in order, so
    // the result follows the list downwards. Empty texts are kept and count in the comparisons.
    if (const auto label = at.GetSceneObject().GetComponent<stavo::TextLabel>()) texts.push_back(label->text());
    for (const stavo::Transform* child : at.Children()) CollectTexts(*child, texts);
  }
  static std::string TextOf(stavo::SceneObject& object) { return object.GetComponent<stavo::TextLabel>()->text(); }

  // A finger that goes down on the UI element's centre and is lifted there.
  void Tap(stavo::SceneObject& element) {
    const stavo::ScreenRect rect = stavo::ScreenRectOf(*element.GetComponent<stavo::RectTransform>());
    // The middle of the rectangle: corners (100, 40) and (300, 80) give (200, 60). The finger goes
    // down and up in separate frames, so the UI sees a press and then a release.
    const stavo::Vector2 centre = (rect.min + rect.max) * 0.5f;
    TouchScript tap;
    tap.Down(0, TouchPoint::Screen(centre.x, centre.y)).Hold(1).Frame().Up(0).Hold(1);
    tap.Play(Host());
  }

  stavo::Ref<DebugConsole> console;
  // BuildBoard fills the camera and the piece when the board scene is built, so they are for tests
  // that stay in that scene.
  stavo::Ref<stavo::Camera> camera;
  stavo::Ref<Game::InputSystem::Selectable> piece;
};

TEST_F(DebugConsoleTest, TheKeyOpensAndClosesItAndItListsTheDebugOptionsByCategory) {
  EXPECT_FALSE(console->isShown());
  PressToggleKey();
  ASSERT_TRUE(console->isShown());
  EXPECT_THAT(ListedTexts(), ElementsAre("Data", "Clear All Data And Quit", "Notifications", "Notification Test",
                                         "Last Responded Notification Test", "Deep Links", "Open Link", ""));
  PressToggleKey();
  EXPECT_FALSE(console->isShown());
  PressToggleKey();
  Tap(Row("Close"));
  EXPECT_FALSE(console->isShown());
}

TEST_F(DebugConsoleTest, AButtonRunsItsDebugOptionAndAnotherLibrarysAction) {
  int adMenus = 0;
  PressToggleKey();
  // An action may add lines while the console is open: the console shows them from its next update.
  console->AddAction("Ads", "Debug Menu", [&] {
    // Only the first run adds the line, so running the action again would not list it twice.
    if (++adMenus == 1) console->AddAction("Ads", "Second Menu", [] {});
  });
  // The console is already open, so this is the update that lists "Debug Menu"; without it the Row
  // call for that line would throw.
  Host().Step();
  // The capture has to exist before the tap whose message it should hear. No notification has been
  // answered since the reset, hence the message about NULL.
  stavo::ConsoleCapture log;
  Tap(Child(Row("Notifications/Last Responded Notification Test"), "Run"));
  EXPECT_THAT(log.Texts(), Contains("Notification is NULL"));
  Tap(Child(Row("Notifications/Notification Test"), "Run"));
  Host().Step();  // the permission request
  EXPECT_EQ(stavo::AndroidNotificationCenter::Shared().Scheduled().size(), 6U);
  Tap(Child(Row("Ads/Debug Menu"), "Run"));
  EXPECT_EQ(adMenus, 1);
  Host().Step();
  EXPECT_THAT(ListedTexts(), Contains("Second Menu"));

  // The stored value proves that the data is really cleared. This part comes last because the
  // action also quits the host.
  stavo::Valstash::SetInt("played", 3);
  Tap(Child(Row("Data/Clear All Data And Quit"), "Run"));
  Host().Step();
  EXPECT_FALSE(stavo::Valstash::HasKey("played"));
  EXPECT_TRUE(Host().HasQuit());
}

// Each line reads its value through the first function and sets it through the second; an empty
// second function makes the line show only. The lambdas refer to the locals here, so those are
// declared before the lines are added.
TEST_F(DebugConsoleTest, SwitchesNumbersAndTextsShowTheirValuesAndChangeThoseThatCanBeSet) {
  bool sound = false;
  bool online = true;
  double volume = 2;
  std::string name = "Ada";
  console->Add({"Values", "Sound", DebugSwitch{[&] { return sound; }, [&](bool on) { sound = on; }}});
  console->Add({"Values", "Online", DebugSwitch{[&] { return online; }, {}}});
  console->Add({"Values", "Volume", DebugNumber{[&] { return volume; }, [&](double value) { volume = value; }, 0.5}});
  console->Add({"Values", "Build", DebugNumber{[] { return 42.0; }, {}}});
  console->Add(
      {"Values", "Player", DebugText{[&] { return name; }, [&](std::string text) { name = std::move(text); }}});
  console->Add({"Values", "Version", DebugText{[] { return std::string("1.0.0"); }, {}}});
  PressToggleKey();

  Tap(Child(Row("Values/Sound"), "Switch"));
  EXPECT_TRUE(sound);
  // Online has no setter, so the tap must leave its switch on, as its getter still returns true.
  Tap(Child(Row("Values/Online"), "Switch"));
  EXPECT_TRUE(Child(Row("Values/Online"), "Switch").GetComponent<stavo::Toggle>()->isOn()) << "shown only";

  EXPECT_EQ(TextOf(Child(Row("Values/Volume"), "Value")), "2");
  // Two steps up and one down by 0.5 take 2 to 3 and back to 2.5. Halves are exact in binary, so
  // the value can be compared with plain equality.
  Tap(Child(Row("Values/Volume"), "More"));
  Tap(Child(Row("Values/Volume"), "More"));
  Tap(Child(Row("Values/Volume"), "Less"));
  EXPECT_EQ(volume, 2.5);
  EXPECT_EQ(TextOf(Child(Row("Values/Volume"), "Value")), "2.5");
  EXPECT_EQ(TextOf(Child(Row("Values/Build"), "Value")), "42");
  EXPECT_EQ(Row("Values/Build").GetTransform().ChildCount(), 2U) << "its name and value, no buttons";

  // The tap puts the field into editing with its text kept, so "!" is added after "Ada". Return
  // ends the edit, and only then is the setter called.
  Tap(Child(Row("Values/Player"), "Field"));
  Host().Input().PushText("!");
  Host().Step();
  EXPECT_EQ(name, "Ada") << "set when the edit ends";
  Host().Input().QueueKeyPress(KeyCode::Return);
  Host().RunFrames(2);
  EXPECT_EQ(name, "Ada!");
  EXPECT_EQ(TextOf(Child(Row("Values/Version"), "Value")), "1.0.0");

  // The link typed into its line opens the running game, as a tapped link would.
  std::vector<std::string> links;
  // The subscription is kept in a named local so that it is still listening when Return sends the
  // link.
  const stavo::DeepLinkSubscription hearing =
      stavo::DeepLinks::Subscribe([&links](const std::string& url) { links.push_back(url); });
  Tap(Child(Row("Deep Links/Open Link"), "Field"));
  Host().Input().PushText("https://shop.example.test/store-return/1");
  Host().Input().QueueKeyPress(KeyCode::Return);
  Host().RunFrames(2);
  EXPECT_THAT(links, ElementsAre("https://shop.example.test/store-return/1"));

  // A value changed elsewhere is shown when the console opens again.
  volume = 7;
  // The first press closes the console and the second opens it. The variable was changed directly,
  // so reopening is what makes the line read it again.
  PressToggleKey();
  PressToggleKey();
  EXPECT_EQ(TextOf(Child(Row("Values/Volume"), "Value")), "7");
}

TEST_F(DebugConsoleTest, ALongListScrollsAndTheDragRunsNothing) {
  int runs = 0;
  // Thirty lines are more than the view can hold, so there is something to scroll, and the number
  // in each name keeps their paths apart.
  for (int i = 0; i < 30; ++i) console->AddAction("Many", "Action " + std::to_string(i), [&] { ++runs; });
  PressToggleKey();
  const auto scroll = Row("View").GetComponent<stavo::ScrollRect>();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "at the top";
  // The drag starts on a line whose action would count a run, so the zero at the end shows that
  // lifting the finger after a drag is not taken as a tap.
  const stavo::ScreenRect row = stavo::ScreenRectOf(*Row("Many/Action 5").GetComponent<stavo::RectTransform>());
  const stavo::Vector2 from = (row.min + row.max) * 0.5f;
  TouchScript drag;
  drag.Down(0, TouchPoint::Screen(from.x, from.y))
      .Frame()
      .Glide(0, TouchPoint::Screen(from.x, from.y + 600), 10)
      .Frame()
      .Up(0)
      .Hold(30);
  drag.Play(Host());
  // The position is 1 at the top and falls as the list moves towards its end, so the finger's way
  // up must bring it clearly below 1.
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
  EXPECT_EQ(runs, 0);
}

TEST_F(DebugConsoleTest, ItStaysAcrossSceneLoadsAndOpensInTheNextScene) {
  stavo::SceneManager::LoadScene(kConsoleOtherScene);
  Host().RunFrames(2);
  ASSERT_TRUE(GetEngine().Find("Other"));
  // Finding the same object, and not merely some console, shows that it was carried over and not
  // made anew.
  EXPECT_EQ(DebugConsole::Find(), console);
  PressToggleKey();
  EXPECT_TRUE(console->isShown());
  // Three headings, four options and the empty text after "Open Link" make eight, so no line was
  // lost or added by the load.
  EXPECT_EQ(ListedTexts().size(), 8U);
}

TEST_F(DebugConsoleTest, WhileOpenItTakesTheTouchesTheBoardWouldHaveTaken) {
  const auto TouchThePiece = [&] {
    TouchScript touch;
    // The touch is given in world coordinates, and the script needs the camera to turn the piece's
    // place at the origin into a point on the screen.
    touch.UseCamera(camera);
    touch.Down(0, TouchPoint::World(0, 0)).Hold(2);
    touch.Play(Host());
    // The selection is read while the finger is still down. The finger is then lifted in a second
    // play, so the next call starts with no touch left over.
    const bool selected = piece->isSelected();
    touch.Frame().Up(0).Hold(2);
    touch.Play(Host());
    return selected;
  };
  // The same touch is tried with the console open and then closed; the second try proves that the
  // piece can be reached, so the first was stopped by the console.
  PressToggleKey();
  EXPECT_FALSE(TouchThePiece());
  PressToggleKey();
  EXPECT_TRUE(TouchThePiece()) << "closed, it lets the board have them";
}

TEST_F(DebugConsoleTest, OpenItCoversTheSceneWithItsPanelAndReadableRows) {
  console->Add({"Values", "Sound", DebugSwitch{[] { return true; }, [](bool) {}}});
  console->Add({"Values", "Volume", DebugNumber{[] { return 0.75; }, [](double) {}, 0.25}});
  console->Add({"Values", "Build", DebugNumber{[] { return 42.0; }, {}}});
  console->Add({"Values", "Player", DebugText{[] { return std::string("Ada"); }, [](std::string) {}}});
  console->Add({"Values", "Version", DebugText{[] { return std::string("1.0.0"); }, {}}});
  PressToggleKey();
  const stavo::ScreenFacts screen = GetEngine().GetScreen();
  // The surface takes the screen's own size, so positions from ScreenRectOf can be used as pixel
  // positions below.
  stavo::PixelSurface pixels(screen.width, screen.height);
  stavo::RenderScreen(pixels);
  if (const char* folder = std::getenv("PLOVIX_SCREENS_DIR")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(stavo::WritePngFile(pixels, std::filesystem::path(folder) / "debug-console.png"));
  }
  // The caption of a button is drawn in ink on the button's light face.
  const stavo::ScreenRect caption = stavo::ScreenRectOf(
      *Child(Child(Row("Notifications/Notification Test"), "Run"), "RunLabel").GetComponent<stavo::RectTransform>());
  int inked = 0;
  // Walks one row of pixels through the caption's middle, from its left edge to its right.
  for (int x = static_cast<int>(caption.min.x); x < static_cast<int>(caption.max.x); ++x) {
    // Screen rectangles count y from the bottom and the surface counts rows from the top, so y is
    // turned over: with a height of 1000 and a caption from 300 to 340, the row is 1000 - 1 - 320
    // = 679.
    const stavo::Rgba8 shown =
        pixels.at(x, pixels.height() - 1 - static_cast<int>((caption.min.y + caption.max.y) / 2));
    // A pixel counts as ink when all three channels are dark; blue may be somewhat higher, so
    // bluish ink passes while the light face does not.
    if (shown.r < 120 && shown.g < 120 && shown.b < 160) ++inked;
  }
  EXPECT_GT(inked, 20) << "the caption's letters";
}

}  // namespace
}  // namespace Plovix::Scenes
