// Placing a placement's icon over a UI element: its native size, its top-left corner counted from the
// top, and the overlay fallback of a canvas meant for a camera that has none.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/DynamicAdPlacement.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Pixels = std::pair<std::int32_t, std::int32_t>;
using Texts = std::vector<std::string>;

// Checks how the facade turns a UI element into the pixels an icon is placed at. Elements are
// built on overlay, camera and world canvases over a 1080 × 1920 screen, and their size and
// top-left corner are computed by QADEManager's static functions. A derived fixture then sends
// such places through a real placement and reads them from the SDK's show call. This text is the
// error expected when a canvas meant for a camera has none and is treated as an overlay.
constexpr std::string_view kFallback = "No camera found. Fall back to ScreenSpaceOverlay mode.";

class QADEManagerDAPPlacementTests : public stavo::testing::EngineTest {
 protected:
  // The fixed screen is what the expected pixels rest on, and the logger's name is the "[Native]"
  // prefix in the expected lines.
  QADEManagerDAPPlacementTests() {
    GetEngine().SetScreen({1080, 1920, 420});
    AdLogger::SetImplementation("Native");
  }
  // The logger's name is static and would otherwise carry over into later tests.
  ~QADEManagerDAPPlacementTests() override { AdLogger::SetImplementation(""); }

  stavo::RectTransform& NewRect(const std::string& name, stavo::RectTransform* parent) {
    stavo::SceneObject& object = NewObject(name);
    if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return *object.AddComponent<stavo::RectTransform>();
  }

  // A root canvas stretched over the screen, or over `worldSize` world units from the origin for a
  // world canvas.
  stavo::Canvas& NewCanvas(stavo::CanvasRenderMode mode, stavo::Camera* camera = nullptr) {
    stavo::RectTransform& rect = NewRect("Canvas", nullptr);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the pivot in the lower left, the canvas's position is that corner, which the world case
    // relies on.
    rect.SetPivot({0, 0});
    // Stretched anchors with no extra size fill the screen. A world canvas has no screen to
    // stretch over, so it gets its size outright.
    rect.SetSizeDelta(mode == stavo::CanvasRenderMode::WorldSpace ? stavo::Vector2{1080, 1920} : stavo::Vector2{});
    auto canvas = rect.GetSceneObject().AddComponent<stavo::Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetWorldCamera(camera);
    return *canvas;
  }

  // An element `size` canvas units large whose top-left corner is `topLeft` units from the lower left.
  stavo::RectTransform& NewElement(stavo::Component& parent, stavo::Vector2 topLeft, stavo::Vector2 size) {
    stavo::RectTransform& rect = NewRect("Icon", parent.GetSceneObject().GetComponent<stavo::RectTransform>().Get());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    // Anchors at the parent's lower left and a pivot at the element's top left make the anchored
    // position equal topLeft.
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(topLeft);
    return rect;
  }

  stavo::Camera& NewCamera() {
    stavo::SceneObject& object = NewObject("Camera");
    object.GetTransform().SetPosition({3, -2, -10});
    auto camera = object.AddComponent<stavo::Camera>();
    // Half the view's height: the view is 19.2 units high and, on this screen, 10.8 wide. Around
    // (3, -2) its lower left is (3 - 5.4, -2 - 9.6) = (-2.4, -11.6). Being off the origin, it
    // exposes a calculation that ignores where the camera is.
    camera->SetOrthographicSize(9.6f);
    return *camera;
  }
};

TEST_F(QADEManagerDAPPlacementTests, TheSizeIsTheElementsShareOfItsCanvasOnTheScreenTruncated) {
  struct Case {
    const char* name;
    float canvasScale;
    // A nested canvas of this width in the root canvas's units; 0 for none.
    float nestedCanvasWidth;
    Pixels size;
  };
  // Size is the element's share of its canvas times the screen. At scale 2 the canvas is 540 ×
  // 960, so 200 / 540 × 1080 = 400 and 100 / 960 × 1920 = 200. In the last case 200 / 1080.05 ×
  // 1080 is just under 200 and truncates to 199, where rounding would give 200.
  const Case cases[] = {
      {"a canvas as large as the screen", 1, 0, {200, 100}},
      {"a 540 × 960 canvas on the same screen", 2, 0, {400, 200}},
      {"a product of 199.99 pixels", 1, 1080.05f, {199, 100}},
  };
  for (const Case& c : cases) {
    stavo::Canvas& root = NewCanvas(stavo::CanvasRenderMode::ScreenSpaceOverlay);
    root.GetSceneObject().AddComponent<stavo::CanvasScaler>()->SetScaleFactor(c.canvasScale);
    stavo::Component* holder = &root;
    if (c.nestedCanvasWidth > 0) {
      stavo::RectTransform& nested = NewRect("Nested", root.GetSceneObject().GetComponent<stavo::RectTransform>().Get());
      nested.SetAnchorMin({0, 0});
      // Stretched in height only, so the nested canvas keeps the root's 1920 and just the width
      // differs.
      nested.SetAnchorMax({0, 1});
      nested.SetPivot({0, 0});
      nested.SetSizeDelta({c.nestedCanvasWidth, 0});
      // The icon goes under the nested canvas, whose width must be the one used: measured against
      // the root the result would be 200.
      holder = nested.GetSceneObject().AddComponent<stavo::Canvas>().Get();
    }
    const stavo::RectTransform& icon = NewElement(*holder, {100, 900}, {200, 100});
    EXPECT_EQ(QADEManager::CalculateDAPSizeInPixels(icon), c.size) << c.name;
    GetEngine().Destroy(root.GetSceneObject());
    // Gives the destruction a step before the next case builds its own canvas.
    Host().Step();
  }
}

