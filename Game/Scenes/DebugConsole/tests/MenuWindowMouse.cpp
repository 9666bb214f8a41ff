#include "Game/Scenes/DebugConsole/tests/MenuWindowMouse.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/DebugMenu/QADECell.h"

namespace Plovix::Scenes::testing {

void MenuWindowMouse::RunFrames(int frames) { ASSERT_EQ(WindowHost().Run(frames), frames); }

bool MenuWindowMouse::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds guard) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || WindowHost().Run(1) != 1) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

stavo::SceneObject& MenuWindowMouse::Named(const std::string& name) {
  const auto found = WindowHost().GetEngine().Find(name);
  if (!found) throw std::runtime_error("no object " + name);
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
  const int y = WindowHost().GetEngine().GetScreen().height - static_cast<int>((rect.min.y + rect.max.y) / 2);
  stavo::testing::PushMouseButton(true, x, y);
  RunFrames(1);
  stavo::testing::PushMouseButton(false, x, y);
  RunFrames(2);
}

void MenuWindowMouse::ClickCell(const std::string& id) {
  for (const auto& cell : WindowHost().GetEngine().FindObjectsOfType<Qalvi::QADE::DebugMenu::QADECell>()) {
    if (cell->Id() == id && !cell->IsPendingDestroy()) return ClickOn(cell->GetSceneObject());
  }
  FAIL() << "no cell " << id;
}

void MenuWindowMouse::DismissDialogs() {
  for (int shown = 0; shown < 10; ++shown) {
    const auto ok = WindowHost().GetEngine().Find("Ok");
    if (!ok) return;
    ClickOn(*ok.Get());
  }
}

}  // namespace Plovix::Scenes::testing
