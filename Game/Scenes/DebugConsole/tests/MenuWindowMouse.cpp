/*
 * Drives the menu with real mouse events and real frames of the host that a derived class
 * supplies. Named and ClickCell run frames until their object exists, and ClickCell and
 * DismissDialogs both end in ClickOn, which pushes the press and the release. A lookup that must
 * return a reference throws when it finds nothing, while the void helpers fail the test instead.
 */
#include "Game/Scenes/DebugConsole/tests/MenuWindowMouse.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/WindowWaits.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"

namespace Plovix::Scenes::testing {

void MenuWindowMouse::RunFrames(int frames) { ASSERT_EQ(WindowHost().Run(frames), frames); }

bool MenuWindowMouse::RunUntil(const std::function<bool()>& done) { return stavo::testing::RunUntil(WindowHost(), done); }

stavo::SceneObject& MenuWindowMouse::Named(const std::string& name) {
  stavo::Ref<stavo::SceneObject> found;
  if (!RunUntil([&] { return static_cast<bool>(found = WindowHost().GetEngine().Find(name)); })) {
    throw std::runtime_error("no object " + name);
  }
  return *found.Get();
}

stavo::SceneObject& MenuWindowMouse::ChildOf(stavo::SceneObject& parent, const std::string& name) {
  for (stavo::Transform* child : parent.GetTransform().Children()) {
    if (child->GetSceneObject().Name() == name) return child->GetSceneObject();
  }
  throw std::runtime_error("no child " + name);
}

void MenuWindowMouse::ClickOn(stavo::SceneObject& element) {
  const stavo::ScreenRect rect = stavo::ScreenRectOf(*element.GetComponent<stavo::RectTransform>());
  const int x = static_cast<int>((rect.min.x + rect.max.x) / 2);
  // The rectangle's y grows upwards and the mouse's downwards, so y is flipped: on a screen 1000
  // high, a rectangle from 200 to 400 is clicked at 1000 - 300 = 700.
  const int y = WindowHost().GetEngine().GetScreen().height - static_cast<int>((rect.min.y + rect.max.y) / 2);
  stavo::testing::PushMouseButton(true, x, y);
  ASSERT_TRUE(stavo::testing::RunUntilInputRead(WindowHost()));
  stavo::testing::PushMouseButton(false, x, y);
  ASSERT_TRUE(stavo::testing::RunUntilInputRead(WindowHost()));
}

void MenuWindowMouse::ClickCell(const std::string& id) {
  stavo::SceneObject* shown = nullptr;
  const auto findCell = [&] {
    for (const auto& cell : WindowHost().GetEngine().FindObjectsOfType<Qalvi::QADE::DebugMenu::QADECell>()) {
      // A cell being destroyed can still be found under the same id, so it is passed over.
      if (cell->Id() == id && !cell->IsPendingDestroy()) shown = &cell->GetSceneObject();
    }
    return shown != nullptr;
  };
  if (!RunUntil(findCell)) FAIL() << "no cell " << id;
  ClickOn(*shown);
}

void MenuWindowMouse::DismissDialogs() {
  for (int shown = 0; shown < 10; ++shown) {
    // Looked up afresh each round, because the click before may have closed that dialog and
    // uncovered another.
    const auto ok = WindowHost().GetEngine().Find("Ok");
    if (!ok) return;
    ClickOn(*ok.Get());
  }
}

}  // namespace Plovix::Scenes::testing