TEST_F(QADEManagerDAPPlacementTests, ThePositionIsTheTopLeftCornerOnTheScreenCountedFromTheTop) {
  struct Case {
    const char* name;
    stavo::CanvasRenderMode mode;
    bool withCamera;
    Texts errors;
  };
  // The same corner is expected from each mode: 100 from the left and, with the corner 1800 units
  // up, 1920 - 1800 = 120 from the top.
  const Case cases[] = {
      {"an overlay canvas", stavo::CanvasRenderMode::ScreenSpaceOverlay, false, {}},
      {"a camera canvas", stavo::CanvasRenderMode::ScreenSpaceCamera, true, {}},
      {"a world canvas", stavo::CanvasRenderMode::WorldSpace, true, {}},
      {"a camera canvas without its camera", stavo::CanvasRenderMode::ScreenSpaceCamera, false, {std::string(kFallback)}},
      {"a world canvas without a camera", stavo::CanvasRenderMode::WorldSpace, false, {std::string(kFallback)}},
  };
  for (const Case& c : cases) {
    stavo::Camera* camera = c.withCamera ? &NewCamera() : nullptr;
    stavo::Canvas& canvas = NewCanvas(c.mode, camera);
    // At 0.01 scale the icon's corner lies at (-2.4 + 1, -11.6 + 18) = (-1.4, 6.4), which is 1
    // unit from the view's left edge and 1.2 below its top at 7.6: 100 and 120 pixels. Without a
    // camera the canvas stays at the origin, unscaled, and its units count as pixels.
    if (c.mode == stavo::CanvasRenderMode::WorldSpace && camera != nullptr) {
      // 10.8 × 19.2 world units filling the camera's view.
      canvas.GetTransform().SetPosition({-2.4f, -11.6f, 0});
      canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    }
    const stavo::RectTransform& icon = NewElement(canvas, {100, 1800}, {200, 100});

    // A new capture for each case, so errors of an earlier one are not counted.
    const stavo::ConsoleCapture console;
    const stavo::Vector2 position = QADEManager::RetrieveStavoRectTransformPositionFromCanvas(icon);
    EXPECT_NEAR(position.x, 100, 0.01) << c.name;
    EXPECT_NEAR(position.y, 120, 0.01) << c.name;
    // Compared before the dimension is asked for: the position alone logs the bare text once,
    // without the logger's prefix.
    EXPECT_EQ(console.Texts(), c.errors) << c.name;
    for (const auto& line : console.Lines()) EXPECT_EQ(line.type, stavo::LogType::Error) << c.name;

    const stavo::Rect dimension = QADEManager::RetrieveStavoRectTransformDimensionFromCanvas(icon);
    EXPECT_NEAR(dimension.x, 100, 0.01) << c.name;
    EXPECT_NEAR(dimension.y, 120, 0.01) << c.name;
    EXPECT_NEAR(dimension.width, 200, 0.01) << c.name;
    EXPECT_NEAR(dimension.height, 100, 0.01) << c.name;
    if (!c.errors.empty()) {
      // The dimension's own fallback goes through the logger, so its last line does carry the
      // prefix.
      EXPECT_EQ(console.Texts().back(), "[Native] " + std::string(kFallback)) << c.name;
    }

    GetEngine().Destroy(canvas.GetSceneObject());
    if (camera != nullptr) GetEngine().Destroy(camera->GetSceneObject());
    Host().Step();
  }
}

TEST_F(QADEManagerDAPPlacementTests, NativeValuesDivideByTheScaleFactorAndPositionsTruncate) {
  EXPECT_EQ(QADEManager::ScalePosition({100.9f, 120.2f}), (Pixels{100, 120}));
  // Truncation is toward zero: -0.5 becomes 0, where rounding down would give -1.
  EXPECT_EQ(QADEManager::ScalePosition({-0.5f, 0}), (Pixels{0, 0}));

  const stavo::ConsoleCapture console;
  // At a scale factor of 1 the division changes nothing, and the half pixel survives because
  // dimensions are not truncated here.
  EXPECT_EQ(QADEManager::CalculateNativeDimensions({100, 120, 200.5f, 100}), (stavo::Rect{100, 120, 200.5f, 100}));
  EXPECT_EQ(console.Texts(), (Texts{"[Native] DAP scale factor attributes scaleFactor:1"}));
}

// The facade placing a native placement over the native ad SDK stand-in, which is told the place when
// the icon shows.
class QADEManagerDAPIconTests : public QADEManagerDAPPlacementTests {
 protected:
  // The base fixture has already set the screen and the logger. The table must be made before the
  // create call, whose placement becomes DAPView#1 in the expected calls.
  QADEManagerDAPIconTests() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
    facade_ = QADEManager::Create().Get();
    QADEManager::DAPs().emplace();
    facade_->CreateDAPIcon("dap", DynamicAdPlacement::DefaultMaxAdWidth, DynamicAdPlacement::DefaultMaxAdHeight);
  }
  ~QADEManagerDAPIconTests() override {
    // Dereferences the table without a check, so tests on this fixture must leave it made.
    for (auto& [slot, placement] : *QADEManager::DAPs()) placement->Dispose();
    QADEManager::DAPs().reset();
    NativeInterface::Reset();
  }

  // Where "showDAPIcon" tells the SDK the icon goes.
  std::string ShownPlace() {
    // Drops earlier calls so that the last one belongs to this show. If nothing is sent, the
    // result is empty and the comparison fails.
    sdk_->ClearCalls();
    facade_->ShowDAPIcon("dap", std::string("home"));
    const auto calls = sdk_->CallTexts();
    return calls.empty() ? "" : calls.back();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  QADEManager* facade_ = nullptr;
};

TEST_F(QADEManagerDAPIconTests, TheIconGoesToTheGivenPixelsOrOverTheElementAtItsSizeOnTheScreen) {
  facade_->SetDAPIconPosition("dap", 10, 20, 64, 32);
  // Pixels given directly reach the SDK unchanged.
  EXPECT_EQ(ShownPlace(), "showDAPIcon(PlayerActivity, DAPView#1, \"home\", 10, 20, 64, 32)");

  stavo::Canvas& canvas = NewCanvas(stavo::CanvasRenderMode::ScreenSpaceOverlay);
  canvas.GetSceneObject().AddComponent<stavo::CanvasScaler>()->SetScaleFactor(2);
  // 100 × 50 canvas units whose top-left corner is 900 units up: 200 × 100 pixels, 120 from the top.
  const stavo::RectTransform& icon = NewElement(canvas, {50, 900}, {100, 50});
  facade_->SetDAPIconPosition("dap", &icon);
  EXPECT_EQ(ShownPlace(), "showDAPIcon(PlayerActivity, DAPView#1, \"home\", 100, 120, 200, 100)");
}

TEST_F(QADEManagerDAPIconTests, AMissingPlacementOrElementIsAnErrorAndMovesNothing) {
  // A known place set first. The icon element below would give 100, 120, 200, 100, so a wrongly
  // applied move shows in the final check.
  facade_->SetDAPIconPosition("dap", 10, 20, 64, 32);
  stavo::Canvas& canvas = NewCanvas(stavo::CanvasRenderMode::ScreenSpaceOverlay);
  const stavo::RectTransform& icon = NewElement(canvas, {100, 1800}, {200, 100});
  const stavo::ConsoleCapture console;

  // All three ways of positioning report a missing slot, and none of them creates it.
  facade_->SetDAPIconPosition("other", 1, 2, 3, 4);
  facade_->SetDAPIconPosition("other", &icon);
  facade_->SetDAPIconPositionWithRectTransform("other", &icon);
  // Here the slot exists and the element is missing, which has its own error.
  facade_->SetDAPIconPosition("dap", nullptr);
  EXPECT_EQ(console.Texts(), (Texts{"[Native] DAP for other not available", "[Native] DAP for other not available",
                                    "[Native] DAP for other not available",
                                    "[Native] rectTransform cannot be null for adslot dap"}));
  EXPECT_EQ(ShownPlace(), "showDAPIcon(PlayerActivity, DAPView#1, \"home\", 10, 20, 64, 32)");
}

// The debug menu hands "" for a slot-tree leaf without a slot name.
TEST_F(QADEManagerDAPIconTests, AnEmptySlotIsRefusedAndPositioningItIsTheMissingPlacementError) {
  stavo::Canvas& canvas = NewCanvas(stavo::CanvasRenderMode::ScreenSpaceOverlay);
  const stavo::RectTransform& icon = NewElement(canvas, {100, 1800}, {200, 100});
  const stavo::ConsoleCapture console;

  // The refused create leaves no entry, so the positioning calls below find no placement.
  facade_->CreateDAPIcon("", DynamicAdPlacement::DefaultMaxAdWidth, DynamicAdPlacement::DefaultMaxAdHeight);
  facade_->SetDAPIconPosition("", 1, 2, 3, 4);
  facade_->SetDAPIconPosition("", &icon);
  facade_->SetDAPIconPositionWithRectTransform("", &icon);

  EXPECT_FALSE(facade_->IsDAPExists(""));
  // Each positioning call ends in "not available". The overload that takes an element logs only
  // that, so two such lines stand together.
  EXPECT_EQ(console.Texts(), (Texts{"[Native] DAP: null or empty Ad Slot.", "[Native] DAP: null or empty Ad Slot.",
                                    "[Native] DAP for  not available", "[Native] DAP for  not available",
                                    "[Native] DAP: null or empty Ad Slot.", "[Native] DAP for  not available"}));
}

}  // namespace
}  // namespace Qalvi::QADE
